#pragma once
// The agency screen's countdown groups and the keys of the two keyed ones. The server decides
// every length; a group that runs out asks the server what comes next (one request per expiry).
#include <cstdint>
#include <string>

#include "system/services/TimerTable.h"

namespace staragency {

// Group numbers of the timer table.
enum ETimerGroup : uint32_t {
    kGroupDetector = 0,  // building upgrades by kind 0, 1, 2
    kGroupAcademy = 1,
    kGroupResearchRoom = 2,
    kGroupSpare = 3,     // no callback
    kGroupStudy = 4,     // keyed by star name
    kGroupProduction = 5, // keyed by owner and star id
    kGroupResearch = 6,
    kGroupPoll = 7,      // company status poll
    kGroupCount = 8,
};

// A star's study countdown: keyed by a copy of its name of at most 16 bytes (never cut inside a
// double-byte character), ordered byte by byte.
class StarStudyKey : public CTimerKey {
public:
    static constexpr size_t kMaxName = 16;
    explicit StarStudyKey(const std::string& name);
    const std::string& GetName() const { return m_name; }
    static bool Less(const CTimerKey* a, const CTimerKey* b);

private:
    std::string m_name;
};

// A star's production countdown: keyed by its owner's name, then its id.
class StarProductionKey : public CTimerKey {
public:
    StarProductionKey(std::string owner, int32_t id) : m_owner(std::move(owner)), m_id(id) {}
    const std::string& GetOwner() const { return m_owner; }
    int32_t GetId() const { return m_id; }
    static bool Less(const CTimerKey* a, const CTimerKey* b);

private:
    std::string m_owner;
    int32_t m_id;
};

// Creates groups 0-7 with their expiry requests (63070 {kind}, 63043 {name}, 63045 {owner, id},
// 63064, 63058 with send flag 1).
void CreateTimerGroups(CTimerTable& table);
void RemoveTimerGroups(CTimerTable& table);

} // namespace staragency
