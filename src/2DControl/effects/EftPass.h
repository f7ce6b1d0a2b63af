#pragma once
// The arithmetic that the alpha, move and scale effects share: the size of one step and the
// test whether a value has reached or passed one of the bounds of its pass.
#include <algorithm>
#include <cstdint>

namespace Ctl2D::EftPass {

// (end - start) / (duration / interval), doubled for a one-way pass (the way back is not
// travelled, so the pass takes half the steps).
inline float Step(float start, float end, uint32_t duration, uint32_t interval, bool doubled) {
    const float i = static_cast<float>(interval ? interval : 1);
    float steps = static_cast<float>(duration) / i;
    if (!(steps > 0.0f))
        steps = 1.0f;
    const float step = (end - start) / steps;
    return doubled ? step * 2.0f : step;
}

// True when v lies on or beyond the larger or the smaller of the two bounds.
inline bool AtBound(float v, float a, float b) { return v >= std::max(a, b) || v <= std::min(a, b); }

} // namespace Ctl2D::EftPass
