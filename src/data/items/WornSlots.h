#pragma once
// The worn part slot of an item of a player's worn-item list, and the rule that turns a whole
// worn-item list into a record's item slots and item flags.
#include <cstdint>
#include <vector>

class CPlayerInfo;

// Slot of a dress part kind (part code modulo 100): one-piece 50 and star face 51 cover slots
// 2 and 1, mask to arm (57 to 64) go to slots 7 and 11 to 17, upper arm 65 to 18, bangle 66
// to 19, every other kind k to slot k (the caller bounds it).
int WornSlotOfPartKind(int kind);
// The part kind (part code modulo 100) of an item id through the player dress table; -1 for an
// item the table does not know.
int PartKindOfItem(int32_t itemId);
// The slot of an item id through the player dress table.
int WornSlotOfItem(int32_t itemId);
// Empties worn slots 0 to 20 and item flags but 6, then sets every id's flags and slot in list
// order. A coat of flag 9 sets aside the costume of flag 7 worn before it. Ids without a slot
// are logged and skipped.
void ApplyWornItems(CPlayerInfo& record, const std::vector<int32_t>& ids);
// The two halves of the rule, for a reader that takes the ids one by one: the slots and flags
// emptied, then one id's flags and slot.
void ClearWornItems(CPlayerInfo& record);
void ApplyWornItem(CPlayerInfo& record, int32_t id);
// The coat rule alone: an item of flag 9 over the costume of flag 7 in slot 4 puts the record's
// own hand part back there and clears flag 7.
void ApplyCoatRule(CPlayerInfo& record, int32_t id);
