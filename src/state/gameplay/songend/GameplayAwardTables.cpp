/*
 * Answers table lookups for the award stage and its scenes, with bounds checks in front of the
 * constant tables. The one thing that changes is the array of saved positions, which is shared by
 * the whole process.
 */
#include "state/gameplay/songend/GameplayAwardTables.h"

namespace gameplay {

namespace {

// Rows by player count 1..6, slots in order.
const SAwardPos kAwardPos[6][6] = {
    {{12, 0, 40}},
    {{-10, 0, 40}, {30, 0, 40}},
    {{12, 0, 40}, {-26, 0, 2}, {47, 0, 2}},
    {{-10, 0, 40}, {30, 0, 40}, {-35, 0, -11}, {55, 0, -11}},
    {{12, 0, 40}, {-26, 0, 21}, {47, 0, 2}, {-56, 0, -33}, {77, 0, -33}},
    {{-10, 0, 40}, {30, 0, 40}, {-44, 0, 2}, {65, 0, 2}, {-70, 0, -33}, {90, 0, -33}},
};

const uint32_t kThrow[5] = {64, 74, 74, 64, 74};
const uint32_t kReceived[5] = {65, 75, 75, 65, 75};
const uint32_t kNothing[5] = {20, 18, 19, 27, 28};

} // namespace

bool AwardPosition(int players, int slot, SAwardPos* out)
{
    // Rows for fewer than six players are filled up with zeros, so a slot at or above the count
    // must be refused, or it would land on the origin. On false, out is untouched.
    if (players < 1 || players > 6 || slot < 0 || slot >= players || !out)
        return false;
    *out = kAwardPos[players - 1][slot];
    return true;
}

plat::math::Vector3 (&SavedAwardPositions())[6]
{
    static plat::math::Vector3 saved[6];
    return saved;
}

uint32_t AwardThrowMotion(uint8_t plateResult)
{
    return plateResult < 5 ? kThrow[plateResult] : 64;
}

uint32_t AwardFinalMotion(uint8_t plateResult, bool received)
{
    // Result 1 gives 75 with a gift and 18 without.
    if (plateResult < 5)
        return received ? kReceived[plateResult] : kNothing[plateResult];
    return received ? 65 : 63;
}

} // namespace gameplay
