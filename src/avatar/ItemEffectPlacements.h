#pragma once
// Where the effects of worn items stand on the skeleton: for each item id with a placement, its
// list of rows, each naming a bone, a point in that bone's frame, and the rotation and scale the
// effect instance gets. The per-frame placement pass of the avatar model walks these lists.
#include <cstddef>
#include <cstdint>

namespace itemeffects {

// How a row departs from the plain placement.
enum EPlacementNote : uint8_t {
    kPlain,            // runs while the item-effect id of its slot is not 0
    kNoSlotCheck,      // runs whatever the slot holds
    kSecondPlacement,  // a further instance, right after the row above and under its check
    kGroundHeight,     // x and z follow the bone, the height is fixed at kGroundY
};

constexpr float kGroundY = 2.0f;
constexpr int8_t kNoSlot = -1;

struct ItemEffectPlacement {
    int8_t slot;     // the slot whose item-effect id must not be 0 (kNoSlot: none)
    int8_t instance; // the effect instance the row moves
    const char* bone;
    float offset[3];   // a point in the bone's own frame
    float rotation[3]; // degrees, handed on as they stand
    float scale[3];    // handed on as they stand (negative factors mirror the effect)
    EPlacementNote note;
};

struct SPlacementListIndex {
    int32_t itemId;
    int16_t first;
    int16_t count;
};

// The rows an item's effect is placed by, in their order; an id without a placement gives an
// empty list (null, 0).
struct SPlacementList {
    const ItemEffectPlacement* rows = nullptr;
    size_t count = 0;
};
SPlacementList FindPlacementList(int32_t itemId);

// The whole tables, for their checks.
const ItemEffectPlacement* PlacementRowsBegin();
const ItemEffectPlacement* PlacementRowsEnd();
const SPlacementListIndex* PlacementIndexBegin();
const SPlacementListIndex* PlacementIndexEnd();

} // namespace itemeffects
