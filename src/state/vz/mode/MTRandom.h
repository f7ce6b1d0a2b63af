#pragma once
// The seeded MT19937 generator of the second play style: every client of a room seeds it with
// the same value and so draws the same steps. Its unreduced outputs are those of the published
// MT19937; a draw is reduced modulo the caller's bound. (The song state's CRandomMT is another
// generator with its own fixed state and stays apart.)
#include <cstdint>

class CMTRandom {
public:
    static constexpr int kStateWords = 624;

    CMTRandom() { Reset(); }

    // Unseeded: the first draw seeds from the calendar time.
    void Reset();
    void Seed(uint32_t seed);
    // Seeds from the calendar time first when never seeded, then makes 624 new state words.
    void Regenerate();
    // The next output modulo n (0 for n = 0, which still uses up a draw).
    uint32_t NextBelow(uint32_t n);
    // a + NextBelow(b - a + 1).
    int NextInRange(int a, int b);

private:
    uint32_t state[kStateWords];
    int left = 1;
    int seeded = 0;
    int next = 0; // index of the next state word to hand out (an index keeps copies valid)
};
