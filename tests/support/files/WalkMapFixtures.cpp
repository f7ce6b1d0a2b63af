/*
 * Builds a row-by-row map whose bits are set outside the wall's columns; with wallFrom equal to
 * wallTo every bit is set.
 */
#include "WalkMapFixtures.h"

namespace testsupport {

std::unique_ptr<CBitArray> WalkMapWithWall(SWalkMapSize size, uint32_t wallFrom, uint32_t wallTo) {
    auto map = std::make_unique<CBitArray>(size.width * size.height);
    for (uint32_t row = 0; row < size.height; ++row)
        for (uint32_t col = 0; col < size.width; ++col)
            map->Assign(row * size.width + col, col < wallFrom || col >= wallTo);
    return map;
}

} // namespace testsupport
