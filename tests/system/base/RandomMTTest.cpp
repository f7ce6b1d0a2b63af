#include <gtest/gtest.h>

#include <vector>

#include "system/base/RandomMT.h"

namespace {
// The textbook array form of the twister with the same parameters and the same first 351 words:
// the whole state is regenerated at once and handed out from the start.
std::vector<uint32_t> Reference(size_t count)
{
    const int n = 351, m = 175;
    std::vector<uint32_t> mt(n);
    uint32_t v = 4357;
    for (int i = 0; i < n; ++i)
        mt[i] = v = v * 69069u;
    std::vector<uint32_t> out;
    int i = n;
    while (out.size() < count) {
        if (i == n) {
            for (int k = 0; k < n; ++k) {
                uint32_t y = (mt[k] & 0xFFF80000u) | (mt[(k + 1) % n] & 0x7FFFFu);
                mt[k] = mt[(k + m) % n] ^ (y >> 1) ^ ((y & 1) ? 0xCCAB8EE7u : 0u);
            }
            i = 0;
        }
        uint32_t y = mt[i++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x31B6AB00u;
        y ^= (y << 15) & 0xFFE50000u;
        y ^= y >> 17;
        out.push_back(y);
    }
    return out;
}
} // namespace

TEST(RandomMT, InitialStateAndFirstDraw)
{
    CRandomMT r;
    EXPECT_EQ(r.index, 351u);
    EXPECT_EQ(r.words[0], 4357u * 69069u);
    EXPECT_EQ(r.words[1], 4357u * 69069u * 69069u);
    EXPECT_EQ(r.words[351], 0u); // the second half is not filled at start
    const uint32_t first = r.Next();
    EXPECT_EQ(r.index, 352u);
    EXPECT_EQ(first, CRandomMT::Temper(r.words[351]));
}

TEST(RandomMT, SequenceMatchesTheArrayForm)
{
    CRandomMT r;
    const std::vector<uint32_t> expect = Reference(2500); // crosses both halves several times
    for (size_t i = 0; i < expect.size(); ++i)
        ASSERT_EQ(r.Next(), expect[i]) << i;
}

TEST(RandomMT, SkipMovesLikeDrawing)
{
    for (uint32_t t : {0u, 1u, 350u, 351u, 700u, 1023u, 1024u, 1500u, 0xFFFFFFFFu}) {
        CRandomMT skipped, drawn;
        drawn.Next(); // start away from the initial index
        skipped.Next();
        skipped.Skip(t);
        for (uint32_t i = 0; i < (t & 1023u); ++i)
            drawn.Next();
        EXPECT_EQ(skipped.index, drawn.index) << t;
        EXPECT_EQ(skipped.Next(), drawn.Next()) << t;
    }
    CRandomMT& shared = CRandomMT::Get();
    CRandomMT copy = shared;
    SkipRandom(1024 + 5);
    for (int i = 0; i < 5; ++i)
        copy.Next();
    EXPECT_EQ(shared.Next(), copy.Next());
}
