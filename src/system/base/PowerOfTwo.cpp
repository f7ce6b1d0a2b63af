/*
 * Finds the result by doubling from 1 while it stays below the value.
 */
#include "system/base/PowerOfTwo.h"

uint32_t PrevPowerOfTwo(uint32_t value)
{
    uint32_t p = 1;
    // For 5 the bound is 2, so p goes 1, 2, 4; the second test stops 0, whose value - 1 wraps.
    while (p <= (value - 1) / 2 && value > 2)
        p <<= 1;
    return p;
}
