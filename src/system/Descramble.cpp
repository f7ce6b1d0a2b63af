/*
 * Shifts each byte by bits 16 to 23 of a running state that is multiplied before every byte, so
 * scrambling and descrambling cancel out under the same seed and multiplier; a zero seed leaves
 * the buffer unchanged.
 */
#include "system/Descramble.h"

#include "system/DataSettings.h"

void DescrambleBytes(uint32_t seed, uint8_t* first, uint8_t* end)
{
    if (seed == 0 || !first || !end)
        return;
    const uint32_t m = datasettings::DescrambleMultiplier();
    uint32_t state = seed;
    for (uint8_t* p = first; p < end; ++p) {
        state *= m;
        *p = static_cast<uint8_t>(*p - ((state >> 16) & 0xFF));
    }
}

void ScrambleBytes(uint32_t seed, uint8_t* first, uint8_t* end)
{
    if (seed == 0 || !first || !end)
        return;
    const uint32_t m = datasettings::DescrambleMultiplier();
    uint32_t state = seed;
    for (uint8_t* p = first; p < end; ++p) {
        state *= m;
        *p = static_cast<uint8_t>(*p + ((state >> 16) & 0xFF));
    }
}
