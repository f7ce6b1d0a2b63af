#pragma once
// Effect elements made in memory for tests and the starter set: a plain quad element and a
// curve that reads one value all the way.
#include "system/effect/EftTypes.h"

namespace testsupport {

// A quad element: linear curves that all read 1 with a range of 0, so speed factor and scale
// are 1 and colours 0; one node of the given life per trigger (negative: endless), size 1.
inline CEftEmitter QuadElement(int32_t life)
{
    CEftEmitter e{};
    e.flags = EFT_LINEAR_CURVES;
    e.blendKind = 0;
    e.spawnCount = 1;
    e.life = life;
    e.size = plat::math::Vector3(1.0f, 1.0f, 1.0f);
    return e;
}

// A curve that reads `value` (0..1) all the way with the given range.
inline EftCurve FlatCurve(float value, float minimum, float maximum)
{
    EftCurve c{};
    c.keyCount = 2;
    c.keys[0] = {0.0f, (1.0f - value) * 462.0f};
    c.keys[1] = {480.0f, (1.0f - value) * 462.0f};
    c.minimum = minimum;
    c.maximum = maximum;
    return c;
}

} // namespace testsupport
