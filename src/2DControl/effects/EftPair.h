#pragma once
// One pass of a two-component property (position, scale ratio) between a start and an end
// point: the stepping that the move and the scale effects share.
#include <cstdint>

namespace Ctl2D {

struct SEftPair {
    float x = 0.0f, y = 0.0f;
};

// Makes one step on (x, y); returns true when the step completed a pass. `forward` is the
// direction and turns at the end point when `backward` is set.
bool StepPair(float& x, float& y, const SEftPair& start, const SEftPair& end, const SEftPair& step,
              bool backward, uint8_t& forward);

} // namespace Ctl2D
