#pragma once
// Event delegates: one bound target and one of its member functions. Event sources keep ordered
// lists of them and raise every delegate of a list, first appended first, with up to three
// word-sized arguments; each delegate converts them to its method's parameter types and ignores
// the ones the method does not take.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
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

// Calls method on target with the first sizeof...(A) words converted to its parameter types.
template <class R, class... A, class T, class Method, size_t... I>
intptr_t CallMember(T* target, Method method, const uintptr_t* args, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        (target->*method)(FromWord<std::decay_t<A>>(args[I])...);
        return 0;
    } else {
        return ToWord((target->*method)(FromWord<std::decay_t<A>>(args[I])...));
    }
}

template <class Method>
SDelegateMethod MethodId(const Method& method) {
    SDelegateMethod id;
    id.type = &typeid(Method);
    std::memcpy(id.bytes.data(), &method, sizeof(Method));
    return id;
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
    SDelegateMethod GetMethod() const override { return MethodId(m_method); }

private:
    template <size_t... I>
    intptr_t Call(const uintptr_t* args, std::index_sequence<I...>) {
        return CallMember<R, A...>(m_target, m_method, args, std::index_sequence<I...>{});
    }

    T* m_target;
    Method m_method;
};

} // namespace detail

// The second form: the target is moved by a signed number of bytes before the call, for a
// method of a base that does not start at the object's beginning. It answers with the target
// as given, so it compares equal to a plain delegate of the same target and method.
template <class B, class R, class... A>
class CDelegateArg final : public CDelegate {
public:
    using Method = R (B::*)(A...);
    static_assert(sizeof...(A) <= 3, "event handlers take at most three arguments");
    static_assert(sizeof(Method) <= 2 * sizeof(void*));

    CDelegateArg(void* target, Method method, ptrdiff_t adjustment)
        : m_target(target), m_method(method), m_adjustment(adjustment) {}

    intptr_t Invoke(uintptr_t a, uintptr_t b, uintptr_t c) override {
        const uintptr_t args[3] = {a, b, c};
        B* object = reinterpret_cast<B*>(static_cast<char*>(m_target) + m_adjustment);
        return detail::CallMember<R, A...>(object, m_method, args, std::index_sequence_for<A...>{});
    }
    void* GetTarget() const override { return m_target; }
    SDelegateMethod GetMethod() const override { return detail::MethodId(m_method); }
    ptrdiff_t GetAdjustment() const { return m_adjustment; }

private:
    void* m_target;
    Method m_method;
    ptrdiff_t m_adjustment;
};

// A new delegate whose target is moved by `adjustment` bytes before each call (null when the
// allocation fails).
template <class T, class B, class R, class... A>
CDelegate* MakeDelegateArg(T* target, R (B::*method)(A...), ptrdiff_t adjustment) {
    void* raw = const_cast<void*>(static_cast<const void*>(target));
    return new (std::nothrow) CDelegateArg<B, R, A...>(raw, method, adjustment);
}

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
