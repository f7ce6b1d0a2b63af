#pragma once
// Constant tables of the award stage and the award scenes.
#include <cstdint>

#include "platform/math/Vector.h"

namespace gameplay {

struct SAwardPos {
    float x, y, z;
};

// Where the first kind of award stage puts slot `slot` of `players` dancers; false outside the
// table (1..6 players, slots below the count).
bool AwardPosition(int players, int slot, SAwardPos* out);

// Motion categories of the award scenes by the turn-plate result (0..4, anything else as none).
uint32_t AwardThrowMotion(uint8_t plateResult);
uint32_t AwardFinalMotion(uint8_t plateResult, bool received);

// The dancers' base positions by slot that the second kind of award stage keeps before it takes
// them off the stage (process-wide: the stage placement puts them back).
plat::math::Vector3 (&SavedAwardPositions())[6];

} // namespace gameplay
