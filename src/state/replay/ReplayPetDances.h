#pragma once
// The dance files of a replay's pets by growth stage and species, and the baby dances.
#include <cstdint>

namespace replaypets {

// Stage 0 (the egg): the pet dance index 0..2 chosen in the pet game; null outside.
const char* EggDanceFile(int index);
// Stage 1 and 2 files by species; null for a species without one (it gets an empty dance).
const char* GrownDanceFile(int stage, int32_t species);
// The baby's dance by its kind (1100000 boy, 1100001 girl); null for another kind.
const char* BabyDanceFile(uint32_t babyKind);

} // namespace replaypets
