// The wave and squeeze pulse that item effects put on boards, key pictures and effect words.
#include "note/engine/ItemDistortion.h"

#include <cmath>

namespace note {

float ItemWaveOffset(uint32_t t, float extra)
{
    // The phase makes the sine -0.5 at t 0, so an extra of 10 starts the wave at offset 0,
    // swinging between -10 and 30.
    return 20 * std::sin(static_cast<float>(t) * 0.025132741f - 0.5235988f) + extra;
}

float ItemSqueezeScale(uint32_t t)
{
    float s = 1;
    if (t < 1000 || (t >= 4000 && t < 5000))
        s = static_cast<float>(t % 2000) * 0.0005f;
    else if ((t >= 2000 && t < 3000) || (t >= 6000 && t < 7000))
        s = static_cast<float>((t + 1000) % 2000) * 0.0005f;
    else if ((t >= 1000 && t < 2000) || (t >= 5000 && t < 6000))
        s = 0.5f;
    // Falling ramps arrive as 0 to 0.5 and are mirrored: t 400 gives 0.2, returned as 0.8. Rising
    // ramps pass unchanged: t 2400 gives 0.7.
    return s < 0.5f ? 1 - s : s;
}

plat::math::Matrix ItemWaveMatrix(uint32_t t, float extra)
{
    plat::math::Matrix m;
    plat::math::MatrixTranslation(&m, ItemWaveOffset(t, extra), 0, 0);
    return m;
}

plat::math::Matrix ScaleAboutPoint(float sx, float sy, float sz, float cx, float cy)
{
    plat::math::Matrix a, b, c;
    plat::math::MatrixTranslation(&a, -cx, -cy, 0);
    plat::math::MatrixScaling(&b, sx, sy, sz);
    plat::math::MatrixTranslation(&c, cx, cy, 0);
    // The leftmost factor acts first: with cx 100 and sx 0.5, x 140 becomes 40, 20, then 120.
    return a * b * c;
}

} // namespace note
