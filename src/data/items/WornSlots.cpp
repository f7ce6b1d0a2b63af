/*
 * Turns a list of item ids into the player's worn slots and item flags. ApplyWornItems clears the
 * old state and applies the ids in order; each id sets flags, goes through the coat rule and then
 * takes the slot its dress table entry leads to. When two items share a slot, the later one stays.
 */
#include "data/items/WornSlots.h"

#include <string>

#include "avatar/DressTable.h"
#include "data/DataNet.h"
#include "data/player/PlayerInfo.h"

int WornSlotOfPartKind(int kind)
{
    static const int kFrom57[] = {7, 11, 12, 13, 14, 15, 16, 17};
    switch (kind) {
    case 50: return 2;
    case 51: return 1;
    case 65: return 18;
    case 66: return 19;
    default: break;
    }
    if (kind >= 57 && kind <= 64)
        return kFrom57[kind - 57];
    // Other kinds are their own slot number, so the result can lie outside the worn slots and
    // callers must check it.
    return kind;
}

int PartKindOfItem(int32_t itemId)
{
    // The last two digits are the kind: part code 1257 gives 57, which maps to slot 7.
    return GetDressTable().FindOrEmpty(itemId).m_nPartCode % 100;
}

int WornSlotOfItem(int32_t itemId)
{
    return WornSlotOfPartKind(PartKindOfItem(itemId));
}

void ClearWornItems(CPlayerInfo& d)
{
    for (int i = 0; i < CPlayerInfo::kBaseParts; ++i)
        d.m_wornItems[i] = kNoItem;
    for (int i = 0; i < CPlayerInfo::kItemFlags; ++i)
        if (i != 6)
            d.m_itemFlags[i] = 0;
}

void ApplyCoatRule(CPlayerInfo& d, int32_t id)
{
    if (IsItemOfFlag(9, id) && (d.m_wornItems[4] == 16569 || d.m_wornItems[4] == 16570)) {
        d.m_wornItems[4] = d.m_baseParts[4];
        d.m_itemFlags[7] = 0;
    }
}

void ApplyWornItem(CPlayerInfo& d, int32_t id)
{
    SetItemFlagsOfItem(d.m_itemFlags, id);
    // Runs after the flags are set, so that its clearing of flag 7 holds, and before the slot is
    // written, so that it sees what an earlier item left in slot 4.
    ApplyCoatRule(d, id);
    if (id == kNoItem)
        return;
    const int slot = WornSlotOfItem(id);
    if (slot < 0 || slot >= CPlayerInfo::kWornSlots) {
        DataLogWarning(".\\data\\WornSlots", "ApplyWornItems",
                       "worn item " + std::to_string(id) + " has no part slot (" + std::to_string(slot) +
                           "); skipped");
        return;
    }
    d.m_wornItems[slot] = id;
}

void ApplyWornItems(CPlayerInfo& d, const std::vector<int32_t>& ids)
{
    ClearWornItems(d);
    for (int32_t id : ids)
        ApplyWornItem(d, id);
}
