#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/gfx/ImageFile.h"
#include "support/ImageFixtures.h"

using namespace plat::gfx;

TEST(ImageFile, DdsHeaderBytesAndLevels)
{
    // One 2 x 1 A8R8G8B8 level, written out by hand.
    std::vector<uint8_t> dds(128, 0);
    std::memcpy(dds.data(), "DDS ", 4);
    const uint8_t fields[][5] = {
        // offset, little-endian value
        {4, 124, 0, 0, 0}, {8, 0x07, 0x10, 0, 0}, {12, 1, 0, 0, 0}, {16, 2, 0, 0, 0}, {28, 1, 0, 0, 0}, {76, 32, 0, 0, 0},
        {80, 0x41, 0, 0, 0}, {88, 32, 0, 0, 0}, {92, 0, 0, 0xFF, 0}, {96, 0, 0xFF, 0, 0}, {100, 0xFF, 0, 0, 0},
        {104, 0, 0, 0, 0xFF}, {108, 0, 0x10, 0, 0},
    };
    for (const auto& f : fields) std::memcpy(&dds[f[0]], &f[1], 4);
    const uint8_t pixels[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    dds.insert(dds.end(), std::begin(pixels), std::end(pixels));
    EXPECT_EQ(dds, testsupport::DdsArgb(2, 1, {0x44332211u, 0x88776655u}));
    Image img;
    ASSERT_TRUE(DecodeImage(dds.data(), dds.size(), &img));
    EXPECT_EQ(img.width, 2u);
    EXPECT_EQ(img.height, 1u);
    EXPECT_EQ(img.format, FMT_A8R8G8B8);
    ASSERT_EQ(img.levels.size(), 1u);
    EXPECT_EQ(img.levels[0], std::vector<uint8_t>(std::begin(pixels), std::end(pixels)));

    auto dxt = testsupport::DdsDxt1(4, 4, {0, 0xF8, 0x1F, 0, 0, 0, 0, 0});
    ASSERT_TRUE(DecodeImage(dxt.data(), dxt.size(), &img));
    EXPECT_EQ(img.format, FMT_DXT1);
    EXPECT_EQ(img.levels[0].size(), 8u);
}

TEST(ImageFile, DamagedPicturesAreRefused)
{
    auto good = testsupport::DdsArgb(2, 2, {1, 2, 3, 4});
    struct Case { const char* name; std::vector<uint8_t> bytes; };
    std::vector<Case> cases;
    cases.push_back({"cut in the pixels", {good.begin(), good.end() - 1}});
    cases.push_back({"cut in the header", {good.begin(), good.begin() + 100}});
    auto huge = good;
    huge[16] = 0xFF; huge[17] = 0xFF; huge[18] = 0xFF; huge[19] = 0x7F;
    cases.push_back({"oversized", huge});
    auto zero = good;
    std::memset(&zero[12], 0, 8);
    cases.push_back({"zero size", zero});
    auto unknown = good;
    unknown[88] = 7;
    cases.push_back({"unknown format", unknown});
    cases.push_back({"not a picture", {'h', 'e', 'l', 'l', 'o'}});
    cases.push_back({"empty", {}});
    for (const Case& c : cases) {
        Image img;
        EXPECT_FALSE(DecodeImage(c.bytes.data(), c.bytes.size(), &img)) << c.name;
    }
}

TEST(ImageFile, PngWrittenAndReadBack)
{
    std::string path = ::testing::TempDir() + "imagefile_roundtrip.png";
    ASSERT_TRUE(testsupport::WritePng(path, 2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::memcmp(bytes.data(), "\x89PNG", 4), 0);
    Image img;
    ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), &img));
    uint32_t px[4];
    std::memcpy(px, img.levels[0].data(), 16);
    EXPECT_EQ(px[0], 0xFFFF0000u);
    EXPECT_EQ(px[1], 0xFF00FF00u);
    EXPECT_EQ(px[2], 0xFF0000FFu);
    EXPECT_EQ(px[3], 0xFFFFFFFFu);
    std::filesystem::remove(path);
}
