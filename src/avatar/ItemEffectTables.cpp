/*
 * Answers two separate questions from static tables: whether a slot takes an item, and which row
 * assigns the item's effect. Both are binary searches, so the ids of each slot list and of the row
 * index must stay ascending; an entry out of order can go unfound without any error.
 */
#include "avatar/ItemEffectTables.h"

#include <algorithm>
#include <iterator>

namespace itemeffects {

namespace {
#include "avatar/ItemEffectRows.inc"

const SSlotList* ListOf(int slot)
{
    for (const SSlotList& list : kSlotLists)
        if (list.slot == slot)
            return &list;
    return nullptr;
}
} // namespace

bool SlotAccepts(int slot, int32_t itemId)
{
    const SSlotList* list = ListOf(slot);
    return list && std::binary_search(list->ids, list->ids + list->count, itemId);
}

const SEffectRow* FindEffectRow(int32_t itemId)
{
    const auto* end = std::end(kEffectRowIndex);
    const auto* it = std::lower_bound(std::begin(kEffectRowIndex), end, itemId,
                                      [](const SEffectRowIndex& e, int32_t id) { return e.itemId < id; });
    // The search stops at the first id not below the one asked for, which may be a neighbour: with
    // ids 10 and 30, asking for 20 stops at 30. Hence the test for equality.
    return it != end && it->itemId == itemId ? &kEffectRows[it->row] : nullptr;
}

const SSlotList* SlotListsBegin() { return std::begin(kSlotLists); }
const SSlotList* SlotListsEnd() { return std::end(kSlotLists); }
const SEffectRow* EffectRowsBegin() { return std::begin(kEffectRows); }
const SEffectRow* EffectRowsEnd() { return std::end(kEffectRows); }
const SEffectRowIndex* EffectRowIndexBegin() { return std::begin(kEffectRowIndex); }
const SEffectRowIndex* EffectRowIndexEnd() { return std::end(kEffectRowIndex); }

} // namespace itemeffects
