#pragma once
#include <cstdint>

// The largest power of two strictly below `value`, at least 1 (1 for 0 to 2, 2 for 3 and 4).
uint32_t PrevPowerOfTwo(uint32_t value);
