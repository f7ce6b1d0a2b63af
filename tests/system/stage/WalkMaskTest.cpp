/*
 * Writes small mask files by hand, loads them through the package and checks single bits. A file
 * holds the bit count, the word count, an inline word and then as many data words as announced.
 */
#include <vector>

#include "StageFixture.h"
#include "system/base/BitArray.h"
#include "system/files/Package.h"

using namespace stagetest;

namespace {
// Little-endian words written out by hand.
std::vector<uint8_t> Bytes(std::initializer_list<uint32_t> words)
{
    // Splitting by shifts puts the low byte first whatever the byte order of the machine.
    std::vector<uint8_t> out;
    for (uint32_t w : words)
        for (int i = 0; i < 4; ++i)
            out.push_back(uint8_t(w >> (8 * i)));
    return out;
}
} // namespace

TEST_F(StageTest, MaskWordCountLayouts)
{
    writer.AddMask("Datas\\Scene\\m.bin", "none.msk", Bytes({20, 0, 0x000F0F0Fu}));
    writer.AddMask("Datas\\Scene\\m.bin", "one.msk", Bytes({32, 1, 0xFFFFFFFFu, 0x80000001u}));
    writer.AddMask("Datas\\Scene\\m.bin", "three.msk", Bytes({70, 3, 0x11111111u, 0x1u, 0x0u, 0x20u}));
    Start();
    SetCurrentPackage("Datas\\Scene\\m.bin");
    CBitArray mask;
    EXPECT_EQ(mask.GetWordCount(), 1u);
    EXPECT_EQ(mask.GetBitCount(), 1u);

    ASSERT_TRUE(mask.LoadFromFile("none.msk"));
    // With no data words the inline word 0x000F0F0F is the mask: bits 0 to 3 are set, 4 to 7
    // clear, and 16 to 19 set.
    EXPECT_EQ(mask.GetBitCount(), 20u);
    EXPECT_TRUE(mask.IsInline());
    EXPECT_TRUE(mask.Test(0));
    EXPECT_FALSE(mask.Test(4));
    EXPECT_TRUE(mask.Test(19));

    ASSERT_TRUE(mask.LoadFromFile("one.msk"));
    EXPECT_TRUE(mask.IsInline()) << "the data word replaces the inline one";
    EXPECT_TRUE(mask.Test(0));
    EXPECT_FALSE(mask.Test(1));
    EXPECT_TRUE(mask.Test(31));

    ASSERT_TRUE(mask.LoadFromFile("three.msk"));
    EXPECT_FALSE(mask.IsInline());
    EXPECT_EQ(mask.GetWordCount(), 3u);
    EXPECT_TRUE(mask.Test(0));
    EXPECT_FALSE(mask.Test(4)) << "the inline word is not used";
    // Bit 69 is bit 5 of the third word, 2 * 32 + 5, and that word is 0x20.
    EXPECT_TRUE(mask.Test(69));
    EXPECT_FALSE(mask.Test(70)) << "past the bit count";
    ResetCurrentPackage();
}

TEST_F(StageTest, BadMasksAreRefusedAndLeaveTheMask)
{
    writer.AddMask("Datas\\Scene\\m.bin", "good.msk", Bytes({8, 1, 0, 0x5}));
    // The refused files in turn: four words announced but two present, 65 bits in two words, 33
    // bits in the inline word alone, a huge word count without data, and a header that lacks its
    // inline word.
    writer.AddMask("Datas\\Scene\\m.bin", "short.msk", Bytes({64, 4, 0, 1, 2}));
    writer.AddMask("Datas\\Scene\\m.bin", "bits.msk", Bytes({65, 2, 0, 1, 2}));
    writer.AddMask("Datas\\Scene\\m.bin", "bits0.msk", Bytes({33, 0, 0}));
    writer.AddMask("Datas\\Scene\\m.bin", "huge.msk", Bytes({32, 0xFFFFFFFFu, 0}));
    writer.AddMask("Datas\\Scene\\m.bin", "head.msk", Bytes({8, 1}));
    Start();
    SetCurrentPackage("Datas\\Scene\\m.bin");
    CBitArray mask;
    ASSERT_TRUE(mask.LoadFromFile("good.msk"));
    for (const char* bad : {"short.msk", "bits.msk", "bits0.msk", "huge.msk", "head.msk", "missing.msk"}) {
        EXPECT_FALSE(mask.LoadFromFile(bad)) << bad;
        // The good mask has 8 bits with the value 5, so bits 0 and 2 are set. A refused load must
        // leave both the count and the bits as they were.
        EXPECT_EQ(mask.GetBitCount(), 8u) << bad;
        EXPECT_TRUE(mask.Test(0) && mask.Test(2) && !mask.Test(1)) << bad;
    }
    ResetCurrentPackage();
}
