/*
 * Checks the decoders that turn a sound image into raw samples plus a wave format, and the chunked
 * buffer that gathers bytes of unknown total length. Both codecs keep one Decode contract: the
 * return value counts the bytes written, 0 means refusal, and a nonzero block size from the caller
 * fixes the size of the output.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "sound/ChunkBuffer.h"
#include "sound/OggVorbisCodec.h"
#include "sound/PcmCodec.h"
#include "support/files/AudioFixtures.h"

TEST(PcmCodecTest, HeaderThenBytes)
{
    // The header takes 18 little-endian bytes: 44 AC 00 00 is 44100 and 10 B1 02 00 is 176400. The
    // nineteenth byte, 7F, is the only sample data.
    const uint8_t in[19] = {0x01, 0x00, 0x02, 0x00, 0x44, 0xAC, 0x00, 0x00, 0x10, 0xB1, 0x02, 0x00,
                            0x04, 0x00, 0x10, 0x00, 0x00, 0x00, 0x7F};
    CPcmCodec codec;
    std::vector<uint8_t> out;
    plat::audio::WaveFormat f;
    ASSERT_EQ(codec.Decode(in, 19, out, 0, f), 1u);
    EXPECT_EQ(out, std::vector<uint8_t>{0x7F});
    EXPECT_EQ(f.formatTag, 1);
    EXPECT_EQ(f.channels, 2);
    EXPECT_EQ(f.samplesPerSec, 44100u);
    EXPECT_EQ(f.avgBytesPerSec, 176400u);
    EXPECT_EQ(f.blockAlign, 4);
    EXPECT_EQ(f.bitsPerSample, 16);
    EXPECT_EQ(codec.Decode(in, 18, out, 0, f), 0u);
    // The return value stays 1, the bytes really copied, though the output is sized to 4.
    EXPECT_EQ(codec.Decode(in, 19, out, 4, f), 1u) << "caller's block of 4";
    EXPECT_EQ(out.size(), 4u);
}

TEST(OggCodecTest, FloatConversion)
{
    // Scaling is by 32767 and cuts toward zero: 0.99999 gives 32766.67 and so 32766. Clamping acts
    // past full scale, which is how -1.5 gets -32768 while -1.0 gets -32767.
    const std::pair<float, int16_t> cases[] = {{1.0f, 32767}, {-1.0f, -32767}, {1.5f, 32767}, {-1.5f, -32768},
                                               {0.99999f, 32766}, {0.0f, 0}, {-0.00001f, 0}};
    for (auto [f, want] : cases)
        EXPECT_EQ(COggVorbisCodec::FloatToS16(f), want) << f;
}

TEST(ChunkBufferTest, ExactlyTwoChunksEndWithAnEmptyThird)
{
    CChunkBuffer b;
    EXPECT_EQ(b.FreeSpace(), 32768u);
    std::vector<uint8_t> out;
    EXPECT_EQ(b.CopyOut(out), 0u);
    // Sixteen writes of 4096 bytes fill two chunks of 32768 exactly, and the third is opened as
    // soon as the second is full.
    for (int i = 0; i < 65536 / 4096; ++i) {
        uint8_t* p = b.WritePtr();
        ASSERT_NE(p, nullptr);
        std::memset(p, i, 4096);
        b.Advance(4096);
    }
    EXPECT_EQ(b.ChunkCount(), 3u);
    EXPECT_EQ(b.UsedInLast(), 0u);
    ASSERT_EQ(b.CopyOut(out), 65536u);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[65535], 15);
    b.Advance(40000); // more than a chunk: ignored
    EXPECT_EQ(b.UsedInLast(), 0u);
    b.Free();
    EXPECT_EQ(b.WritePtr(), nullptr);
}

TEST(OggCodecTest, DecodesAStreamCloseToItsSource)
{
    auto sine = fixture::Sine16(8000, 22050, 1, 500.0, 12000.0);
    auto ogg = fixture::OggImage(sine, 22050, 1);
    COggVorbisCodec codec;
    std::vector<uint8_t> out;
    plat::audio::WaveFormat f;
    uint32_t n = codec.Decode(ogg.data(), uint32_t(ogg.size()), out, 0, f);
    ASSERT_GT(n, 8000u * 2 - 4096);
    EXPECT_EQ(out.size(), n);
    EXPECT_EQ(f.formatTag, 1);
    EXPECT_EQ(f.channels, 1);
    EXPECT_EQ(f.samplesPerSec, 22050u);
    EXPECT_EQ(f.blockAlign, 2);
    EXPECT_EQ(f.avgBytesPerSec, 44100u);
    // Byte 2000 is the low half of sample 1000. Vorbis is lossy, hence the tolerance of 1500 on an
    // amplitude of 12000.
    int16_t s = int16_t(out[2000] | out[2001] << 8);
    EXPECT_NEAR(s, sine[1000], 1500);
    // The caller's block is never passed.
    std::vector<uint8_t> fixed;
    EXPECT_EQ(codec.Decode(ogg.data(), uint32_t(ogg.size()), fixed, 100, f), 100u);
    EXPECT_EQ(fixed.size(), 100u);
}

TEST(OggCodecTest, RefusesWhatIsNotOgg)
{
    COggVorbisCodec codec;
    std::vector<uint8_t> out;
    plat::audio::WaveFormat f;
    std::vector<uint8_t> noise(5000, 0x55);
    EXPECT_EQ(codec.Decode(noise.data(), uint32_t(noise.size()), out, 0, f), 0u);
    EXPECT_EQ(codec.Decode(noise.data(), 100, out, 0, f), 0u);
    auto ogg = fixture::OggImage(fixture::Sine16(1000, 8000, 1, 100, 1000), 8000, 1);
    EXPECT_EQ(codec.Decode(ogg.data(), 200, out, 0, f), 0u) << "input ends inside the headers";
    // The three refusals share this vector, so none of them may leave partial output.
    EXPECT_TRUE(out.empty());
}
