#pragma once
// The static tables that say which worn items carry a 3D effect: per item-effect slot, the item
// ids that may occupy it (the registry), and per item, the effect instances it uses and the
// effect it plays on them (the assignment).
#include <cstddef>
#include <cstdint>

namespace itemeffects {

// One slot's acceptance list, sorted ascending.
struct SSlotList {
    int slot;
    const int32_t* ids;
    size_t count;
};

// Markers of an assignment row.
constexpr int16_t kNoEffect = -1;   // effect column "none": the row only stops
constexpr int16_t kSameEffect = -2; // the second instance plays the first effect again
constexpr int16_t kStopOnly = -3;   // the second instance is only stopped
constexpr int8_t kNoInstance = -1;  // no second instance
constexpr int8_t kRingRow = -2;     // a ring item: no instance, only the ring view flag

// One row of the assignment table. The effect of the scene and that of a 2D view differ only for
// items 28121 and 28125.
struct SEffectRow {
    int16_t sceneEffect;
    int16_t viewEffect;
    int8_t instance;
    int8_t secondInstance;
    int16_t secondEffect;
};

struct SEffectRowIndex {
    int32_t itemId;
    int16_t row;
};

// True when `itemId` is in the acceptance list of `slot`; slots without a list give false.
bool SlotAccepts(int slot, int32_t itemId);
// The assignment row of an item, or null.
const SEffectRow* FindEffectRow(int32_t itemId);

// The whole tables, for their checks.
const SSlotList* SlotListsBegin();
const SSlotList* SlotListsEnd();
const SEffectRow* EffectRowsBegin();
const SEffectRow* EffectRowsEnd();
const SEffectRowIndex* EffectRowIndexBegin();
const SEffectRowIndex* EffectRowIndexEnd();

} // namespace itemeffects
