#pragma once
// The byte-stream descrambler of the archive index and the chart bodies: a 32-bit state starts
// at the seed; each byte is reduced by bits 16..23 of state x M, and the state becomes state x M.
// M is the setting "data.descramble_multiplier" (docs/data-settings.md). A seed of 0 changes
// nothing.
#include <cstdint>

void DescrambleBytes(uint32_t seed, uint8_t* first, uint8_t* end);
// The inverse (used by the archive writer and tests).
void ScrambleBytes(uint32_t seed, uint8_t* first, uint8_t* end);
