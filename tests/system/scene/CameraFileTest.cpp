/*
 * Checks the parsers of camera track files and camera list files against bytes written by hand and
 * by the fixture writers. The tag at the start of a track file selects the layout, and the flags
 * decide whether a track holds one key or one per step. An unknown tag is accepted and gives no
 * keys, while truncated data or counts that do not fit raise CQelException.
 */
#include <gtest/gtest.h>

#include "support/files/ByteWriter.h"
#include "support/files/SceneFiles.h"
#include "system/scene/CameraFile.h"
#include "system/base/QelException.h"

TEST(CameraFile, ReadsHandWrittenVersion2)
{
    CByteWriter w;
    // Version 2 has one flag byte, which marks the target as fixed; versions 3 and 4 have two.
    w.Fixed("CV0000000002", 12).U32(1000).U8(1).U32(2);
    // Eye and target keys take four floats, up keys three. The 99 fills the fourth place: a reader
    // stepping by three floats would find 99 in eye[1][0] instead of 4.
    w.F32(1).F32(2).F32(3).F32(99).F32(4).F32(5).F32(6).F32(99); // eye keys
    w.F32(0).F32(1).F32(0).F32(0).F32(1).F32(0);                 // up keys
    w.F32(7).F32(8).F32(9).F32(99);                               // one target key
    CCameraFile cam;
    cam.Parse(w.bytes.data(), w.bytes.size());
    EXPECT_EQ(cam.version, 2);
    EXPECT_EQ(cam.duration, 1000u);
    EXPECT_FALSE(cam.fixedEye);
    EXPECT_TRUE(cam.fixedTarget);
    EXPECT_FALSE(cam.isStatic);
    EXPECT_EQ(cam.keyCount, 2u);
    ASSERT_EQ(cam.eye.size(), 2u);
    EXPECT_EQ(cam.eye[1][0], 4.0f);
    ASSERT_EQ(cam.up.size(), 2u);
    ASSERT_EQ(cam.target.size(), 1u);
    EXPECT_EQ(cam.target[0][2], 9.0f);
}

TEST(CameraFile, VersionsThreeAndFourStoreFixedKeysOnce)
{
    const struct {
        int version;
        bool fixedEye, fixedTarget;
        // A fixed eye alone still leaves five up keys; with both flags set there is a single up
        // key.
        size_t eyes, ups, targets;
    } cases[] = {{3, false, false, 5, 5, 5}, {3, true, false, 1, 5, 5}, {4, false, true, 5, 5, 1},
                 {4, true, true, 1, 1, 1}};
    for (const auto& c : cases) {
        CCameraFile src;
        src.version = c.version;
        src.duration = 500;
        src.fixedEye = c.fixedEye;
        src.fixedTarget = c.fixedTarget;
        src.keyCount = 5;
        src.eye.assign(c.eyes, {1, 2, 3, 0});
        src.up.assign(c.ups, {0, 1, 0});
        src.target.assign(c.targets, {4, 5, 6, 0});
        std::vector<uint8_t> bytes = fixture::WriteCdt(src);
        // Tag, duration, two flags and key count make 22 bytes. With a fixed eye only, the file
        // has 22 + 16 + 60 + 80 = 178 bytes.
        EXPECT_EQ(bytes.size(), 12 + 4 + 2 + 4 + 16 * c.eyes + 12 * c.ups + 16 * c.targets);
        CCameraFile cam;
        cam.Parse(bytes.data(), bytes.size());
        EXPECT_EQ(cam.version, c.version);
        EXPECT_EQ(cam.isStatic, c.fixedEye && c.fixedTarget);
        EXPECT_EQ(cam.eye.size(), c.eyes);
        EXPECT_EQ(cam.up.size(), c.ups);
        EXPECT_EQ(cam.target.size(), c.targets);
        EXPECT_EQ(cam.target[0][1], 5.0f);
    }
}

TEST(CameraFile, UnknownTagGivesNoKeysAndDamageRaises)
{
    CByteWriter w;
    w.Fixed("CV0000000005", 12).U32(1).U8(0).U32(1);
    CCameraFile cam;
    cam.Parse(w.bytes.data(), w.bytes.size());
    EXPECT_EQ(cam.version, 0);
    EXPECT_EQ(cam.keyCount, 0u);

    CCameraFile src;
    src.version = 3;
    src.keyCount = 4;
    src.eye.assign(4, {});
    src.up.assign(4, {});
    src.target.assign(4, {});
    std::vector<uint8_t> bytes = fixture::WriteCdt(src);
    EXPECT_THROW(cam.Parse(bytes.data(), bytes.size() - 1), CQelException);
    // The key count starts at 12 + 4 + 2 = 18, low byte first, so 4 becomes 0x100000FF.
    bytes[18] = 0xFF; // key count far beyond the file
    bytes[21] = 0x10;
    EXPECT_THROW(cam.Parse(bytes.data(), bytes.size()), CQelException);
}

TEST(CameraFile, ListFile)
{
    std::vector<uint8_t> bytes = fixture::WriteCameraList({"a.cdt:x:0", "b.cdt:y:1"});
    EXPECT_EQ(bytes, (std::vector<uint8_t>{2, 0, 0, 0, 'a', '.', 'c', 'd', 't', ':', 'x', ':', '0', 0, 'b', '.', 'c',
                                           'd', 't', ':', 'y', ':', '1', 0}));
    CCameraListFile list;
    list.Parse(bytes.data(), bytes.size());
    EXPECT_EQ(list.specs, (std::vector<std::string>{"a.cdt:x:0", "b.cdt:y:1"}));
    // One byte less removes the zero that ends the last string.
    EXPECT_THROW(list.Parse(bytes.data(), bytes.size() - 1), CQelException);
    // The count now promises nine strings where two follow.
    bytes[0] = 9;
    EXPECT_THROW(list.Parse(bytes.data(), bytes.size()), CQelException);
}
