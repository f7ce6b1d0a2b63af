#pragma once
// The end mark that rides on the tip of the local player's life bar (`HpEft_Progress` over
// `myhp_progress`): its left edge follows the life over the bar's 1150 steps from -150, never
// left of the bar, and its value is the life shifted by the mark's own 14 pixels. The song and
// match states place it alike.
#include <cstdint>

namespace Ctl2D {
class CCtlProgressBar;
}

namespace gameplay {

struct SLifeEndMark {
    int32_t left;
    int32_t value;
};
// The mark for life `life` (bar left/width, mark width and range).
SLifeEndMark LifeEndMark(int32_t life, int32_t barLeft, uint32_t barWidth, uint32_t markWidth, int32_t markRange);
// Moves `mark` along `bar` for `life` (nothing when either is missing).
void PlaceLifeEndMark(int32_t life, Ctl2D::CCtlProgressBar* bar, Ctl2D::CCtlProgressBar* mark);

} // namespace gameplay
