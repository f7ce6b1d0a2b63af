/*
 * Checks the reader of sample containers, from recognising the generation of a file to decoding
 * its samples. The calls have a fixed order: attach memory or pass a path, Open, BeginOldLayout
 * for the first sample, then NextSample until it returns null. DecodeSample works on the current
 * sample and may be left out for any of them. The fixtures build the containers, and one container
 * written out by hand confirms the fixture for the older layout.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "platform/Settings.h"
#include "sound/PlmSampleReader.h"
#include "support/files/AudioFixtures.h"
#include "support/files/PlmWriter.h"

using fixture::PlmOgg;
using fixture::PlmSample;
using fixture::PlmWave;

namespace {
// Takes ints so that character literals and numbers can stand in one list; each is cut to a byte.
std::vector<uint8_t> Bytes(std::initializer_list<int> v) { return std::vector<uint8_t>(v.begin(), v.end()); }
} // namespace

TEST(PlmReader, VersionFromTagOrCaller)
{
    // A caller's version of 0 leaves the choice to the tag, whose case does not matter. Otherwise
    // the number is packed as major part above bit 16 and tenths below, so 2.5 becomes 0x20005. A
    // version between two tenths, such as 2.95, is refused, as are 1.9 and an unknown tag. The
    // flags follow from the version.
    struct Case {
        const char* tag;
        float version;
        bool opens;
        uint32_t want, flags;
    } cases[] = {
        {"REZ", 0.0f, true, 0x20009, 6},  {"rez", 0.0f, true, 0x20009, 6}, {"PLM", 0.0f, true, 0x20000, 0},
        {"WYX", 0.0f, true, 0x20004, 0},  {"PLM", 2.9f, true, 0x20009, 6},  {"PLM", 2.5f, true, 0x20005, 4},
        {"PLM", 2.6f, true, 0x20006, 5},  {"PLM", 2.8f, true, 0x20008, 6},  {"PLM", 2.95f, false, 0, 0},
        {"PLM", 1.9f, false, 0, 0},       {"XYZ", 0.0f, false, 0, 0},
    };
    for (const Case& c : cases) {
        auto file = fixture::OlderPlm(c.tag, {}, {});
        PlmSampleReader r;
        r.AttachMemory(file.data(), uint32_t(file.size()));
        ASSERT_EQ(r.Open(nullptr, c.version), c.opens) << c.tag << " " << c.version;
        if (c.opens) {
            EXPECT_EQ(r.GetVersion(), c.want);
            EXPECT_EQ(r.GetScrambleFlags(), c.flags);
        }
    }
    // This generation carries its version in the file, so 2.95, refused for PLM above, does no
    // harm here.
    auto m30 = fixture::NewestPlm(0x30001, 0, {});
    PlmSampleReader r;
    r.AttachMemory(m30.data(), uint32_t(m30.size()));
    ASSERT_TRUE(r.Open(nullptr, 2.95f)) << "M30 always decides";
    EXPECT_EQ(r.GetVersion(), 0x30001u);
    auto old = fixture::NewestPlm(0x20009, 0, {});
    r.AttachMemory(old.data(), uint32_t(old.size()));
    EXPECT_FALSE(r.Open(nullptr, 0.0f)) << "the newest generation needs version 3";
}

TEST(PlmReader, HandWrittenOlderContainer)
{
    // "PLM", one wave sample of 2 bytes named "a", no Ogg samples.
    std::vector<uint8_t> file = Bytes({'P', 'L', 'M', 0, 1, 0, 0, 0, 20, 0, 0, 0, 78, 0, 0, 0, 78, 0, 0, 0});
    // The 20 bytes before this are the file header, which is why the sample header starts at
    // offset 20. It has 56 bytes: 32 for the name, 20 for the format and 4 for the data size, here
    // 2. Both offsets of 78 are 20 + 56 + 2, the end of the wave data and, without Ogg samples, of
    // the file.
    std::vector<uint8_t> header(56, 0);
    header[0] = 'a';
    const uint8_t fmt[] = {1, 0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0, 2, 0, 16, 0, 0, 0, 0, 0, 2, 0, 0, 0};
    std::memcpy(header.data() + 32, fmt, sizeof fmt);
    file.insert(file.end(), header.begin(), header.end());
    file.push_back(0x34);
    file.push_back(0x12);
    // Ties the fixture to the bytes written by hand, so the tests that build their input with
    // OlderPlm rest on a checked layout.
    EXPECT_EQ(file, fixture::OlderPlm("PLM", {PlmWave{"a", 1, 1, 22050, 16, {0x34, 0x12}}}, {}));
    PlmSampleReader r;
    r.AttachMemory(file.data(), uint32_t(file.size()));
    ASSERT_TRUE(r.Open(nullptr, 0));
    const auto* d = r.BeginOldLayout();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->szName, "a");
    EXPECT_EQ(d->nCodec, 0x10002u);
    EXPECT_EQ(d->nDataSize, 2u);
    std::vector<uint8_t> pcm;
    plat::audio::WaveFormat f;
    ASSERT_TRUE(r.DecodeSample(pcm, f));
    EXPECT_EQ(pcm, Bytes({0x34, 0x12}));
    EXPECT_EQ(f.samplesPerSec, 22050u);
    EXPECT_EQ(f.channels, 1);
    EXPECT_EQ(r.NextSample(), nullptr);
}

TEST(PlmReader, WaveThenOggSectionsInOrder)
{
    auto ogg = fixture::OggImage(fixture::Sine16(2000, 11025, 1, 300, 8000), 11025, 1);
    std::vector<PlmWave> waves = {{"w0", 1, 1, 44100, 16, {1, 0}}, {"w1", 1, 1, 44100, 16, {2, 0, 3, 0}}, {"w2", 1, 2, 8000, 16, {}}};
    std::vector<PlmOgg> oggs = {{"o0", ogg}, {"o1", ogg}};
    auto file = fixture::OlderPlm("PLM", waves, oggs);
    // Memory and file input have to give the same walk, so the same checks run on both.
    for (bool fromFile : {false, true}) {
        PlmSampleReader r;
        std::string path = ::testing::TempDir() + "plm_sections.plm";
        if (fromFile) {
            fixture::WriteFile(path, file);
            ASSERT_TRUE(r.Open(path.c_str(), 0));
        } else {
            r.AttachMemory(file.data(), uint32_t(file.size()));
            ASSERT_TRUE(r.Open(nullptr, 0));
        }
        EXPECT_EQ(r.GetSampleCount(), 5u);
        std::vector<std::string> names;
        std::vector<uint32_t> numbers;
        for (const auto* d = r.BeginOldLayout(); d; d = r.NextSample()) {
            names.push_back(d->szName);
            numbers.push_back(d->nNumber);
            if (names.size() == 2) { // the first was skipped without decoding
                std::vector<uint8_t> pcm;
                plat::audio::WaveFormat f;
                ASSERT_TRUE(r.DecodeSample(pcm, f));
                EXPECT_EQ(pcm, Bytes({2, 0, 3, 0}));
            }
            if (names.size() == 3) {
                // The 9 shows that decoding an empty sample clears the vector instead of leaving
                // old content in it.
                std::vector<uint8_t> pcm{9};
                plat::audio::WaveFormat f;
                EXPECT_TRUE(r.DecodeSample(pcm, f)) << "empty sample";
                EXPECT_TRUE(pcm.empty());
            }
            // The fourth sample was passed over undecoded, so this also proves that the reader can
            // step across Ogg data.
            if (names.size() == 5) {
                EXPECT_EQ(d->nCodec, 0x20000u);
                EXPECT_EQ(d->nFlags, 0x80000000u);
                std::vector<uint8_t> pcm;
                plat::audio::WaveFormat f;
                ASSERT_TRUE(r.DecodeSample(pcm, f));
                EXPECT_EQ(f.samplesPerSec, 11025u);
                EXPECT_GT(pcm.size(), 2000u);
            }
        }
        EXPECT_EQ(names, (std::vector<std::string>{"w0", "w1", "w2", "o0", "o1"}));
        // Numbers count within a section and start again at 0 with the first Ogg sample.
        EXPECT_EQ(numbers, (std::vector<uint32_t>{0, 1, 2, 0, 1}));
        EXPECT_EQ(r.NextSample(), nullptr);
        std::remove(path.c_str());
    }
}

TEST(PlmReader, NewestGenerationCodecsAndScrambleForms)
{
    std::vector<uint8_t> pcm(64);
    for (size_t i = 0; i < pcm.size(); ++i)
        pcm[i] = uint8_t(i);
    // The 18-byte format header and 64 bytes of samples make 82 bytes, the size the scrambling
    // below depends on.
    auto withHeader = fixture::PcmWithHeader(1, 44100, pcm);
    auto ogg = fixture::OggImage(fixture::Sine16(3000, 44100, 2, 440, 9000), 44100, 2);

    // Scramble form 1: 16 blocks in the order of a table row; here the row for 82 % 16 = 2 puts
    // the stored blocks in reverse.
    std::string order;
    // The setting is one string of 256 numbers, 16 rows of 16. The other rows keep the blocks in
    // place, so picking a wrong row would leave the data scrambled.
    for (int row = 0; row < 16; ++row)
        for (int k = 0; k < 16; ++k)
            order += std::to_string(row == 2 ? 15 - k : k) + " ";
    plat::GetSettings().SetString("plm.blockOrder16", order);
    plat::GetSettings().SetInt("plm.wordXor", 0x01020304);
    // The reader undoes the block order first and the word XOR after it.
    std::vector<uint8_t> xored = withHeader;
    // The word is applied lowest byte first, so byte 0 is XORed with 0x04. Only whole words are
    // changed: 20 of them cover 80 bytes, and the last 2 stay as they are.
    for (size_t i = 0; i + 4 <= xored.size(); i += 4)
        for (int j = 0; j < 4; ++j)
            xored[i + j] ^= uint8_t(0x01020304 >> (8 * j));
    std::vector<uint8_t> scrambled(xored.size()); // 82 bytes: 16 blocks of 5, then 2
    ASSERT_EQ(scrambled.size(), 82u);
    // Reversing is its own inverse, so the loop that scrambles looks the same as one that
    // restores. The 2 bytes behind the 16 blocks keep their place.
    for (int k = 0; k < 16; ++k)
        std::memcpy(scrambled.data() + k * 5, xored.data() + (15 - k) * 5, 5);
    std::memcpy(scrambled.data() + 80, xored.data() + 80, 2);

    auto file = fixture::NewestPlm(0x30000, 1 | 16,
                                   {PlmSample{"pcm", 0x10001, 0, 7, 64, scrambled}, PlmSample{"empty", 0x10001, 0, 8, 0, {}},
                                    PlmSample{"bad", 0x5, 0, 9, 0, {1, 2, 3}}});
    PlmSampleReader r;
    r.AttachMemory(file.data(), uint32_t(file.size()));
    ASSERT_TRUE(r.Open(nullptr, 0));
    EXPECT_EQ(r.GetScrambleFlags(), 17u);
    const auto* d = r.BeginOldLayout();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->nNumber, 7u);
    std::vector<uint8_t> out;
    plat::audio::WaveFormat f;
    ASSERT_TRUE(r.DecodeSample(out, f));
    EXPECT_EQ(out, pcm);
    // Decoding uses up the sample's data, so a second call without NextSample fails.
    EXPECT_FALSE(r.DecodeSample(out, f)) << "already consumed";
    ASSERT_NE(r.NextSample(), nullptr);
    // An empty sample succeeds here too, whereas the unknown codec after it is an error.
    EXPECT_TRUE(r.DecodeSample(out, f));
    ASSERT_NE(r.NextSample(), nullptr);
    EXPECT_FALSE(r.DecodeSample(out, f)) << "unknown codec";
    EXPECT_EQ(r.NextSample(), nullptr);
    plat::GetSettings().Erase("plm.blockOrder16");
    plat::GetSettings().Erase("plm.wordXor");

    // A declared size of 0 sets no demand. The second sample claims 400000 bytes, but 3000 stereo
    // frames of 4 bytes decode to about 12000, so it is refused.
    auto oggFile = fixture::NewestPlm(0x30000, 0, {PlmSample{"ogg", 0x20001, 0, 1, 0, ogg}, PlmSample{"sized", 0x20000, 0, 2, 400000, ogg}});
    r.AttachMemory(oggFile.data(), uint32_t(oggFile.size()));
    ASSERT_TRUE(r.Open(nullptr, 0));
    ASSERT_NE(r.BeginOldLayout(), nullptr);
    ASSERT_TRUE(r.DecodeSample(out, f));
    EXPECT_EQ(f.channels, 2);
    EXPECT_EQ(out.size() % 4, 0u);
    ASSERT_NE(r.NextSample(), nullptr);
    EXPECT_FALSE(r.DecodeSample(out, f)) << "the decoder must fill the declared decoded size";
}

TEST(PlmReader, BadContainersAreRefusedWithoutReadingPastThem)
{
    auto file = fixture::NewestPlm(0x30000, 0, {PlmSample{"x", 0x10001, 0, 0, 0, std::vector<uint8_t>(40, 1)}});
    // Claim a data size far beyond the block.
    file[28 + 32] = 0xFF;
    file[28 + 33] = 0xFF;
    file[28 + 34] = 0xFF;
    PlmSampleReader r;
    r.AttachMemory(file.data(), uint32_t(file.size()));
    ASSERT_TRUE(r.Open(nullptr, 0));
    ASSERT_NE(r.BeginOldLayout(), nullptr);
    std::vector<uint8_t> out;
    plat::audio::WaveFormat f;
    EXPECT_FALSE(r.DecodeSample(out, f));
    EXPECT_EQ(r.NextSample(), nullptr);
    // Seven bytes end inside the version that follows the tag.
    std::vector<uint8_t> shortFile = {'M', '3', '0', 0, 0, 0, 3};
    r.AttachMemory(shortFile.data(), uint32_t(shortFile.size()));
    EXPECT_FALSE(r.Open(nullptr, 0));
    // With a path given, the file is opened and the attached memory does not stand in for it.
    EXPECT_FALSE(r.Open("/nonexistent/file.plm", 0));
    auto rez = fixture::OlderPlm("REZ", {PlmWave{"w", 1, 1, 44100, 16, {1, 2}}}, {});
    r.AttachMemory(rez.data(), uint32_t(rez.size()));
    ASSERT_TRUE(r.Open(nullptr, 0));
    ASSERT_NE(r.BeginOldLayout(), nullptr);
    // The container opens and lists its sample, so a caller learns only from DecodeSample that its
    // data cannot be had.
    EXPECT_FALSE(r.DecodeSample(out, f)) << "running-state form is not available";
}
