#pragma once
// What the head-up display asks of the render system and the clock, in one place.
#include <cstdint>

namespace vzhud {

// Blend factors as the render system numbers them (Direct3D's value minus one).
// Full white, and white at half opacity (the dimmed state).
constexpr uint32_t kWhite = 0xFFFFFFFFu, kDim = 0x7FFFFFFFu;
constexpr uint32_t kZero = 0, kOne = 1, kSrcAlpha = 4, kInvSrcAlpha = 5;

void Blend(uint32_t source, uint32_t destination);
void Lighting(bool on);
// The local clock in ms; 0 without one.
uint32_t Now();

} // namespace vzhud
