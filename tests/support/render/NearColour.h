#pragma once
// Colour comparison of pixel tests: a read-back pixel matches a colour when each of red, green and
// blue is within a few steps (filtering and blending round differently between drivers).
#include <cstdint>
#include <cstdlib>

namespace testsupport {

inline bool NearColour(uint32_t got, uint32_t want, int tolerance = 4)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

} // namespace testsupport
