/*
 * Answers which placement rows belong to an item: a binary search over the index finds the item's
 * first row and row count, and the caller gets a view straight into the static table, so there is
 * nothing to free.
 */
#include "avatar/ItemEffectPlacements.h"

#include <algorithm>
#include <iterator>

namespace itemeffects {

namespace {
#include "avatar/ItemEffectPlacementRows.inc"
} // namespace

SPlacementList FindPlacementList(int32_t itemId)
{
    const auto* end = std::end(kPlacementIndex);
    // Needs the index in ascending itemId order and each item's rows side by side in the table.
    const auto* it = std::lower_bound(std::begin(kPlacementIndex), end, itemId,
                                      [](const SPlacementListIndex& e, int32_t id) { return e.itemId < id; });
    if (it == end || it->itemId != itemId)
        return {};
    return {&kPlacementRows[it->first], size_t(it->count)};
}

const ItemEffectPlacement* PlacementRowsBegin() { return std::begin(kPlacementRows); }
const ItemEffectPlacement* PlacementRowsEnd() { return std::end(kPlacementRows); }
const SPlacementListIndex* PlacementIndexBegin() { return std::begin(kPlacementIndex); }
const SPlacementListIndex* PlacementIndexEnd() { return std::end(kPlacementIndex); }

} // namespace itemeffects
