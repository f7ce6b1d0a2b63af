/*
 * Produces repeatable random numbers from a block of 624 words. Each draw scrambles one word, and
 * when the block is used up Regenerate renews it in place.
 */
#include "state/vz/mode/MTRandom.h"

#include <ctime>

namespace {
constexpr int kShift = 397;
constexpr uint32_t kMatrix = 0x9908B0DFu;
constexpr uint32_t kUpper = 0x80000000u;
constexpr uint32_t kLower = 0x7FFFFFFFu;

uint32_t Twist(uint32_t u, uint32_t v)
{
    return (((u & kUpper) | (v & kLower)) >> 1) ^ ((v & 1u) ? kMatrix : 0u);
}
} // namespace

void CMTRandom::Reset()
{
    // The next draw counts this down to 0 and so regenerates before reading a word.
    left = 1;
    seeded = 0;
}

void CMTRandom::Seed(uint32_t seed)
{
    state[0] = seed;
    for (uint32_t i = 1; i < kStateWords; ++i)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + i;
    left = 1;
    seeded = 1;
}

void CMTRandom::Regenerate()
{
    if (!seeded)
        Seed(static_cast<uint32_t>(std::time(nullptr)));
    left = kStateWords;
    next = 0;
    int i = 0;
    for (; i < kStateWords - kShift; ++i)
        state[i] = state[i + kShift] ^ Twist(state[i], state[i + 1]);
    // From word 227 on, the partner word i - 227 has already been renewed in this pass, so the
    // loops must run upwards.
    for (; i < kStateWords - 1; ++i)
        state[i] = state[i + kShift - kStateWords] ^ Twist(state[i], state[i + 1]);
    state[i] = state[kShift - 1] ^ Twist(state[i], state[0]);
}

uint32_t CMTRandom::NextBelow(uint32_t n)
{
    if (--left == 0)
        Regenerate();
    uint32_t y = state[next++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return n ? y % n : 0;
}

int CMTRandom::NextInRange(int a, int b)
{
    // Unsigned arithmetic keeps negative bounds right: -2 to 3 gives a span of 6.
    const uint32_t span = static_cast<uint32_t>(b) - static_cast<uint32_t>(a) + 1u;
    return static_cast<int>(static_cast<uint32_t>(a) + NextBelow(span));
}
