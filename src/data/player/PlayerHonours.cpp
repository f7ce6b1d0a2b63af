// Honour table, per-player honour lists, and the honour messages 14001 and 14004.
#include <algorithm>
#include <string>
#include <vector>

#include "data/BodyReader.h"
#include "data/DataNet.h"
#include "data/player/PlayerInfoMgr.h"

namespace {
constexpr const char* kPlayerHonoursLog = ".\\data\\PlayerHonours";
// Bytes per entry in the message, summed field by field to 13. The size of a struct with padding
// would misjudge how many entries the body can hold.
constexpr size_t kProgressEntry = 4 + 4 + 1 + 4;
constexpr size_t kEquippedEntry = 4 + 4 + 1 + 4;

// The pointer leads into the player's own record, so it must not be kept across a change to that
// record. A list number other than 0, 1 or 2 gives null.
const std::vector<SHonourEntry>* ListOf(const SPlayerHonours& h, int list)
{
    switch (list) {
    case 0: return &h.full;
    case 1: return &h.equipped;
    case 2: return &h.completed;
    default: return nullptr;
    }
}

// Completion in percent; the product is taken in 64 bits (progress near the 32-bit limit
// times 100 would overflow).
int32_t Percent(int32_t progress, int32_t goal)
{
    // Tested before the goal check, so progress 0 of goal 0 counts as complete.
    if (progress >= goal)
        return 100;
    if (goal < 1 || progress < 1)
        return 0;
    // The division truncates: 2 of 3 gives 66 and 1999 of 2000 gives 99, so 100 appears only once
    // the goal is reached.
    return static_cast<int32_t>(int64_t(progress) * 100 / goal);
}
} // namespace

void CPlayerInfoMgr::ClearHonourTable()
{
    m_honourTexts.clear();
}

void CPlayerInfoMgr::AddHonour(int32_t id, const std::string& name, const std::string& description)
{
    m_honourTexts.emplace(id, SHonourText{name, description}); // a present id keeps its texts
}

// A link leads from the id that 14001 reports to the id of a row in the full list;
// OnPlayerExtraAck skips reported ids without one.
void CPlayerInfoMgr::AddHonourLink(int32_t firstId, int32_t secondId)
{
    m_honourLinks.emplace(firstId, secondId);
}

bool CPlayerInfoMgr::GetHonourTexts(int32_t id, std::string& name, std::string& description) const
{
    auto it = m_honourTexts.find(id);
    if (it == m_honourTexts.end())
        return false;
    name = it->second.name;
    description = it->second.description;
    return true;
}

bool CPlayerInfoMgr::GetHonourSlotCount(const std::string& player, int32_t& count) const
{
    auto it = m_honourSlotCounts.find(player);
    if (it == m_honourSlotCounts.end())
        return false;
    count = it->second;
    return true;
}

// Slot counts live in a map of their own, so ClearPlayerHonours leaves them as they are.
void CPlayerInfoMgr::SetHonourSlotCount(const std::string& player, int32_t count)
{
    m_honourSlotCounts[player] = count;
}

// False means the player has no honour record, and count is then left untouched; a known player
// with nothing equipped gives true and 0.
bool CPlayerInfoMgr::GetItemListSize(const std::string& player, int32_t& count) const
{
    auto it = m_playerHonours.find(player);
    if (it == m_playerHonours.end())
        return false;
    count = static_cast<int32_t>(it->second.equipped.size());
    return true;
}

bool CPlayerInfoMgr::GetItemListSizes(const std::string& player, int32_t& equipped, int32_t& total) const
{
    auto it = m_playerHonours.find(player);
    if (it == m_playerHonours.end())
        return false;
    equipped = static_cast<int32_t>(it->second.equipped.size());
    total = static_cast<int32_t>(it->second.full.size());
    return true;
}

bool CPlayerInfoMgr::GetCompletedHonourCount(const std::string& player, int32_t& count) const
{
    auto it = m_playerHonours.find(player);
    if (it == m_playerHonours.end())
        return false;
    count = static_cast<int32_t>(it->second.completed.size());
    return true;
}

bool CPlayerInfoMgr::GetItemListEntry(const std::string& player, int list, int index, int32_t& id,
                                      int32_t& value) const
{
    auto it = m_playerHonours.find(player);
    if (it == m_playerHonours.end())
        return false;
    const std::vector<SHonourEntry>* entries = ListOf(it->second, list);
    if (!entries || index < 0 || static_cast<size_t>(index) >= entries->size())
        return false;
    id = (*entries)[static_cast<size_t>(index)].id;
    value = (*entries)[static_cast<size_t>(index)].value;
    return true;
}

bool CPlayerInfoMgr::FindHonourValue(const std::string& player, int list, int32_t id, int32_t& value) const
{
    auto it = m_playerHonours.find(player);
    // Limiting the search to lists 0 and 1 also guarantees that ListOf returns no null below,
    // where its result is dereferenced unchecked.
    if (it == m_playerHonours.end() || (list != 0 && list != 1))
        return false;
    for (const SHonourEntry& e : *ListOf(it->second, list))
        if (e.id == id) {
            value = e.value;
            return true;
        }
    return false;
}

// Empties the lists but keeps the map entry, so a known player stays known with sizes of 0 and an
// unknown one is not created.
void CPlayerInfoMgr::ClearPlayerHonours(const std::string& player)
{
    auto it = m_playerHonours.find(player);
    if (it != m_playerHonours.end())
        it->second = SPlayerHonours{};
}

// Creates the player's record if there is none. Kind 0 with value 100 lands in both full and
// completed; a kind above 1 is kept only from value 100 on, and then in completed alone.
void CPlayerInfoMgr::AddPlayerHonour(const std::string& player, int32_t id, int32_t value, uint8_t kind)
{
    SPlayerHonours& h = m_playerHonours[player];
    const SHonourEntry entry{id, value, kind};
    if (kind == 0)
        h.full.push_back(entry);
    else if (kind == 1)
        h.equipped.push_back(entry);
    if (value >= 100)
        h.completed.push_back(entry);
}

// Leaves one full row per known honour id, with value 0 and kind 0, and nothing equipped or
// completed. UpdateHonourProgress depends on these rows, because it changes rows of the full list
// but adds none.
void CPlayerInfoMgr::ResetPlayerHonours(const std::string& player)
{
    ClearPlayerHonours(player);
    for (int32_t id : m_honourIds)
        AddPlayerHonour(player, id, 0, 0);
}

// Looks the row up by listId and may rename it. With reportedId 7, listId 5 and percent 100, row 5
// becomes row 7 and completed gets a copy of it; at 60 percent it keeps id 5.
void CPlayerInfoMgr::UpdateHonourProgress(const std::string& player, int32_t reportedId, int32_t listId,
                                          int32_t percent, uint8_t kind)
{
    auto it = m_playerHonours.find(player);
    if (it == m_playerHonours.end())
        return;
    SPlayerHonours& h = it->second;
    auto entry = std::find_if(h.full.begin(), h.full.end(), [&](const SHonourEntry& e) { return e.id == listId; });
    if (entry == h.full.end())
        return;
    entry->value = percent;
    entry->kind = kind;
    if (percent >= 100) {
        // The id changes before the copies are made, so completed and equipped carry the reported
        // id as well.
        entry->id = reportedId;
        h.completed.push_back(*entry);
    }
    if (kind == 1)
        h.equipped.push_back(*entry);
}

// Works on the equipped list alone; the full and completed rows stay as they are. Taking off
// returns true only if something was removed, while putting on returns true for a known player
// even when the honour was already worn.
bool CPlayerInfoMgr::SetHonourEquipped(const std::string& player, int32_t id, uint8_t equipped)
{
    auto it = m_playerHonours.find(player);
    if (it == m_playerHonours.end())
        return false;
    std::vector<SHonourEntry>& worn = it->second.equipped;
    if (equipped == 0) {
        const size_t before = worn.size();
        std::erase_if(worn, [&](const SHonourEntry& e) { return e.id == id; });
        return worn.size() != before;
    }
    if (IsSpecialItem(id)) // a player wears at most one of the special honours
        std::erase_if(worn, [](const SHonourEntry& e) { return IsSpecialItem(e.id); });
    bool found = false;
    for (SHonourEntry& e : worn)
        if (e.id == id) {
            e.kind = equipped;
            e.value = 100;
            found = true;
        }
    // A special honour comes through here even if it was worn before, since the erase above
    // removed its own row too; it moves to the end of the list.
    if (!found)
        worn.push_back({id, 100, equipped});
    return true;
}

bool CPlayerInfoMgr::IsSpecialItem(int32_t id)
{
    return (id >= 100168 && id <= 100172) || (id >= 101311 && id <= 101313) || id == 102015 || id == 102016 ||
           id == 102028 || id == 102047;
}

bool CPlayerInfoMgr::IsListedItemKind(int32_t id)
{
    return (id >= 101273 && id <= 101282) || (id >= 101305 && id <= 101307);
}

void CPlayerInfoMgr::OnPlayerExtraAck(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    CBodyReader r(*msg);
    const int32_t result = r.Get<int32_t>();
    if (!r.Ok())
        return;
    // Only -1 is shown to the player; other non-zero results end silently. The stored honours stay
    // untouched either way.
    if (result == -1) {
        DataShowNotice("玩家信息错误");
        return;
    }
    if (result != 0)
        return;
    const std::string player = r.Text();
    const uint8_t slots = r.Get<uint8_t>();
    const int32_t count = r.Get<int32_t>();
    // Checked before count sizes the vector below; a refusal leaves the player's current honours
    // in place.
    if (!r.Ok() || !r.CanHold(count, kProgressEntry)) {
        DataLogWarning(kPlayerHonoursLog, "CPlayerInfoMgr::OnPlayerExtraAck",
                       "honour progress 14001 refused: count " + std::to_string(count) + " does not fit the body");
        return;
    }
    struct SProgress {
        int32_t id, progress;
        uint8_t kind;
        int32_t goal;
    };
    std::vector<SProgress> entries(static_cast<size_t>(count));
    for (SProgress& e : entries)
        r >> e.id >> e.progress >> e.kind >> e.goal;
    // The reset has to come before the updates: it builds the rows they look up, and run later it
    // would wipe their results.
    ResetPlayerHonours(player);
    SetHonourSlotCount(player, slots);
    for (const SProgress& e : entries) {
        auto link = m_honourLinks.find(e.id);
        if (link != m_honourLinks.end())
            UpdateHonourProgress(player, e.id, link->second, Percent(e.progress, e.goal), e.kind);
    }
}

// Applies the entries one by one without clearing first, so worn honours the message does not name
// stay on. For a player without an honour record the entries are read but change nothing.
void CPlayerInfoMgr::OnPlayerItemList(CMsg* msg)
{
    if (!msg)
        return;
    msg->Clear();
    CBodyReader r(*msg);
    const std::string player = r.Text();
    r.Get<uint8_t>();
    const int32_t count = r.Get<int32_t>();
    if (!r.Ok() || !r.CanHold(count, kEquippedEntry)) {
        DataLogWarning(kPlayerHonoursLog, "CPlayerInfoMgr::OnPlayerItemList",
                       "equipped honours 14004 refused: count " + std::to_string(count) + " does not fit the body");
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        const int32_t id = r.Get<int32_t>();
        // The value is dropped, but the read is needed to bring the reader to the flag that
        // follows.
        r.Get<int32_t>();
        const uint8_t equipped = r.Get<uint8_t>();
        r.Get<int32_t>();
        if (SetHonourEquipped(player, id, equipped))
            m_honoursChanged = 1;
    }
}
