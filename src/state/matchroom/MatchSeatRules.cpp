/*
 * Rules for the seats of the match room, worked out from plain values: where an onlooker stands,
 * which idle, level text and status icon a player gets, how a list of items becomes a dressed
 * player record, and in what order actors are drawn. ApplyDressList writes into the caller's
 * record and SortDrawOrder into the caller's array; the other functions just return a result.
 */
#include "state/matchroom/MatchSeatRules.h"

#include "data/player/PlayerInfo.h"

namespace matchseats {

namespace {
// Flag n of the match room is entry n - 1 of the record's item flags.
constexpr int Entry(int flag)
{
    return flag - 1;
}
constexpr int kClearedFlags[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 24, 25, 26, 27, 29, 30};
constexpr int32_t kCostumeHands[2] = {16569, 16570};
constexpr int kHandSlot = 4;
} // namespace

plat::math::Vector3 OnlookerPlace(int seat)
{
    static constexpr float kPlaces[kSeats - kPlayingSeats][3] = {
        {-152, 0, 118}, {-125, 0, 164}, {-70, 0, 202}, {-37, 0, 154}, {0.5f, 0, 356},
        {30, 0, 273},   {67, 0, 225},   {82, 0, 162},  {132, 0, 132}, {185, 0, 100},
    };
    if (seat < kPlayingSeats || seat >= kSeats)
        return {};
    const float* p = kPlaces[seat - kPlayingSeats];
    return {p[0], p[1], p[2]};
}

uint32_t IdleCategory(uint8_t preset, bool onlooker)
{
    static constexpr uint32_t kPlaying[5] = {0, 17, 17, 0, 17};
    static constexpr uint32_t kOnlooker[5] = {3, 17, 17, 3, 17};
    if (preset > 4)
        return onlooker ? 3 : 0; // 255, and 254 built like it
    return (onlooker ? kOnlooker : kPlaying)[preset];
}

std::string LevelText(uint16_t level)
{
    if (level == 0xFFFF)
        return "???";
    // 195 reads "LV: 195" and 196 reads "LV: S1".
    if (level <= 195)
        return "LV: " + std::to_string(level);
    return "LV: S" + std::to_string(level - 195);
}

SStatusIcon StatusIconOf(int status)
{
    static constexpr SStatusIcon kIcons[4] = {{1, 1}, {2, 0}, {3, 3}, {4, 2}};
    return status >= 1 && status <= 4 ? kIcons[status - 1] : SStatusIcon{0, 0};
}

int DressSlotOf(int32_t category)
{
    if (category < 0)
        return -1;
    // The last two digits choose the slot: 350 gives 50 and so slot 2, the same as 302.
    int slot = int(category % 100);
    switch (slot) {
    case 50: slot = 2; break;
    case 51: slot = 1; break;
    case 57: slot = 7; break;
    case 58: slot = 11; break;
    default: break;
    }
    return slot < kDressSlots ? slot : -1;
}

void ApplyDressList(CPlayerInfo& r, const std::vector<int32_t>& items, int32_t (*categoryOf)(int32_t item))
{
    for (int slot = 0; slot < kDressSlots; ++slot)
        r.m_wornItems[slot] = kNoItem;
    for (int flag : kClearedFlags)
        r.m_itemFlags[Entry(flag)] = 0;
    // Items apply in list order, so a later one replaces an earlier one in the same slot.
    for (int32_t id : items) {
        SetItemFlagsOfItem(r.m_itemFlags, id);
        // While the hand costume (flag 8) is worn no item keeps flag 1.
        if (r.m_itemFlags[Entry(8)])
            r.m_itemFlags[Entry(1)] = 0;
        if (IsItemOfFlag(Entry(10), id) &&
            (r.m_wornItems[kHandSlot] == kCostumeHands[0] || r.m_wornItems[kHandSlot] == kCostumeHands[1])) {
            // Takes the hand costume off before the new item is stored, so an item for the hand
            // slot still overwrites the base part, and drops flag 8 so that later items can keep
            // flag 1.
            r.m_wornItems[kHandSlot] = r.m_baseParts[kHandSlot];
            r.m_itemFlags[Entry(8)] = 0;
        }
        // Without categoryOf the items still set flags but fill no slot.
        const int slot = categoryOf ? DressSlotOf(categoryOf(id)) : -1;
        if (slot >= 0)
            r.m_wornItems[slot] = id;
    }
    r.FillDefaultDress();
}

void SortDrawOrder(int (&order)[kSeats], const bool (&hasActor)[kSeats], const float (&depth)[kSeats])
{
    // Seats without an actor come first, then the greater depth: with depths 5 and 9 for seats 0
    // and 1 and no actor on seat 2, those three end as 2, 1, 0. Equal entries are not swapped and
    // keep their order.
    auto before = [&](int a, int b) {
        const bool sa = a >= 0 && a < kSeats, sb = b >= 0 && b < kSeats;
        const bool ha = sa && hasActor[a], hb = sb && hasActor[b];
        if (!ha)
            return hb;
        return hb && depth[a] > depth[b];
    };
    for (int i = 1; i < kSeats; ++i)
        for (int j = i; j > 0 && before(order[j], order[j - 1]); --j) {
            const int t = order[j];
            order[j] = order[j - 1];
            order[j - 1] = t;
        }
}

} // namespace matchseats
