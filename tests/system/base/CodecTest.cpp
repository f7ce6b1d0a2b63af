/*
 * Pins the checksum, the byte scrambling and the runtime random numbers to fixed values, so that a
 * change in their arithmetic shows at once.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/Settings.h"
#include "system/base/Crc32.h"
#include "system/files/Descramble.h"
#include "system/base/RuntimeRand.h"

TEST(Crc32, KnownValues)
{
    EXPECT_EQ(Crc32("abc", 3), 0x352441C2u);
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(Crc32("", 0), 0u);
    // A null pointer gives 0 whatever the length says.
    EXPECT_EQ(Crc32(nullptr, 5), 0u);
}

TEST(Descramble, HandComputedBytes)
{
    plat::GetSettings().SetInt("data.descramble_multiplier", 0x01010101);
    // state 0x12345678 x 0x01010101 = 0x1502CE78: the first byte loses 0x02, and so on.
    std::vector<uint8_t> b = {0x00, 0x10, 0x20, 0x30, 0xFF};
    DescrambleBytes(0x12345678, b.data(), b.data() + b.size());
    // The state carries over: multiplied again it becomes 0x5E494678, so the second byte loses
    // 0x49 and 0x10 turns into 0xC7.
    EXPECT_EQ(b, (std::vector<uint8_t>{0xFE, 0xC7, 0x19, 0xF2, 0x13}));
    ScrambleBytes(0x12345678, b.data(), b.data() + b.size());
    EXPECT_EQ(b, (std::vector<uint8_t>{0x00, 0x10, 0x20, 0x30, 0xFF}));
    DescrambleBytes(0, b.data(), b.data() + b.size()); // seed 0 changes nothing
    EXPECT_EQ(b, (std::vector<uint8_t>{0x00, 0x10, 0x20, 0x30, 0xFF}));
    // The settings are shared by the process, so the test's multiplier must not stay for later
    // tests.
    plat::GetSettings().Erase("data.descramble_multiplier");
}

TEST(RuntimeRand, FirstOutputsForKnownSeeds)
{
    CRuntimeRand r(1);
    const int seed1[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358};
    for (int v : seed1)
        EXPECT_EQ(r.Next(), v);
    // Per thread: a new thread starts at seed 1 whatever another thread did.
    RuntimeSrand(12345);
    const int first = RuntimeRand();
    std::thread([] { EXPECT_EQ(RuntimeRand(), 41); }).join();
    RuntimeSrand(12345);
    EXPECT_EQ(RuntimeRand(), first);
    // Seed 1 works the same way: 214013 + 2531011 = 2745024, and shifted right by 16 that is 41.
    EXPECT_EQ(first, int(((12345u * 214013u + 2531011u) >> 16) & 0x7FFF));
}
