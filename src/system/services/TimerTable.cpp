/*
 * Keeps countdowns in groups, each stored as a length in milliseconds from its group's start.
 * Every tick compares these lengths with the time since the start, tells the group's listeners
 * about those that ran out, then removes them and deletes their keys. Moving a group's start also
 * adjusts its lengths. Because listeners may change the table while it is ticking, groups and keys
 * are looked up again around the calls.
 */
#include "system/services/TimerTable.h"

#include <cstdio>

#include "platform/clock/TimeSource.h"

namespace {
CTimerTable* g_timerTable = nullptr;

// Orders by address, compared as integers because < on unrelated pointers has no guaranteed
// result.
bool DefaultOrder(const CTimerKey* a, const CTimerKey* b)
{
    return reinterpret_cast<uintptr_t>(a) < reinterpret_cast<uintptr_t>(b);
}
} // namespace

struct CTimerTable::Group {
    struct KeyLess {
        // A custom order must accept null, since the default countdown sits in the same map under
        // the null key.
        Compare compare;
        bool operator()(CTimerKey* a, CTimerKey* b) const { return compare(a, b); }
    };
    explicit Group(Compare compare) : countdowns(KeyLess{compare ? compare : DefaultOrder}) {}
    ~Group()
    {
        // Deletes the keys that are still pending; the default countdown's null key is harmless to
        // delete.
        for (auto& [key, length] : countdowns)
            delete key;
    }
    uint32_t start = 0;
    std::vector<Listener> listeners;
    std::map<CTimerKey*, uint32_t, KeyLess> countdowns;
};

// A source passed in is not owned and has to outlive the table.
CTimerTable::CTimerTable(plat::clock::ITimeSource* source)
    : m_source(source ? source : &plat::clock::GetSteadyTimeSource())
{
    g_timerTable = this;
}

CTimerTable::~CTimerTable()
{
    m_groups.clear();
    if (g_timerTable == this)
        g_timerTable = nullptr;
}

CTimerTable* CTimerTable::Get()
{
    return g_timerTable;
}

uint32_t CTimerTable::Now() const
{
    return m_source->NowMs();
}

CTimerTable::Group* CTimerTable::Find(uint32_t id) const
{
    auto it = m_groups.find(id);
    return it == m_groups.end() ? nullptr : it->second.get();
}

// Moves the start to now and takes the elapsed time off each length, so a countdown still running
// ends at the same moment. With start 1000, length 5000 and now 3000, the length becomes 3000 and
// the end stays at 6000.
void CTimerTable::Rebase(Group& group)
{
    const uint32_t now = Now();
    const uint32_t elapsed = now - group.start;
    for (auto& [key, length] : group.countdowns)
        length -= elapsed;
    group.start = now;
}

void CTimerTable::CreateGroup(uint32_t id)
{
    CreateGroupWithCompare(id, nullptr);
}

void CTimerTable::CreateGroupWithCompare(uint32_t id, Compare compare)
{
    // An existing group keeps its order, listeners and countdowns; the comparison passed in is not
    // used.
    if (Group* g = Find(id)) {
        Rebase(*g);
        return;
    }
    auto group = std::make_unique<Group>(compare);
    group->start = Now();
    m_groups[id] = std::move(group);
}

bool CTimerTable::HasGroup(uint32_t id) const
{
    return Find(id) != nullptr;
}

void CTimerTable::RemoveGroup(uint32_t id, bool keepIfRunning)
{
    Group* g = Find(id);
    if (!g || (keepIfRunning && !g->countdowns.empty()))
        return;
    m_groups.erase(id);
}

void CTimerTable::ResetGroup(uint32_t id)
{
    if (Group* g = Find(id))
        Rebase(*g);
}

void CTimerTable::AddListener(uint32_t id, Listener listener)
{
    if (Group* g = Find(id))
        g->listeners.push_back(std::move(listener));
}

void CTimerTable::AddCountdown(uint32_t id, CTimerKey* key, uint32_t seconds)
{
    Group* g = Find(id);
    if (!g) {
        delete key; // the table was handed the key; with no group it has no use for it
        return;
    }
    auto it = g->countdowns.find(key);
    if (it != g->countdowns.end()) {
        // The map keeps the key object it already holds and gives it the new length, while the
        // equal object passed in is deleted. The caller must not use that pointer afterwards.
        if (it->first != key) // an equal key under a custom order: the new object replaces it
            delete key;
        it->second = seconds * 1000u;
        return;
    }
    // Counted from the group's start, not from this call: 15 seconds added 10 seconds after the
    // start leave 5.
    g->countdowns[key] = seconds * 1000u;
}

void CTimerTable::SetCountdown(uint32_t id, uint32_t seconds)
{
    Group* g = Find(id);
    if (!g)
        return;
    // With the start moved to now, the new length counts from this call.
    Rebase(*g);
    g->countdowns[nullptr] = seconds * 1000u;
}

// The pointer leads into the map, so it holds only until that countdown is removed.
uint32_t* CTimerTable::FindLength(uint32_t id, CTimerKey* key) const
{
    Group* g = Find(id);
    if (!g)
        return nullptr;
    auto it = g->countdowns.find(key);
    return it == g->countdowns.end() ? nullptr : &it->second;
}

void CTimerTable::ShortenCountdown(uint32_t id, uint32_t seconds, CTimerKey* key)
{
    uint32_t* length = FindLength(id, key);
    if (!length)
        return;
    // Comparing first prevents unsigned wrap-around: taking 5 seconds off a length of 3000 gives
    // 0, which is due at the next tick.
    const uint32_t by = seconds * 1000u;
    *length = by < *length ? *length - by : 0;
}

void CTimerTable::RemoveCountdown(uint32_t id, CTimerKey* key)
{
    Group* g = Find(id);
    if (!g)
        return;
    auto it = g->countdowns.find(key);
    if (it == g->countdowns.end())
        return;
    // Under a custom order the stored key may be a different object from the one passed in, and
    // the stored one is what the table owns. It leaves the map before its destructor runs.
    CTimerKey* owned = it->first;
    g->countdowns.erase(it);
    delete owned;
}

uint32_t CTimerTable::GetElapsed(uint32_t id) const
{
    const Group* g = Find(id);
    // Counts from the last start, so a rebase sets it back to 0. Unsigned subtraction stays right
    // when the clock wraps, and part seconds are dropped: 2999 ms gives 2.
    return g ? (Now() - g->start) / 1000u : 0;
}

uint32_t CTimerTable::GetRemaining(uint32_t id, CTimerKey* key) const
{
    const uint32_t* length = FindLength(id, key);
    // A length that was found proves the group exists, so the second look-up needs no null check.
    // With length 5000 and 2500 ms passed, the result is 2.
    return length ? (Find(id)->start + *length - Now()) / 1000u : 0;
}

uint32_t CTimerTable::GetCountdownCount(uint32_t id) const
{
    const Group* g = Find(id);
    return g ? uint32_t(g->countdowns.size()) : 0;
}

namespace {
// Walks the map comparing pointers only, so no key is dereferenced. Being a template, it can take
// the private group type without naming it.
template <typename G>
auto FindExact(G& group, CTimerKey* key)
{
    auto it = group.countdowns.begin();
    while (it != group.countdowns.end() && it->first != key)
        ++it;
    return it;
}
} // namespace

void CTimerTable::TickAll()
{
    // Listeners may change the table: work from a list of ids and keys, and look each up again
    // before firing it.
    std::vector<uint32_t> ids;
    for (auto& [id, g] : m_groups)
        ids.push_back(id);
    for (uint32_t id : ids) {
        Group* g = Find(id);
        if (!g)
            continue;
        std::vector<CTimerKey*> due;
        // The signed difference makes a clock reading slightly before the start negative, and then
        // nothing is due. A countdown of 5000 is due at exactly 5000 ms.
        const int32_t passed = int32_t(Now() - g->start);
        for (auto& [key, length] : g->countdowns)
            if (passed >= 0 && uint32_t(passed) >= length)
                due.push_back(key);
        for (CTimerKey* key : due) {
            g = Find(id);
            if (!g)
                break;
            // By identity: a listener may have deleted a key, which a custom order must not read.
            auto it = FindExact(*g, key);
            if (it == g->countdowns.end())
                continue;
            // A copy, because a listener may add listeners or remove the group while the loop
            // runs.
            const std::vector<Listener> listeners = g->listeners;
            for (const Listener& l : listeners)
                if (l)
                    l(key);
            g = Find(id);
            if (!g)
                break;
            // A listener may have removed the countdown, which already deleted its key; only an
            // entry still present is erased and deleted here.
            it = FindExact(*g, key);
            if (it != g->countdowns.end()) {
                g->countdowns.erase(it);
                delete key;
            }
        }
    }
}

std::string FormatDuration(uint32_t seconds)
{
    // Hours are not cut to 16 bits: every duration gets its own correct text.
    const uint32_t h = seconds / 3600u;
    const uint32_t m = (seconds - 3600u * h) / 60u;
    const uint32_t r = seconds - 60u * m - 3600u * h;
    char buffer[24];
    // 3725 seconds give "01:02:05" and 360000 give "100:00:00". The largest input gives
    // "1193046:28:15", 13 characters, which fits the buffer.
    std::snprintf(buffer, sizeof(buffer), h < 100 ? "%02u:%02u:%02u" : "%u:%02u:%02u", h, m, r);
    return buffer;
}
