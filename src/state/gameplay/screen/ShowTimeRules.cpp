// The show-time gauge's arithmetic (see ShowTimeRules.h).
#include "state/gameplay/screen/ShowTimeRules.h"

#include "system/effect/EffectMeter.h"

namespace gameplay {

// Maps points to a level, a drained value, a gauge angle and a picture frame by comparing them
// with three thresholds, which the code takes to be in ascending order. The functions keep no
// state, so the same input gives the same result.
int ReachedShowTimeLevel(int32_t points, const int32_t (&t)[3])
{
    for (int i = 2; i >= 0; --i)
        if (t[i] <= points)
            return i;
    return -1;
}

int32_t DrainedShowTimePoints(int32_t p0, int32_t threshold, int32_t remaining, int32_t duration)
{
    if (remaining <= 0 || duration <= 0)
        return p0;
    // The product is taken in 64 bits so that large thresholds times milliseconds do not overflow.
    return int32_t(int64_t(threshold) * remaining / duration) + p0;
}

int LeanGaugeAngle(int32_t v, const int32_t (&t)[3])
{
    auto part = [](int32_t offset, int32_t width, double scale) {
        return width > 0 ? double(offset) * scale / double(width) : 0.0;
    };
    double angle = 0.0;
    if (v >= 0 && v < t[0])
        angle = part(v, t[0], 53.0);
    else if (v >= t[0] && v < t[1])
        angle = 53.0 + part(v - t[0], t[1] - t[0], 76.0);
    else if (v >= t[1] && v <= t[2])
        angle = 129.0 + part(v - t[1], t[2] - t[1], 51.0);
    // Truncates: with thresholds 100, 200, 300 and 150 points, 53 + 50 * 76 / 100 gives 91.
    return int(angle);
}

int LeanGaugePicture(int32_t v, const int32_t (&t)[3])
{
    if (v <= 0)
        return 0;
    // Each range test also proves its divisor positive. With a first threshold of 100, 50 points
    // give 250 / 100 + 1 = frame 3.
    if (v < t[0])
        return int(int64_t(v) * 5 / t[0]) + 1;
    if (v < t[1])
        return int(int64_t(v - t[0]) * 5 / (t[1] - t[0])) + 6;
    if (v < t[2])
        return int(int64_t(v - t[1]) * 5 / (t[2] - t[1])) + 11;
    return 15;
}

CEffectMeter* CreateLevelMeter(int32_t left, int32_t top, int32_t right, int32_t bottom, const int32_t (&t)[3],
                               bool vertical)
{
    static constexpr int32_t kMeterEffects[3] = {43, 40, 42};
    return CEffectMeter::Create(kMeterEffects, plat::gfx::Rect{left, top, right, bottom}, 0, t, 100.0f, vertical);
}

} // namespace gameplay
