#pragma once
// The two picture distortions item effects put on boards, key pictures and the effect layer's
// words: the sideways wave (a 250 ms sine) and the squeeze pulse (half size and back, twice in
// 7 s). Both follow from the time since the effect began.
#include <cstdint>

#include "platform/math/Matrix.h"

namespace note {

// The wave's x offset: 20 x sin(2 pi t / 250 - pi / 6) + extra.
float ItemWaveOffset(uint32_t t, float extra);
// The squeeze pulse's scale at t ms: 1 down to 0.5, hold, back to 1, hold, and again; 1 from 7 s.
float ItemSqueezeScale(uint32_t t);
plat::math::Matrix ItemWaveMatrix(uint32_t t, float extra);
// Scale (sx, sy, sz) about (cx, cy): translation by minus the centre, scaling, translation back.
plat::math::Matrix ScaleAboutPoint(float sx, float sy, float sz, float cx, float cy);

} // namespace note
