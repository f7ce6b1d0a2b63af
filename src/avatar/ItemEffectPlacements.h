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

// What besides the row's own numbers decides a placement.
enum EPlacementRule : uint8_t {
    kFixed,       // the row as it stands
    kKeyMoved,    // the arrow keys pick a preset K; the point is (x - K.x, y - K.y, z + K.z)
    kKeyTurned,   // the arrow keys pick the model's angle A, the rotation about y
    kTurnTable,   // placed twice: rotation 0, then (x of the row's rotation, the turn of A, 0)
    kShifting,    // the point steps back by the key of this frame and by the angle A
    kViewScaled,  // `viewScale` in a 2D control's view, the row's scale in the scene
    kWingsChild,  // the bone is the wings child's; no wings child, no placement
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
    EPlacementRule rule = kFixed;
    float viewScale = 0.0f; // kViewScaled: the three factors in a view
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
