/*
 * Checks picture decoding and the header check that guards it, with bytes built in memory or read
 * back from temporary files. One group runs DecodeImage on good and damaged DDS and PNG data. The
 * other asks CheckImageHeader for a verdict and, where a picture is refused, mostly expects
 * DecodeImage to fail on the same bytes, so the two have to agree. The pixel limit lives in the
 * process-wide settings, so a test that changes it must put the default back before others run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <stb_image_write.h>

#include "platform/Settings.h"
#include "platform/gfx/ImageFile.h"
#include "support/files/ImageFixtures.h"

using namespace plat::gfx;

// The hand-written bytes are compared with the DdsArgb fixture first, because later tests take
// that builder's output as their good picture.
TEST(ImageFile, DdsHeaderBytesAndLevels)
{
    // One 2 x 1 A8R8G8B8 level, written out by hand.
    std::vector<uint8_t> dds(128, 0);
    std::memcpy(dds.data(), "DDS ", 4);
    // The offset shares a byte array with the value, which works because the largest offset, 108,
    // fits in a uint8_t. Height (12) comes before width (16). The four masks from 92 on read
    // little-endian: {0, 0, 0xFF, 0} is 0x00FF0000, the red mask.
    const uint8_t fields[][5] = {
        // offset, little-endian value
        {4, 124, 0, 0, 0}, {8, 0x07, 0x10, 0, 0}, {12, 1, 0, 0, 0}, {16, 2, 0, 0, 0}, {28, 1, 0, 0, 0}, {76, 32, 0, 0, 0},
        {80, 0x41, 0, 0, 0}, {88, 32, 0, 0, 0}, {92, 0, 0, 0xFF, 0}, {96, 0, 0xFF, 0, 0}, {100, 0xFF, 0, 0, 0},
        {104, 0, 0, 0, 0xFF}, {108, 0, 0x10, 0, 0},
    };
    // Copies the four value bytes after the offset; fields not listed keep the zero they were
    // filled with.
    for (const auto& f : fields) std::memcpy(&dds[f[0]], &f[1], 4);
    const uint8_t pixels[8] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
    dds.insert(dds.end(), std::begin(pixels), std::end(pixels));
    // A pixel of 0x44332211 lies in the file as 11 22 33 44, the same order as the array above.
    EXPECT_EQ(dds, testsupport::DdsArgb(2, 1, {0x44332211u, 0x88776655u}));
    Image img;
    ASSERT_TRUE(DecodeImage(dds.data(), dds.size(), &img));
    EXPECT_EQ(img.width, 2u);
    EXPECT_EQ(img.height, 1u);
    EXPECT_EQ(img.format, FMT_A8R8G8B8);
    ASSERT_EQ(img.levels.size(), 1u);
    EXPECT_EQ(img.levels[0], std::vector<uint8_t>(std::begin(pixels), std::end(pixels)));

    // One 4 x 4 block is 8 bytes: the colours 0xF800 and 0x001F, then four index bytes of 0 that
    // pick the first colour everywhere. The level stays compressed, so its size is 8 and not 64.
    auto dxt = testsupport::DdsDxt1(4, 4, {0, 0xF8, 0x1F, 0, 0, 0, 0, 0});
    // Decodes into the Image used before, so the earlier format and level must be replaced and not
    // added to.
    ASSERT_TRUE(DecodeImage(dxt.data(), dxt.size(), &img));
    EXPECT_EQ(img.format, FMT_DXT1);
    EXPECT_EQ(img.levels[0].size(), 8u);
}

TEST(ImageFile, DamagedPicturesAreRefused)
{
    // The intact file is 128 header bytes plus 4 pixels of 4 bytes, 144 in all; each damaged DDS
    // below differs from it in one respect.
    auto good = testsupport::DdsArgb(2, 2, {1, 2, 3, 4});
    struct Case { const char* name; std::vector<uint8_t> bytes; };
    std::vector<Case> cases;
    cases.push_back({"cut in the pixels", {good.begin(), good.end() - 1}});
    cases.push_back({"cut in the header", {good.begin(), good.begin() + 100}});
    auto huge = good;
    // Sets the width to 0x7FFFFFFF. Times 4 bytes that no longer fits in 32 bits, so a size worked
    // out there would wrap.
    huge[16] = 0xFF; huge[17] = 0xFF; huge[18] = 0xFF; huge[19] = 0x7F;
    cases.push_back({"oversized", huge});
    auto zero = good;
    // Eight bytes from offset 12 clear height and width together.
    std::memset(&zero[12], 0, 8);
    cases.push_back({"zero size", zero});
    auto unknown = good;
    // Changes the bit count from 32 to 7 and leaves the channel masks valid, so the masks alone
    // must not be enough to accept the format.
    unknown[88] = 7;
    cases.push_back({"unknown format", unknown});
    cases.push_back({"not a picture", {'h', 'e', 'l', 'l', 'o'}});
    // data() of an empty vector may be null, so the decoder has to go by the size before it reads.
    cases.push_back({"empty", {}});
    for (const Case& c : cases) {
        Image img;
        EXPECT_FALSE(DecodeImage(c.bytes.data(), c.bytes.size(), &img)) << c.name;
    }
}

TEST(ImageFile, PngWrittenAndReadBack)
{
    std::string path = ::testing::TempDir() + "imagefile_roundtrip.png";
    // Pure red, green and blue make a swapped channel visible: PNG's own R, G, B, A byte order
    // left as it is would read back as 0xFF0000FF for the first pixel.
    ASSERT_TRUE(testsupport::WritePng(path, 2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu}));
    std::ifstream in(path, std::ios::binary);
    // istreambuf_iterator hands over raw bytes; a formatted istream_iterator would skip those that
    // look like white space. The empty braces are the end-of-stream iterator.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(std::memcmp(bytes.data(), "\x89PNG", 4), 0);
    Image img;
    ASSERT_TRUE(DecodeImage(bytes.data(), bytes.size(), &img));
    // Two rows of two 4-byte pixels without padding make the 16 bytes copied here.
    uint32_t px[4];
    std::memcpy(px, img.levels[0].data(), 16);
    EXPECT_EQ(px[0], 0xFFFF0000u);
    EXPECT_EQ(px[1], 0xFF00FF00u);
    EXPECT_EQ(px[2], 0xFF0000FFu);
    EXPECT_EQ(px[3], 0xFFFFFFFFu);
    std::filesystem::remove(path);
}

namespace {

struct HeaderCase {
    const char* name;
    std::vector<uint8_t> bytes;
};

// Headers claiming a picture of `w` x `h` for every kind we read, written out byte by byte and
// padded to `size` bytes.
std::vector<HeaderCase> ClaimingHeaders(uint32_t w, uint32_t h, size_t size)
{
    // Each side is split into two bytes, so claims up to 65535 can be expressed; 4097 (0x1001)
    // becomes low 0x01 and high 0x10.
    const uint8_t wl = uint8_t(w), wh = uint8_t(w >> 8), hl = uint8_t(h), hh = uint8_t(h >> 8);
    // The byte order follows each format: PNG and JPEG store the high byte first, and JPEG puts
    // height before width, while TGA and BMP store the low byte first. The PNG has a zero checksum
    // and no image data, so it can serve for header checks only.
    std::vector<HeaderCase> cases = {
        {"png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, wh, wl, 0, 0, hh, hl,
                 8, 6, 0, 0, 0, 0, 0, 0, 0}},
        {"jpg", {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 8, hh, hl, wh, wl, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1}},
        {"tga", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, wl, wh, hl, hh, 32, 8}},
        {"bmp", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, wl, wh, 0, 0, hl, hh, 0, 0, 1, 0, 24, 0,
                 0, 0, 0, 0}},
    };
    std::vector<uint8_t> dds(128, 0);
    const uint8_t dds0[] = {'D', 'D', 'S', ' ', 124, 0, 0, 0, 0x07, 0x10, 0, 0, hl, hh, 0, 0, wl, wh, 0, 0};
    std::memcpy(dds.data(), dds0, sizeof dds0);
    dds[76] = 32;
    dds[80] = 0x04;
    std::memcpy(&dds[84], "DXT1", 4);
    cases.push_back({"dds", dds});
    // Runs after the DDS was added so that it is padded too. The max keeps a header longer than
    // `size` whole.
    for (HeaderCase& c : cases) c.bytes.resize(std::max(c.bytes.size(), size), 0x10);
    return cases;
}

} // namespace

TEST(ImageHeader, TgaClaimingAHugePictureInTwentyFourBytesIsRefusedUndecoded)
{
    // Run-length grey TGA: the colour map fields hold junk, the size is 0x1010 x 0x1010.
    const std::vector<uint8_t> tga = {0x00, 0x00, 0x0b, 0xf0, 0xfe, 0x00, 0xff, 0x00, 0x10, 0x10, 0x10, 0x10,
                                      0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10};
    uint32_t w = 0, h = 0;
    // 4112 x 4112 is 16,908,544 pixels, above the default 4096 x 4096 = 16,777,216. The sizes are
    // still reported with the refusal, which the next two lines rely on.
    EXPECT_EQ(CheckImageHeader(tga.data(), tga.size(), &w, &h), ImageCheck::OverLimits);
    EXPECT_EQ(w, 4112u);
    EXPECT_EQ(h, 4112u);
    Image img;
    EXPECT_FALSE(DecodeImage(tga.data(), tga.size(), &img));
}

TEST(ImageHeader, EveryKindIsCheckedAgainstTheLimitsAndItsBytes)
{
    struct Claim {
        uint32_t w, h;
        size_t size;
        ImageCheck expected;
    };
    // 8193 x 1 has few pixels, so just the side limit can refuse it. 4097 x 4096 is 4,096 pixels
    // over the pixel limit. Both are also far too short at 200 bytes, so the rows fix the
    // precedence as well: the limits are reported before missing bytes.
    const Claim claims[] = {
        {65535, 65535, 200, ImageCheck::OverLimits},
        {8193, 1, 200, ImageCheck::OverLimits},  // one side too long
        {4097, 4096, 200, ImageCheck::OverLimits}, // sides allowed, pixels not
        {4096, 4096, 200, ImageCheck::CutShort},   // allowed, but far more than the bytes can hold
    };
    for (const Claim& claim : claims) {
        for (const HeaderCase& c : ClaimingHeaders(claim.w, claim.h, claim.size)) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(claim.w) + " x " + std::to_string(claim.h));
            uint32_t w = 0, h = 0;
            EXPECT_EQ(CheckImageHeader(c.bytes.data(), c.bytes.size(), &w, &h), claim.expected);
            EXPECT_EQ(w, claim.w);
            EXPECT_EQ(h, claim.h);
            Image img;
            EXPECT_FALSE(DecodeImage(c.bytes.data(), c.bytes.size(), &img));
        }
    }
    // A small claim whose bytes are present passes the check.
    for (const HeaderCase& c : ClaimingHeaders(2, 2, 200)) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "jpg" || std::string(c.name) == "png") continue;  // no valid body
        // The size pointers may be null when just the verdict is wanted. 200 bytes is ample here:
        // the 2 x 2 DXT1 picture, for one, needs 128 + 8.
        EXPECT_EQ(CheckImageHeader(c.bytes.data(), c.bytes.size(), nullptr, nullptr), ImageCheck::Fits);
    }
    auto png = testsupport::PngBytes(3, 2, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(CheckImageHeader(png.data(), png.size(), nullptr, nullptr), ImageCheck::Fits);
    // A picture smaller than one compressed block, stored uncompressed: 128 + 4 bytes, fewer
    // than a whole DXT1 block would take, and still complete.
    auto tiny = testsupport::DdsArgb(1, 1, {0xFF336699u});
    ASSERT_EQ(tiny.size(), 132u);
    EXPECT_EQ(CheckImageHeader(tiny.data(), tiny.size(), nullptr, nullptr), ImageCheck::Fits);
    Image decoded;
    ASSERT_TRUE(DecodeImage(tiny.data(), tiny.size(), &decoded));
    EXPECT_EQ(decoded.width, 1u);
}

TEST(ImageHeader, PixelLimitComesFromTheSettings)
{
    auto png = testsupport::PngBytes(40, 30, std::vector<uint32_t>(1200, 0xFF102030u));
    // The picture has 40 x 30 = 1200 pixels. A limit of 1199 refuses it and 1200 lets it through,
    // so the limit is inclusive and is read again on each check.
    plat::GetSettings().SetInt("image.max_pixels", 1199);
    EXPECT_EQ(CheckImageHeader(png.data(), png.size(), nullptr, nullptr), ImageCheck::OverLimits);
    Image img;
    EXPECT_FALSE(DecodeImage(png.data(), png.size(), &img));
    plat::GetSettings().SetInt("image.max_pixels", 1200);
    EXPECT_TRUE(DecodeImage(png.data(), png.size(), &img));
    // Erasing brings the default back for tests that run later. The checks above are EXPECTs,
    // which do not leave the test, so this line is reached even when one fails.
    plat::GetSettings().Erase("image.max_pixels");
    EXPECT_EQ(MaxImagePixels(), 4096u * 4096u);
}

TEST(ImageHeader, PicturesOfOurOwnWritersFitAndDecode)
{
    // Real files of every written kind pass the header check and decode to their size: the
    // least-bytes bounds never refuse an honest picture.
    const uint32_t w = 40, h = 30;
    std::vector<uint32_t> pixels(size_t(w) * h);
    // Gives neighbouring pixels unrelated colours so that the compressed kinds have real content
    // to store; pixel 1 becomes 0xFF9E3779. The flat picture further down covers the opposite
    // extreme.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    const std::pair<ImageFileType, const char*> kinds[] = {{IFT_BMP, "bmp"}, {IFT_JPG, "jpg"}, {IFT_PNG, "png"}};
    for (const auto& [type, name] : kinds) {
        SCOPED_TRACE(name);
        const std::string path = ::testing::TempDir() + "imageheader_fits." + name;
        ASSERT_TRUE(WriteImageFile(path, type, w, h, pixels.data(), w * 4));
        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        uint32_t cw = 0, ch = 0;
        EXPECT_EQ(CheckImageHeader(bytes.data(), bytes.size(), &cw, &ch), ImageCheck::Fits);
        EXPECT_EQ(cw, w);
        EXPECT_EQ(ch, h);
        Image img;
        EXPECT_TRUE(DecodeImage(bytes.data(), bytes.size(), &img));
        EXPECT_EQ(img.width, w);
        std::filesystem::remove(path);
    }
    // A run-length TGA (the writer packs runs by default) of flat colour: the densest there is.
    std::vector<uint8_t> flat(size_t(w) * h * 4, 0x80), tga;
    // The callback may be called many times with small pieces, so it appends to the vector passed
    // as context.
    ASSERT_TRUE(stbi_write_tga_to_func(
        [](void* context, void* data, int size) {
            auto* out = static_cast<std::vector<uint8_t>*>(context);
            out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &tga, int(w), int(h), 4, flat.data()));
    // Type 10 is run-length true colour. Without this the writer could have stored raw pixels and
    // the dense case would go untested.
    ASSERT_EQ(tga[2], 10);
    // One packet of 5 bytes can stand for up to 128 equal pixels, so a row of 40 shrinks from 160
    // bytes to 5. A least-bytes bound that assumed less packing would call this file cut short.
    EXPECT_EQ(CheckImageHeader(tga.data(), tga.size(), nullptr, nullptr), ImageCheck::Fits);
    Image img;
    EXPECT_TRUE(DecodeImage(tga.data(), tga.size(), &img));
}

TEST(ImageHeader, JpegHuffmanTableOfMoreThan256CodesIsRefusedUndecoded)
{
    // An honest JPEG of our writer, then the same with one more table put in front: it claims
    // 255 codes of length 1 and 2 of length 2, 257 in all, which the reader's code list cannot hold.
    const uint32_t w = 16, h = 8;
    std::vector<uint32_t> pixels(size_t(w) * h, 0xFF336699u);
    const std::string path = ::testing::TempDir() + "imageheader_huffman.jpg";
    ASSERT_TRUE(WriteImageFile(path, IFT_JPG, w, h, pixels.data(), w * 4));
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> honest((std::istreambuf_iterator<char>(in)), {});
    std::filesystem::remove(path);
    ASSERT_EQ(CheckImageHeader(honest.data(), honest.size(), nullptr, nullptr), ImageCheck::Fits);

    // Marker FF C4, segment length 0x0114, table id 0, then 16 counts, one for each code length
    // from 1 to 16.
    std::vector<uint8_t> table = {0xFF, 0xC4, 0x01, 0x14, 0x00, 255, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    table.resize(table.size() + 257, 0x00); // 2 + 17 + 257 = 0x114 bytes of segment
    // The two-byte start marker has to stay in front, so the extra table goes in right after it.
    std::vector<uint8_t> hostile(honest.begin(), honest.begin() + 2);
    hostile.insert(hostile.end(), table.begin(), table.end());
    hostile.insert(hostile.end(), honest.begin() + 2, honest.end());
    EXPECT_EQ(CheckImageHeader(hostile.data(), hostile.size(), nullptr, nullptr), ImageCheck::Unknown);
    Image img;
    EXPECT_FALSE(DecodeImage(hostile.data(), hostile.size(), &img));

    // 256 codes is the most a table may hold: 255 of length 8 and one of length 9 pass.
    table[5] = 0;
    table[6] = 0;
    // The counts start at index 5 for length 1, so index 12 holds length 8 and index 13 length 9.
    table[12] = 255;
    table[13] = 1;
    // One symbol fewer has to go with the lower count, and the length must follow: 2 + 17 + 256 =
    // 0x113.
    table.resize(table.size() - 1);
    table[3] = 0x13;
    std::vector<uint8_t> full(honest.begin(), honest.begin() + 2);
    full.insert(full.end(), table.begin(), table.end());
    full.insert(full.end(), honest.begin() + 2, honest.end());
    EXPECT_EQ(CheckImageHeader(full.data(), full.size(), nullptr, nullptr), ImageCheck::Fits);
}
