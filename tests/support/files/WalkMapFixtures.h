#pragma once
// Walk maps of the social scenes for the room actor's tests: one bit per floor cell, row by
// row, every cell walkable but a wall of whole columns.
#include <cstdint>
#include <memory>

#include "system/base/BitArray.h"

namespace testsupport {

struct SWalkMapSize {
    uint32_t width, height;
};
// The map sizes of scene 38 (and 41) and of scene 52 (and 53, 60, 61).
constexpr SWalkMapSize kScene38Map{724, 485};
constexpr SWalkMapSize kScene52Map{778, 754};

// A map of the given size with the columns wallFrom <= column < wallTo not walkable.
std::unique_ptr<CBitArray> WalkMapWithWall(SWalkMapSize size, uint32_t wallFrom, uint32_t wallTo);

} // namespace testsupport
