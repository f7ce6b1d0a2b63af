#pragma once
// The local clock's interval test for the bubbles' timers.
#include <cstdint>

namespace Ctl2D {

// True when `interval` ms have passed since *last on the local clock; *last then becomes now.
// False without a clock.
bool LocalElapsed(uint32_t* last, uint32_t interval);

} // namespace Ctl2D
