#pragma once
// The learned motions of the companions that perform them (species 1000120..1000123): the name
// and group of each of the twelve motion indices by family.
#include <cstdint>

namespace roompetmotions {

constexpr int kMotions = 12;
constexpr int32_t kFirstSpecies = 1000120;
constexpr int32_t kLastSpecies = 1000123;

// The family column of a species: 0 for 1000120, 1 for 1000121..1000123, -1 for any other.
int FamilyOf(int32_t species);
// The motion's name in a family (null outside the table).
const char* MotionName(int family, int index);
// True when the motion belongs to the interaction group in that family.
bool IsInteraction(int family, int index);
// The first index of the family's column with the name, kMotions when none has it.
int IndexOfName(int family, const char* name);

} // namespace roompetmotions
