/*
 * Reads the included constant tables by index, with asserts tying their sizes to the limits
 * tested. An index out of range gives 0 or a default vector, but a flicker step wraps: step 50
 * reads entry 2.
 */
#include "system/stage/StageTables.h"

namespace {
#include "system/stage/StageProgramTables.inc"
static_assert(sizeof kTileFrames == 23 * 256);
static_assert(sizeof kSaloonLamps == 198 * 12);
static_assert(sizeof kHallFlicker == 48);
static_assert(sizeof kRingLampsA / sizeof kRingLampsA[0] == 56);
static_assert(sizeof kRingLampsB / sizeof kRingLampsB[0] == 16);
} // namespace

namespace stagetables {

uint8_t TileTexture(uint32_t frame, uint32_t tile)
{
    return frame < 23 && tile < 256 ? kTileFrames[frame][tile] : 0;
}

uint8_t SaloonLamp(uint32_t row, uint32_t lamp)
{
    return row < 198 && lamp < 12 ? kSaloonLamps[row][lamp] : 0;
}

uint8_t HallFlicker(uint32_t step)
{
    return kHallFlicker[step % 48];
}

plat::math::Vector3 RingLamp(uint32_t lamp)
{
    if (lamp < 56)
        return kRingLampsA[lamp];
    // Lamp 56 is entry 0 of the second ring.
    if (lamp < 72)
        return kRingLampsB[lamp - 56];
    return {};
}

} // namespace stagetables
