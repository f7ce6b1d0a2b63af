#pragma once
// The fixed tables of the stage programs (StageProgramTables.inc): the scene-3 tile frames, the
// scene-21 lamp rows, the hall window flicker and the scene-6 ring lamp positions.
#include <cstdint>

#include "platform/math/Vector.h"

namespace stagetables {

constexpr uint32_t kTileFrameCount = 23;
constexpr uint32_t kTileCount = 256;
constexpr uint32_t kSaloonRowCount = 198;
constexpr uint32_t kSaloonLampCount = 12;
constexpr uint32_t kFlickerStepCount = 48;
constexpr uint32_t kRingALampCount = 56;
constexpr uint32_t kRingBLampCount = 16;

// Texture number 0..5 of tile `tile` in frame `frame`.
uint8_t TileTexture(uint32_t frame, uint32_t tile);
// 0 or 1: the saloon list entry of lamp `lamp` in row `row`.
uint8_t SaloonLamp(uint32_t row, uint32_t lamp);
// Window brightness in percent at flicker step `step`.
uint8_t HallFlicker(uint32_t step);
// Position of lamp 0..71 (ring A 0..55, ring B 56..71).
plat::math::Vector3 RingLamp(uint32_t lamp);

} // namespace stagetables
