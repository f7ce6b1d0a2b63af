#pragma once
// The font handle that list controls of the current screen share: a global of the UI layer
// that the states set when they are built (the room sets SimSun 12).
#include <cstdint>

// The handle (0: none set yet). Main thread only.
uint32_t& SharedListFont();
