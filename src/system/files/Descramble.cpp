#include "system/files/Descramble.h"

#include "system/files/DataSettings.h"

namespace {
// Adds (sign +1) or subtracts (sign -1) the key stream from the bytes.
void Apply(uint32_t seed, uint8_t* first, uint8_t* end, int sign)
{
    if (seed == 0 || !first || !end)
        return;
    const uint32_t m = datasettings::DescrambleMultiplier();
    uint32_t state = seed;
    for (uint8_t* p = first; p < end; ++p) {
        state *= m;
        *p = static_cast<uint8_t>(*p + sign * static_cast<int>((state >> 16) & 0xFF));
    }
}
} // namespace

void DescrambleBytes(uint32_t seed, uint8_t* first, uint8_t* end)
{
    Apply(seed, first, end, -1);
}

void ScrambleBytes(uint32_t seed, uint8_t* first, uint8_t* end)
{
    Apply(seed, first, end, +1);
}
