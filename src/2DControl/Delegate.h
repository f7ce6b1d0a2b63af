#pragma once
// Event delegates: one bound target and one of its member functions. Event sources keep ordered
// lists of them and raise every delegate of a list, first appended first, with up to three
// word-sized arguments; each delegate converts them to its method's parameter types and ignores
// the ones the method does not take.
#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Ctl2D {

// Identity of a bound member function: its type and its bytes, so that two delegates can be
// compared without knowing their method types.
struct SDelegateMethod {
    const std::type_info* type = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};
    bool operator==(const SDelegateMethod& o) const {
        return (type == o.type || (type && o.type && *type == *o.type)) && bytes == o.bytes;
    }
};

class CDelegate {
public:
    virtual ~CDelegate() = default;
    // Calls the method on the target with the given arguments (those beyond the method's
    // parameter count are dropped) and returns its result as a word (0 for void methods).
    virtual intptr_t Invoke(uintptr_t a = 0, uintptr_t b = 0, uintptr_t c = 0) = 0;
    virtual void* GetTarget() const = 0;
    virtual SDelegateMethod GetMethod() const = 0;
};

namespace detail {

template <class T>
T FromWord(uintptr_t w) {
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(w);
    else if constexpr (std::is_enum_v<T>)
        return static_cast<T>(static_cast<std::underlying_type_t<T>>(w));
    else
        return static_cast<T>(w);
}

template <class R>
intptr_t ToWord(R r) {
    if constexpr (std::is_pointer_v<R>)
        return reinterpret_cast<intptr_t>(r);
    else
        return static_cast<intptr_t>(r);
}

template <class T, class R, class... A>
class CMemberDelegate final : public CDelegate {
public:
    using Method = R (T::*)(A...);
    static_assert(sizeof...(A) <= 3, "event handlers take at most three arguments");
    static_assert(sizeof(Method) <= 2 * sizeof(void*));

    CMemberDelegate(T* target, Method method) : m_target(target), m_method(method) {}

    intptr_t Invoke(uintptr_t a, uintptr_t b, uintptr_t c) override {
        const uintptr_t args[3] = {a, b, c};
        return Call(args, std::index_sequence_for<A...>{});
    }
    void* GetTarget() const override { return const_cast<std::remove_cv_t<T>*>(m_target); }
    SDelegateMethod GetMethod() const override {
        SDelegateMethod id;
        id.type = &typeid(Method);
        std::memcpy(id.bytes.data(), &m_method, sizeof(Method));
        return id;
    }

private:
    template <size_t... I>
    intptr_t Call(const uintptr_t* args, std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (m_target->*m_method)(FromWord<std::decay_t<A>>(args[I])...);
            return 0;
        } else {
            return ToWord((m_target->*m_method)(FromWord<std::decay_t<A>>(args[I])...));
        }
    }

    T* m_target;
    Method m_method;
};

} // namespace detail

// A new delegate bound to target and method (null when the allocation fails).
template <class T, class R, class... A>
CDelegate* MakeDelegate(T* target, R (T::*method)(A...)) {
    return new (std::nothrow) detail::CMemberDelegate<T, R, A...>(target, method);
}

// An ordered list of delegates that owns them.
class CDelegateList {
public:
    CDelegateList() = default;
    ~CDelegateList();
    CDelegateList(const CDelegateList&) = delete;
    CDelegateList& operator=(const CDelegateList&) = delete;

    // Appends and takes ownership; null is ignored.
    void Add(CDelegate* d);
    // Calls every delegate in list order; results are ignored. The list may grow or shrink while
    // it is raised (a handler may bind or unbind): only delegates present at the start and still
    // present when their turn comes are called.
    void Raise(uintptr_t a = 0, uintptr_t b = 0, uintptr_t c = 0);
    // Deletes every delegate, last first.
    void Clear();
    size_t Size() const { return m_items.size(); }
    bool Empty() const { return m_items.empty(); }
    CDelegate* At(size_t i) const { return i < m_items.size() ? m_items[i] : nullptr; }

    // Removes and deletes the first delegate with the same target and method as `given`, then
    // deletes `given`.
    void Remove(CDelegate* given);

private:
    std::vector<CDelegate*> m_items;
};

// Removes from `list` the first delegate bound like `given` and deletes both.
inline void RemoveDelegate(CDelegateList& list, CDelegate* given) { list.Remove(given); }

} // namespace Ctl2D
