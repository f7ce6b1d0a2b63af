// The seeded generators of the second play style: MT19937 against the published outputs (the
// standard library's mt19937 serves as the independent reference), and the prime walk's step,
// order and bounds worked out here from the same reference.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <random>
#include <set>
#include <vector>

#include "state/vz/mode/MTRandom.h"
#include "state/vz/mode/PrimeWalk.h"
#include "support/TempFolder.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"

namespace vz_generators_test {

TEST(VZMTRandom, PublishedOutputsAndTheModuloDraw)
{
    CMTRandom r;
    r.Seed(5489);
    // The bound 0xFFFFFFFF makes the modulo almost invisible: each raw output comes through
    // unchanged except 0xFFFFFFFF itself, which becomes 0.
    EXPECT_EQ(r.NextBelow(0xFFFFFFFFu), 3499211612u % 0xFFFFFFFFu);
    CMTRandom s;
    s.Seed(5489);
    // The same first output, 3499211612, reduced modulo 1000 gives 612.
    EXPECT_EQ(s.NextBelow(1000), 612u);
    // Many regenerations, against the reference, whatever the seed.
    for (uint32_t seed : {0u, 1u, 4357u, 0xFFFFFFFFu}) {
        CMTRandom mine;
        mine.Seed(seed);
        std::mt19937 ref(seed);
        // MT19937 keeps 624 words of state, so 2000 draws rebuild it several times.
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(mine.NextBelow(0xFFFFFFFFu), ref() % 0xFFFFFFFFu) << seed << " " << i;
    }
    CMTRandom zero; // n = 0 gives 0 and still uses up a draw
    zero.Seed(9);
    std::mt19937 skip(9);
    // Drops the reference's first output to match the draw that NextBelow(0) uses up. Without it
    // the next comparison would be one draw out of step.
    skip();
    EXPECT_EQ(zero.NextBelow(0), 0u);
    EXPECT_EQ(zero.NextBelow(1000), skip() % 1000);
    CMTRandom range;
    range.Seed(7);
    std::mt19937 ref(7);
    // Both ends are included: 32 - 5 + 1 = 28 values, hence modulo 28 plus 5.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(range.NextInRange(5, 32), 5 + int(ref() % 28));
}

TEST(VZMTRandom, UnseededSeedsFromTheClockAtTheFirstDraw)
{
    CMTRandom r;
    // The second may change between the two clock readings, so the loop accepts any seed from
    // before to after. Each try builds a fresh reference and takes its first output.
    const uint32_t before = static_cast<uint32_t>(std::time(nullptr));
    const uint32_t first = r.NextBelow(0x7FFFFFFF);
    const uint32_t after = static_cast<uint32_t>(std::time(nullptr));
    bool found = false;
    for (uint32_t t = before; t <= after; ++t)
        found = found || std::mt19937(t)() % 0x7FFFFFFF == first;
    EXPECT_TRUE(found);
}

// The walk's step as the generator of seed n gives it.
uint32_t ReferenceStep(int n, uint32_t bBound, uint32_t cBound, uint32_t eBound, int p)
{
    std::mt19937 ref(static_cast<uint32_t>(n));
    // The order of the three draws is part of the result. b and c lie in 1..bound, while e lies in
    // 0..bound - 1.
    const uint32_t b = ref() % bBound + 1;
    const uint32_t c = ref() % cBound + 1;
    const uint32_t e = ref() % eBound;
    const uint32_t un = static_cast<uint32_t>(n);
    // The sum may wrap at 32 bits without harm to the low 30 bits that the mask keeps. The masked
    // step also fits a signed int.
    uint32_t step = (un * (b * un + c) + e + 1) & 0x3FFFFFFFu;
    // A step divisible by p would make every multiple 0 modulo p, and the walk would stand still.
    // As p is at least 2, adding 1 is enough.
    if (step % uint32_t(p) == 0)
        ++step;
    return step;
}

TEST(VZPrimeWalk, TheTableHoldsTheListedPrimes)
{
    EXPECT_EQ(g_PrimeTable[0], 2);
    EXPECT_EQ(g_PrimeTable[168], 1009);
    EXPECT_EQ(g_PrimeTable[169], 1051);
    EXPECT_EQ(g_PrimeTable[330], 24509);
    // Counts the entries up to 1009. With each entry prime and the order strictly rising, 169 of
    // them means that no prime up to 1009 is left out.
    int small = 0;
    for (int i = 0; i < kPrimeTableSize; ++i) {
        const int p = g_PrimeTable[i];
        for (int d = 2; d * d <= p; ++d)
            ASSERT_NE(p % d, 0) << p;
        if (i)
            ASSERT_LT(g_PrimeTable[i - 1], p);
        small += p <= 1009;
    }
    EXPECT_EQ(small, 169);
}

TEST(VZPrimeWalk, StepAndOrderFromTheSeededDraws)
{
    // A bBound of 0 marks a case whose bounds are read from the table at i1, i2 and i3. Otherwise
    // the three bounds are given outright, and p is the expected modulus.
    struct Case { int n, i1, i2, i3, p; uint32_t bBound, cBound, eBound; };
    const Case cases[] = {
        {10, 0, 5, 33, 11, 0, 0, 0},      // bounds from the table: 2, 13, 139 (each + 1)
        {100, 4, 32, 128, 101, 0, 0, 0},  // 11, 137, 727
        {7, 331, 0, 0, 7, 332, 60, 6},    // one index past the table: the fixed bounds
        {7, 0, 0, 400, 7, 332, 60, 6},
        {7, -1, 0, 0, 7, 332, 60, 6},     // a negative index is outside the table too
    };
    for (const Case& c : cases) {
        uint32_t bBound = c.bBound, cBound = c.cBound, eBound = c.eBound;
        if (c.bBound == 0) {
            bBound = uint32_t(g_PrimeTable[c.i1]) + 1;
            cBound = uint32_t(g_PrimeTable[c.i2]) + 1;
            eBound = uint32_t(g_PrimeTable[c.i3]) + 1;
        }
        CPrimeWalk walk(c.n, c.i1, c.i2, c.i3);
        const uint32_t step = ReferenceStep(c.n, bBound, cBound, eBound, c.p);
        EXPECT_EQ(uint32_t(walk.GetStep()), step) << c.n;
        EXPECT_EQ(walk.GetModulus(), c.p);
        std::vector<int> want;
        // The walk visits k x step mod p and skips values not below n. For n = 10 and p = 11 the
        // first 11 multiples hit each residue once, and only 10 is skipped. The 64-bit product
        // can't overflow here.
        for (uint32_t k = 1; want.size() < size_t(c.n); ++k)
            if (int v = int(uint64_t(k) * step % uint32_t(c.p)); v < c.n)
                want.push_back(v);
        std::vector<int> got;
        for (int v; (v = walk.Next(false)) != -1;)
            got.push_back(v);
        EXPECT_EQ(got, want) << c.n;
        EXPECT_EQ(walk.Next(true), want[0]); // a reset starts over
    }
    // Pins the table entries quoted beside the first two cases.
    EXPECT_EQ(g_PrimeTable[5], 13);
    EXPECT_EQ(g_PrimeTable[33], 139);
    EXPECT_EQ(g_PrimeTable[4], 11);
    EXPECT_EQ(g_PrimeTable[32], 137);
    EXPECT_EQ(g_PrimeTable[128], 727);
}

TEST(VZPrimeWalk, SizesOneAPrimeAndAPermutation)
{
    // The modulus is 2 and the step is odd, so the first multiple gives 1, which is skipped, and
    // the second gives 0.
    CPrimeWalk one(1, 0, 0, 0);
    EXPECT_EQ(one.GetModulus(), 2);
    EXPECT_EQ(one.Next(false), 0);
    EXPECT_EQ(one.Next(false), -1);

    CPrimeWalk prime(1009, 1, 2, 3);
    EXPECT_EQ(prime.GetModulus(), 1009);
    for (uint32_t k = 1; k <= 1009; ++k) // never skips: each draw is the next multiple
        ASSERT_EQ(prime.Next(false), int(uint64_t(k) * uint32_t(prime.GetStep()) % 1009));
    EXPECT_EQ(prime.Next(false), -1);

    // The modulus is the smallest table prime not below the size, here 1009. The residues 1000 to
    // 1008 are skipped, which leaves every value below 1000 exactly once.
    CPrimeWalk walk(1000, 2, 30, 100);
    EXPECT_EQ(walk.GetModulus(), 1009);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int v = walk.Next(false);
        ASSERT_TRUE(v >= 0 && v < 1000);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 1000u);
    EXPECT_EQ(walk.Next(false), -1);

    // 24509 is the last table entry and so the largest size a walk accepts.
    CPrimeWalk largest(24509, 0, 0, 0);
    EXPECT_EQ(largest.GetModulus(), 24509);
}

TEST(VZPrimeWalk, SizesOutsideTheTableAreRefusedAndLogged)
{
    TempFolder dir("vz-walk");
    // Declared after the folder, so the log object is destroyed before the folder object.
    CLogMgr log((dir.String() + "/log.xml").c_str());
    const unsigned before = log.GetDefaultTarget()->GetEventCount();
    for (int n : {0, -5, 24510}) {
        CPrimeWalk walk(n, 0, 0, 0);
        EXPECT_EQ(walk.Next(false), -1) << n;
        EXPECT_EQ(walk.Next(true), -1) << n;
    }
    // One event for each refused walk, although Next is called twice on each.
    EXPECT_EQ(log.GetDefaultTarget()->GetEventCount(), before + 3);
}

} // namespace vz_generators_test
