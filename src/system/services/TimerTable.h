#pragma once
// Countdown groups on the millisecond clock. A group has a start time, countdowns keyed by 0
// (the group's default countdown) or by an object that the table takes over, and listeners that
// are told when a countdown runs out; the frame calls TickAll once. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat::clock {
class ITimeSource;
}

// Base of the objects that key countdowns; the table deletes them when their countdown runs out
// or is removed.
class CTimerKey {
public:
    virtual ~CTimerKey() = default;
};

class CTimerTable {
public:
    // Called with the key of a countdown that ran out (null for the default countdown).
    using Listener = std::function<void(CTimerKey* key)>;
    // Whether key a orders before key b.
    using Compare = bool (*)(const CTimerKey* a, const CTimerKey* b);

    // Stores itself in the process-wide slot; `source` null reads the steady clock.
    explicit CTimerTable(plat::clock::ITimeSource* source = nullptr);
    ~CTimerTable();
    CTimerTable(const CTimerTable&) = delete;
    CTimerTable& operator=(const CTimerTable&) = delete;

    static CTimerTable* Get();

    // Creates the group starting now, or rebases an existing one.
    void CreateGroup(uint32_t id);
    void CreateGroupWithCompare(uint32_t id, Compare compare);
    bool HasGroup(uint32_t id) const;
    // With keepIfRunning and countdowns pending nothing happens; otherwise the group goes (its
    // pending key objects are deleted without being fired).
    void RemoveGroup(uint32_t id, bool keepIfRunning);
    void ResetGroup(uint32_t id);
    void AddListener(uint32_t id, Listener listener);

    // The countdown of `key` runs out seconds x 1000 ms after the group's start (added or
    // replaced). The table owns `key` from now on.
    void AddCountdown(uint32_t id, CTimerKey* key, uint32_t seconds);
    // Rebases the group, then sets the default countdown.
    void SetCountdown(uint32_t id, uint32_t seconds);
    // Shortens a countdown by seconds x 1000 ms, down to 0.
    void ShortenCountdown(uint32_t id, uint32_t seconds, CTimerKey* key);
    void RemoveCountdown(uint32_t id, CTimerKey* key);
    void RemoveDefaultCountdown(uint32_t id) { RemoveCountdown(id, nullptr); }

    uint32_t GetElapsed(uint32_t id) const;
    uint32_t GetRemaining(uint32_t id, CTimerKey* key) const;
    uint32_t GetRemainingDefault(uint32_t id) const { return GetRemaining(id, nullptr); }
    // Number of countdowns of a group (0 without the group).
    uint32_t GetCountdownCount(uint32_t id) const;

    // Fires and drops every countdown that has run out, groups in id order, keys in key order.
    void TickAll();

private:
    struct Group;
    uint32_t Now() const;
    Group* Find(uint32_t id) const;
    uint32_t* FindLength(uint32_t id, CTimerKey* key) const;
    void Rebase(Group& group);

    plat::clock::ITimeSource* m_source;
    std::map<uint32_t, std::unique_ptr<Group>> m_groups;
};

// "hh:mm:ss" (hours of two digits at least) of a number of seconds.
std::string FormatDuration(uint32_t seconds);
