#pragma once
// The one process-wide random generator: a Mersenne twister with a 351-word state (the MT11213B
// parameters) kept in a ring of 702 words, so that the next half is regenerated while the other
// is handed out. Some callers repeat the index test and the tempering on the object in place, so
// the words and the index are public.
#include <cstdint>

class CRandomMT {
public:
    static constexpr uint32_t kHalf = 351;
    static constexpr uint32_t kRing = 702;

    // The fixed initial state: v = 4357; words[i] = v = v x 69069 for i = 0..350; index 351.
    CRandomMT();

    // The process's generator (initialised before first use, never reset).
    static CRandomMT& Get();

    uint32_t Next();
    // half 0: computes ring positions 351..701; half 1: positions 0..350, then index = 0.
    void Regenerate(int half);
    // Draws and discards (t & 1023) numbers.
    void Skip(uint32_t t);

    static uint32_t Temper(uint32_t y)
    {
        y ^= y >> 11;
        y ^= (y << 7) & 0x31B6AB00u;
        y ^= (y << 15) & 0xFFE50000u;
        y ^= y >> 17;
        return y;
    }

    uint32_t words[kRing];
    uint32_t index;
};

// Advances the shared generator by n mod 1024 values without using them (start-up).
void SkipRandom(uint32_t n);
