/*
 * Owns the stars in a map by name and keeps two indexes, by id and by state, that hold only names,
 * so lookups through them end in Find. Insert, Erase and SetState keep all three in step. The set
 * also remembers a position, a browse cursor and a walk cursor, which must be moved or reset
 * before the entry they stand on is erased.
 */
#include "data/superstar/StarSet.h"

#include <iterator>
#include <utility>

SuperStarInfo* StarSet::Insert(std::unique_ptr<SuperStarInfo> star)
{
    if (!star)
        return nullptr;
    const std::string name = star->name;
    // A star of the same name is destroyed here, so pointers to it end with this call.
    Erase(name);
    SuperStarInfo* stored = star.get();
    m_byName.emplace(name, std::move(star));
    m_byId[stored->id] = name;
    m_byState.emplace(stored->state, name); // after the entries of equal state
    return stored;
}

bool StarSet::Erase(const std::string& name)
{
    auto it = m_byName.find(name);
    if (it == m_byName.end())
        return false;
    auto id = m_byId.find(it->second->id);
    // A later star with the same id may have taken over the id entry; it then stays with that
    // star.
    if (id != m_byId.end() && id->second == name)
        m_byId.erase(id);
    EraseStateEntry(it->second->state, name);
    if (m_position == it)
        m_position = m_byName.end();
    m_byName.erase(it);
    return true;
}

bool StarSet::EraseById(int32_t id)
{
    auto it = m_byId.find(id);
    if (it == m_byId.end())
        return false;
    // The name is copied because erasing the id entry destroys the string that Erase still needs.
    const std::string name = it->second;
    m_byId.erase(it);
    return Erase(name);
}

void StarSet::Clear()
{
    m_byState.clear();
    m_byId.clear();
    m_byName.clear();
    m_position = m_byName.end();
    m_iteration = m_browse = m_byState.end();
    m_iterating = m_browsing = false;
}

SuperStarInfo* StarSet::Find(const std::string& name) const
{
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second.get();
}

SuperStarInfo* StarSet::FindById(int32_t id) const
{
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : Find(it->second);
}

SuperStarInfo* StarSet::At(size_t n)
{
    if (n >= m_byName.size())
        return nullptr;
    m_position = std::next(m_byName.begin(), static_cast<std::ptrdiff_t>(n));
    return m_position->second.get();
}

int StarSet::IndexOf(const std::string& name) const
{
    auto it = m_byName.find(name);
    return it == m_byName.end() ? -1 : static_cast<int>(std::distance(m_byName.begin(), it));
}

// When n is past the last star of the state the result is null, but browsing is on and the cursor
// stays at the start of the range.
SuperStarInfo* StarSet::InStateAt(int32_t state, size_t n)
{
    auto [first, last] = m_byState.equal_range(state);
    m_browse = first;
    m_browsing = true;
    for (auto it = first; it != last; ++it, --n)
        if (n == 0) {
            m_browse = it;
            return Find(it->second);
        }
    return nullptr;
}

SuperStarInfo* StarSet::BrowseStar() const
{
    return m_browsing && m_browse != m_byState.end() ? Find(m_browse->second) : nullptr;
}

SuperStarInfo* StarSet::BrowseNext()
{
    if (!m_browsing || m_browse == m_byState.end())
        return nullptr;
    auto next = std::next(m_browse);
    // The cursor moves only within one state; at the last star it stays put and the call gives
    // null.
    if (next == m_byState.end() || next->first != m_browse->first)
        return nullptr;
    m_browse = next;
    return Find(next->second);
}

SuperStarInfo* StarSet::BrowsePrev()
{
    if (!m_browsing || m_browse == m_byState.end() || m_browse == m_byState.begin())
        return nullptr;
    auto prev = std::prev(m_browse);
    if (prev->first != m_browse->first)
        return nullptr;
    m_browse = prev;
    return Find(prev->second);
}

// Call repeatedly with one state until it returns false, which also rearms the walk. A loop left
// early resumes at its next star on the following call.
bool StarSet::NextOfState(int32_t state, SuperStarInfo*& out)
{
    if (!m_iterating) {
        m_iteration = m_byState.lower_bound(state);
        m_iterating = true;
    }
    if (m_iteration == m_byState.end() || m_iteration->first != state) {
        m_iterating = false;
        return false;
    }
    out = Find(m_iteration->second);
    // Stepping on before returning lets the caller erase the star or change its state. Setting the
    // same state again puts it last in its group, where the walk can meet it again.
    ++m_iteration;
    return true;
}

bool StarSet::SetState(const std::string& name, int32_t state)
{
    SuperStarInfo* star = Find(name);
    if (!star)
        return false;
    // The old entry is looked up under the star's stored state, so the field must change only
    // afterwards, and only through this method.
    EraseStateEntry(star->state, name);
    m_byState.emplace(state, name);
    star->state = state;
    return true;
}

bool StarSet::SetStateById(int32_t id, int32_t state)
{
    auto it = m_byId.find(id);
    return it != m_byId.end() && SetState(std::string(it->second), state);
}

void StarSet::EraseStateEntry(int32_t state, const std::string& name)
{
    auto [first, last] = m_byState.equal_range(state);
    for (auto it = first; it != last; ++it)
        if (it->second == name) {
            // A walk in progress goes on with the next entry; the browsed star is forgotten.
            if (m_iterating && m_iteration == it)
                ++m_iteration;
            if (m_browsing && m_browse == it)
                m_browsing = false;
            m_byState.erase(it);
            return;
        }
}
