/*
 * Walks through a range by adding a fixed step modulo a prime and passing over results outside the
 * range. The constructor derives step and modulus from its arguments; Next keeps the position
 * between calls.
 */
#include "state/vz/mode/PrimeWalk.h"

#include "state/vz/mode/MTRandom.h"
#include "state/vz/mode/VZLog.h"

const int32_t g_PrimeTable[kPrimeTableSize] = {
#include "state/vz/mode/PrimeTable.inc"
};

CPrimeWalk::CPrimeWalk(int n, int i1, int i2, int i3)
{
    size = n;
    if (n < 1 || n > kPrimeWalkMax) {
        // Below 1 no value ends a step; above the last prime the modulus would be past the table.
        VZLogWarning("CPrimeWalk::CPrimeWalk", "walk size outside 1..24509 refused");
        return;
    }
    CMTRandom random;
    random.Seed(static_cast<uint32_t>(n));
    uint32_t b, c, e;
    auto inTable = [](int i) { return i >= 0 && i < kPrimeTableSize; };
    if (inTable(i1) && inTable(i2) && inTable(i3)) {
        b = random.NextBelow(static_cast<uint32_t>(primes[i1]) + 1) + 1;
        c = random.NextBelow(static_cast<uint32_t>(primes[i2]) + 1) + 1;
        e = random.NextBelow(static_cast<uint32_t>(primes[i3]) + 1);
    } else {
        b = random.NextBelow(332) + 1;
        c = random.NextBelow(60) + 1;
        e = random.NextBelow(6);
    }
    const uint32_t un = static_cast<uint32_t>(n);
    // The mask keeps the step within 30 bits, so it fits an int.
    uint32_t s = (un * (b * un + c) + e + 1) & 0x3FFFFFFFu;
    modulus = primes;
    while (*modulus < n)
        ++modulus;
    // A multiple of the prime would never leave 0; any other step reaches all residues before
    // repeating.
    if (s % static_cast<uint32_t>(*modulus) == 0)
        ++s;
    step = static_cast<int>(s);
    current = 0;
    draws = 0;
}

int CPrimeWalk::Next(bool reset)
{
    if (reset) {
        current = 0;
        draws = 0;
    }
    if (!modulus)
        return -1;
    const int p = *modulus;
    // After as many draws as the modulus, the walk is back at 0, which is therefore its last
    // value. Size 6, modulus 7 and step 3 give 3, 2, 5, 1, 4, 0, then -1; the 6 is skipped.
    if (draws == p)
        return -1;
    do {
        ++draws;
        current = static_cast<int>((static_cast<uint32_t>(current) + static_cast<uint32_t>(step)) % static_cast<uint32_t>(p));
    } while (current >= size);
    return current;
}
