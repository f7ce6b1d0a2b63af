#pragma once
// The stretch level of the side pieces of key style 6: one process-wide byte (0 to 5) that the
// gameplay state's keys raise and lower and that the note drawing reads.
#include <cstdint>

namespace note {
uint8_t GetStretchLevel();
void SetStretchLevel(uint8_t level);
} // namespace note
