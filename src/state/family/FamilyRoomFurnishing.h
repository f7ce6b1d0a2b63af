#pragma once
// The family room's five furnished objects: each kind's goods codes, its section of the family
// shop's goods table, its group of variant controls and the picture of its goods. A goods code
// names a kind and a variant (code minus the kind's base); variant 0 is the plain look.
#include <cstdint>

namespace familyroom {

enum EObjectKind { KIND_CHECK_IN, KIND_BOARD, KIND_NOTICE, KIND_CLOCK, KIND_BANK, KIND_COUNT };

struct SObjectKind {
    int32_t base;            // code = base + variant
    int section;             // 1..6 of the goods table
    const char* control;     // the variant group's controls, "%d" = variant
    int variants;            // how many the group has
    const char* picture;     // the goods picture in FamilyRoom\, "%d" = variant
};
extern const SObjectKind kObjectKinds[KIND_COUNT];

// The kind and variant of a goods code; false for codes below 1.
bool KindOfCode(int32_t code, int* kind, int32_t* variant);
// The five values of the save request in its order: notice board, bank, clock, message board,
// check-in desk, each plus its kind's base.
void SaveOrder(const int32_t (&shown)[KIND_COUNT], int32_t (&out)[KIND_COUNT]);

} // namespace familyroom
