/*
 * Moves a pair by one step and snaps it to the end point, or on the way back to the start point,
 * once both components are at a bound. It keeps no state: position and direction belong to the
 * caller, who counts a pass on true.
 */
#include "2DControl/effects/EftPair.h"

#include "2DControl/effects/EftPass.h"

namespace Ctl2D {

bool StepPair(float& x, float& y, const SEftPair& start, const SEftPair& end, const SEftPair& step, bool backward,
              uint8_t& forward) {
    // Both components must have reached a bound before the pair is clamped.
    const auto atBound = [&] {
        // A component whose start equals its end is always at a bound, so it never holds up the
        // other.
        return EftPass::AtBound(x, start.x, end.x) && EftPass::AtBound(y, start.y, end.y);
    };
    if (forward) {
        if (!backward && x == end.x && y == end.y) {
            x = start.x;
            y = start.y;
            return false;
        }
        x += step.x;
        y += step.y;
        if (!atBound())
            return false;
        x = end.x;
        y = end.y;
        if (backward) {
            forward = 0;
            return false;
        }
        return true;
    }
    x -= step.x;
    y -= step.y;
    if (!atBound())
        return false;
    x = start.x;
    y = start.y;
    forward = 1;
    return true;
}

} // namespace Ctl2D
