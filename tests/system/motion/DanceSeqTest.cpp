/*
 * Checks the reader of dance sequence files, mostly on byte buffers built in the tests. A load
 * reads an eight-byte tag that gives the version, then the header, then segments with their steps.
 * An unknown tag or an absent file makes the load return false, whereas data that breaks off after
 * a valid tag raises CQelException and leaves the sequence without segments.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/files/ByteWriter.h"
#include "support/files/SceneFiles.h"
#include "system/motion/DanceSeq.h"
#include "system/files/Package.h"
#include "system/base/QelException.h"

TEST(DanceSeq, ReadsHandWrittenVersion3Step)
{
    CByteWriter w;
    w.Fixed("PAS00003", 8).U32(77).Fixed("song", 260).U32(1);
    w.U32(4).U32(96).U32(1);
    // The name sits in a fixed 260-byte field, and the spaces around it are dropped on reading.
    w.Fixed("  dance01.mot ", 260).U32(2).U32(3).F32(1.5f);
    w.F32(1).F32(2).F32(3).U32(9).U32(0);
    w.F32(4).F32(5).F32(6).U8(1);
    CDanceSeq seq;
    ASSERT_TRUE(seq.LoadFromMemory(w.bytes.data(), w.bytes.size()));
    EXPECT_EQ(seq.GetHeaderValue(), 77u);
    ASSERT_EQ(seq.GetSegmentCount(), 1u);
    EXPECT_EQ(seq.GetSegmentLength(0), 96u);
    const CDanceSeq::SStep& s = *seq.GetSegment(0)->steps[0];
    EXPECT_EQ(s.motionName, "dance01.mot");
    EXPECT_EQ(s.value1, 2u);
    EXPECT_EQ(s.value2, 3u);
    EXPECT_EQ(s.duration, 1.5f);
    EXPECT_EQ(s.vectorA[2], 3.0f);
    EXPECT_EQ(s.extra, 9u);
    EXPECT_EQ(s.vectorB[1], 5.0f);
    EXPECT_EQ(s.flag, 1);
}

TEST(DanceSeq, EachVersionHasItsStepSize)
{
    // Each version extends the step before it: 272 bytes are the 260-byte name plus three 4-byte
    // values, version 1 adds 20 bytes, version 2 a 12-byte vector and version 3 the one-byte flag.
    const struct {
        int version;
        size_t stepSize;
        bool hasA, hasB, hasFlag;
    } cases[] = {{0, 272, false, false, false}, {1, 292, true, false, false}, {2, 304, true, true, false},
                 {3, 305, true, true, true}};
    for (const auto& c : cases) {
        fixture::DpsStep step{"m_walk", 1, 2, 0.5f, {1, 2, 3}, 4, {5, 6, 7}, 1};
        std::vector<fixture::DpsSegment> segs = {{1, 10, {step, step}}, {2, 20, {step}}};
        std::vector<uint8_t> one = fixture::WriteDps(c.version, 5, {{1, 10, {step}}});
        std::vector<uint8_t> two = fixture::WriteDps(c.version, 5, {{1, 10, {step, step}}});
        // The two buffers differ by one step only, so the headers cancel out and the difference is
        // the step size.
        EXPECT_EQ(two.size() - one.size(), c.stepSize) << c.version;
        std::vector<uint8_t> bytes = fixture::WriteDps(c.version, 5, segs);
        CDanceSeq seq;
        ASSERT_TRUE(seq.LoadFromMemory(bytes.data(), bytes.size()));
        ASSERT_EQ(seq.GetSegmentCount(), 2u);
        // Version 0 has no header value to read, so the result is 0 even though 5 was passed to
        // WriteDps.
        EXPECT_EQ(seq.GetHeaderValue(), c.version ? 5u : 0u);
        EXPECT_FLOAT_EQ(seq.GetSegmentDuration(0), 1.0f);
        EXPECT_EQ(seq.GetSegmentLength(1), 20u);
        const CDanceSeq::SStep& s = *seq.GetSegment(0)->steps[1];
        EXPECT_EQ(s.vectorA[0], c.hasA ? 1.0f : 0.0f);
        EXPECT_EQ(s.extra, c.hasA ? 4u : 0u);
        EXPECT_EQ(s.vectorB[2], c.hasB ? 7.0f : 0.0f);
        EXPECT_EQ(s.flag, c.hasFlag ? 1 : 0);
    }
}

TEST(DanceSeq, PastTheEndAndUnknownTags)
{
    CDanceSeq seq;
    EXPECT_EQ(seq.GetSegment(0), nullptr);
    EXPECT_EQ(seq.GetSegmentDuration(3), 0.0f);
    EXPECT_EQ(seq.GetSegmentLength(3), 0u);
    std::vector<uint8_t> bytes = fixture::WriteDps(2, 0, {});
    bytes[7] = '9';
    EXPECT_FALSE(seq.LoadFromMemory(bytes.data(), bytes.size()));
    // Three bytes cannot hold the tag; this counts as an unknown tag and does not throw.
    EXPECT_FALSE(seq.LoadFromMemory(bytes.data(), 3));
}

TEST(DanceSeq, DamagedFileRaisesAndLeavesItEmpty)
{
    fixture::DpsStep step{"a", 1, 2, 0.5f};
    std::vector<uint8_t> bytes = fixture::WriteDps(3, 0, {{1, 10, {step, step}}});
    CDanceSeq seq;
    EXPECT_THROW(seq.LoadFromMemory(bytes.data(), bytes.size() - 1), CQelException);
    EXPECT_EQ(seq.GetSegmentCount(), 0u);
    bytes[8 + 4 + 260] = 0xFF; // segment count
    // With the high byte set too, the little-endian count 1 becomes 0xFF0000FF, far more segments
    // than the buffer holds.
    bytes[8 + 4 + 260 + 3] = 0xFF;
    EXPECT_THROW(seq.LoadFromMemory(bytes.data(), bytes.size()), CQelException);
}

TEST(DanceSeq, MotionPackageByCaseSensitivePrefix)
{
    // A lowercase w_ or m_ at the start selects VZMotion; names too short for the prefix fall to
    // motion.bin.
    const std::pair<const char*, const char*> cases[] = {
        {"w_step", "Datas\\VZMotion.bin"}, {"m_step", "Datas\\VZMotion.bin"}, {"wx_step", "Datas\\motion.bin"},
        {"W_step", "Datas\\motion.bin"},   {"w", "Datas\\motion.bin"},         {"", "Datas\\motion.bin"}};
    for (const auto& [name, package] : cases)
        EXPECT_STREQ(CDanceSeq::MotionPackage(name), package) << name;
}

TEST(DanceSeq, LoadsFromTheCurrentPackageAndMissingFileFails)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::path(::testing::TempDir()) / ("dps_pkg_" + std::to_string(::getpid()));
    fs::create_directories(dir / "Datas");
    fixture::DpsStep step{"a", 1, 2, 0.25f};
    std::vector<uint8_t> bytes = fixture::WriteDps(1, 3, {{1, 10, {step}}});
    std::ofstream(dir / "Datas" / "song.dps", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                                     std::streamsize(bytes.size()));
    // The package path without .bin names the folder that holds the loose file.
    SetCurrentPackage((dir.string() + "/Datas.bin").c_str());
    CDanceSeq seq;
    EXPECT_TRUE(seq.LoadFromFile("song.dps"));
    EXPECT_EQ(seq.GetSegmentCount(), 1u);
    EXPECT_FALSE(seq.LoadFromFile("missing.dps"));
    // The failed load also clears the segment read before it.
    EXPECT_EQ(seq.GetSegmentCount(), 0u);
    // The current package outlives the sequence, so it is reset before the folder it points into
    // is deleted.
    ResetCurrentPackage();
    fs::remove_all(dir);
}
