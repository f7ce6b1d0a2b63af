/*
 * Produces random numbers from a ring of two 351-word halves, each computed from the other when
 * the index reaches it. Next and Skip share the index and the same refill test, so skipping leaves
 * the sequence exactly where drawing would.
 */
#include "system/base/RandomMT.h"

namespace {
constexpr uint32_t kMiddle = 175;
constexpr uint32_t kUpper = 0xFFF80000u;
constexpr uint32_t kLower = 0x0007FFFFu;
constexpr uint32_t kMatrix = 0xCCAB8EE7u;
} // namespace

// Starting at index 351 makes the first draw compute the upper half, so Next does not hand out the
// seed words.
CRandomMT::CRandomMT() : words(), index(kHalf)
{
    uint32_t v = 4357;
    for (uint32_t i = 0; i < kHalf; ++i) {
        v *= 69069u;
        words[i] = v;
    }
}

CRandomMT& CRandomMT::Get()
{
    static CRandomMT instance;
    return instance;
}

void CRandomMT::Regenerate(int half)
{
    const uint32_t first = half == 0 ? 0 : kHalf;
    // Ascending order matters: in half 0, from k = 176 on, the k + 175 term reads words written
    // earlier in this same pass.
    for (uint32_t k = first; k < first + kHalf; ++k) {
        const uint32_t y = (words[k % kRing] & kUpper) | (words[(k + 1) % kRing] & kLower);
        words[(k + kHalf) % kRing] = words[(k + kMiddle) % kRing] ^ (y >> 1) ^ ((y & 1) ? kMatrix : 0u);
    }
    if (half != 0)
        index = 0;
}

uint32_t CRandomMT::Next()
{
    if (index == kHalf)
        Regenerate(0);
    else if (index >= kRing)
        Regenerate(1);
    return Temper(words[index++]);
}

void CRandomMT::Skip(uint32_t t)
{
    for (uint32_t i = t & 1023u; i > 0; --i) {
        if (index == kHalf)
            Regenerate(0);
        else if (index >= kRing)
            Regenerate(1);
        ++index;
    }
}

void SkipRandom(uint32_t n)
{
    CRandomMT::Get().Skip(n);
}
