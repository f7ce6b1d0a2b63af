// Effect files, the list files and the effect file table.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "support/files/ArchiveWriter.h"
#include "support/files/EftWriter.h"
#include "support/TempFolder.h"
#include "system/files/ArcFile.h"
#include "system/effect/EffectFileTable.h"
#include "system/effect/EffectMgr.h"
#include "system/effect/EftFile.h"
#include "system/files/Package.h"

using plat::math::Vector3;

namespace {
// Puts four bytes together with the lowest first, whatever the host's byte order. at() throws when
// an offset lies past the end, so a short image fails the test and is not read beyond its size.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at)
{
    return uint32_t(b.at(at)) | uint32_t(b.at(at + 1)) << 8 | uint32_t(b.at(at + 2)) << 16 |
           uint32_t(b.at(at + 3)) << 24;
}

// Copies the bits unchanged into a float; a conversion would turn them into a different number.
float LeFloat(const std::vector<uint8_t>& b, size_t at)
{
    const uint32_t v = Le32(b, at);
    float f;
    std::memcpy(&f, &v, 4);
    return f;
}

std::unique_ptr<EftTemplate> NewTemplate()
{
    auto t = std::make_unique<EftTemplate>();
    // Clears the whole object, padding included, because templates are later compared byte by byte
    // with memcmp.
    std::memset(static_cast<void*>(t.get()), 0, sizeof(EftTemplate));
    return t;
}

// A template with a value in many fields, each in range.
std::unique_ptr<EftTemplate> SampleTemplate()
{
    auto t = NewTemplate();
    CEftEmitter& e0 = t->elements[0];
    // The two flags together are the 0x20008 that the writer test expects.
    e0.flags = EFT_MESH | EFT_RING;
    e0.blendKind = 1;
    e0.meshIndex = 12;
    e0.meshFrame = 2.5f;
    e0.spawnCount = 3;
    e0.life = -20;
    e0.size = {1.5f, 2.5f, 3.5f};
    e0.diffuse = 0xFF102030;
    e0.inheritRotation = {4, 5, 6};
    e0.frameCount = 2;
    e0.frameTexture[1] = 330;
    e0.frameRect[1] = {0.25f, 0.5f, 0.75f, 1.0f};
    e0.curves[3].keyCount = 2;
    e0.curves[3].keys[1] = {480.0f, 231.0f};
    e0.curves[3].maximum = 9.0f;
    e0.lifeVariation = 4;
    e0.gravityBase = 0.125f;
    e0.ringSegments = 12;
    e0.timeScaleFlag = 1;
    e0.reserved2236 = 77;
    CEftEmitter& e1 = t->elements[1];
    e1.spawnCount = 7;
    e1.trigger = 3;
    e1.triggerAge = 3.0f;
    // Element 31 is the last one, so an error in the element size adds up and shows here.
    t->elements[31].homingMode = 2;
    t->header.rootCount = 1;
    t->header.rootElement[0] = 0;
    t->header.rootDelay[0] = 5;
    // The links form a chain: element 0 leads to 1, and 1 leads to 31.
    t->header.linkCount = 2;
    t->header.linkParent[0] = 0;
    t->header.linkChild[0] = 1;
    t->header.linkParent[1] = 1;
    t->header.linkChild[1] = 31;
    return t;
}

TEST(EftFileTest, WriterPutsFieldsAtTheirFileOffsets)
{
    auto t = SampleTemplate();
    EftFileSpec spec;
    spec.textureNames = {"a", "b"};
    spec.previewPosition = {1, 2, 3};
    spec.previewScale = {2, 2, 2};
    const std::vector<uint8_t> b = EftWriter::Image(*t, spec);
    // Each texture name takes a fixed 260 bytes. The last 36 bytes are the preview position,
    // rotation and scale, three floats each.
    ASSERT_EQ(b.size(), 105376u + 2 * 260 + 36);
    EXPECT_EQ(Le32(b, 0), 3u);
    // The elements start at 32772 and take 2248 bytes each, so 32 of them end at 104708, where the
    // header begins.
    const size_t e0 = 32772, e1 = 32772 + 2248, e31 = 32772 + 31 * 2248;
    EXPECT_EQ(Le32(b, e0 + 4), 0x20008u);
    EXPECT_EQ(Le32(b, e0 + 8), 1u);
    EXPECT_FLOAT_EQ(LeFloat(b, e0 + 20), 2.5f);
    EXPECT_EQ(Le32(b, e0 + 24), 12u);
    EXPECT_EQ(Le32(b, e0 + 44), 0u); // vertex array: run time
    EXPECT_EQ(Le32(b, e0 + 48), 3u);
    EXPECT_EQ(Le32(b, e0 + 56), uint32_t(-20));
    EXPECT_FLOAT_EQ(LeFloat(b, e0 + 132), 2.5f);
    EXPECT_EQ(Le32(b, e0 + 208), 0xFF102030u);
    EXPECT_FLOAT_EQ(LeFloat(b, e0 + 248), 6.0f);
    EXPECT_EQ(Le32(b, e0 + 276), 2u);
    EXPECT_EQ(Le32(b, e0 + 284 + 4), 330u);
    EXPECT_FLOAT_EQ(LeFloat(b, e0 + 348 + 16 + 4), 0.5f);
    // A curve takes 76 bytes: the key count, then keys of 8 bytes from offset 4, then the maximum
    // at 72. Key 1 therefore starts at 12.
    EXPECT_EQ(Le32(b, e0 + 684 + 3 * 76), 2u);
    EXPECT_FLOAT_EQ(LeFloat(b, e0 + 684 + 3 * 76 + 12), 480.0f);
    EXPECT_FLOAT_EQ(LeFloat(b, e0 + 684 + 3 * 76 + 72), 9.0f);
    EXPECT_EQ(Le32(b, e0 + 1976), 4u);
    EXPECT_FLOAT_EQ(LeFloat(b, e0 + 2156), 0.125f);
    EXPECT_EQ(Le32(b, e0 + 2172), 12u);
    EXPECT_EQ(Le32(b, e0 + 2232), 1u);
    EXPECT_EQ(Le32(b, e0 + 2236), 77u);
    EXPECT_EQ(Le32(b, e1 + 48), 7u);
    EXPECT_EQ(Le32(b, e1 + 216), 3u);
    EXPECT_FLOAT_EQ(LeFloat(b, e1 + 236), 3.0f);
    EXPECT_EQ(Le32(b, e31 + 2108), 2u);
    EXPECT_EQ(Le32(b, 104708), 1u);
    // The header's arrays have 32 entries of 4 bytes each: 4 + 32 x 4 = 132 for the delays, and
    // likewise 264 + 128 = 392 for the link children.
    EXPECT_EQ(Le32(b, 104708 + 132), 5u);
    EXPECT_EQ(Le32(b, 104708 + 260), 2u);
    EXPECT_EQ(Le32(b, 104708 + 392 + 4), 31u);
    EXPECT_EQ(Le32(b, 105372), 2u);
    EXPECT_EQ(b[105376 + 260], 'b');
    EXPECT_FLOAT_EQ(LeFloat(b, 105376 + 520 + 8), 3.0f);
    EXPECT_FLOAT_EQ(LeFloat(b, 105376 + 520 + 24), 2.0f);

    // Version 2 ends after the names, without the 36 bytes of the preview transform.
    spec.version = 2;
    EXPECT_EQ(EftWriter::Image(*t, spec).size(), 105376u + 2 * 260);
}

TEST(EftFileTest, ReaderRestoresWhatTheWriterWrote)
{
    auto t = SampleTemplate();
    EftFileSpec spec;
    spec.previewRotation = {0, 90, 0};
    const std::vector<uint8_t> b = EftWriter::Image(*t, spec);
    auto back = NewTemplate();
    EftFileExtras extras;
    ReadEftImage(b.data(), b.size(), "sample.eft", *back, extras);
    // This works only because both templates were cleared first and the sample's values are all in
    // range, so the reader has nothing to correct.
    EXPECT_EQ(std::memcmp(back.get(), t.get(), sizeof(EftTemplate)), 0);
    EXPECT_EQ(extras.version, 3);
    EXPECT_TRUE(extras.hasNameCount);
    // The count is in the file even when there are no names; hasNameCount tells a stored 0 from a
    // count that was not reached.
    EXPECT_EQ(extras.textureNameCount, 0);
    EXPECT_EQ(extras.previewRotation, (Vector3{0, 90, 0}));
}

TEST(EftFileTest, ShortFileLeavesTheRestAsItWas)
{
    auto t = SampleTemplate();
    const std::vector<uint8_t> full = EftWriter::Image(*t, EftFileSpec{});
    // Cuts the image 100 bytes into element 1.
    const std::vector<uint8_t> cut(full.begin(), full.begin() + 32772 + 2248 + 100);
    auto target = NewTemplate();
    // The target starts with values of its own, so that a field left alone can be told from one
    // set to zero.
    target->elements[1].trigger = 2;
    target->elements[5].spawnCount = 9;
    target->header.rootCount = 3;
    target->header.rootElement[2] = 4;
    EftFileExtras extras;
    ReadEftImage(cut.data(), cut.size(), "short.eft", *target, extras);
    EXPECT_EQ(target->elements[0].spawnCount, 3);
    EXPECT_EQ(target->elements[1].spawnCount, 7); // offset 48 lies inside the cut
    EXPECT_EQ(target->elements[1].trigger, 2);    // offset 216 does not
    EXPECT_EQ(target->elements[5].spawnCount, 9);
    EXPECT_EQ(target->header.rootCount, 3);
    EXPECT_FALSE(extras.hasNameCount);
    // Without a stored transform the scale is 1, not 0.
    EXPECT_EQ(extras.previewScale, (Vector3{1, 1, 1}));
}

TEST(EftFileTest, OutOfRangeCountsAndIndicesAreBounded)
{
    auto t = NewTemplate();
    t->header.rootCount = 40;
    for (int k = 0; k < 32; ++k)
        t->header.rootElement[k] = k;
    t->header.rootElement[1] = 33;
    t->header.rootDelay[2] = 8;
    t->header.linkCount = 3;
    t->header.linkParent[0] = 0;
    t->header.linkChild[0] = -1;
    t->header.linkParent[1] = 2;
    t->header.linkChild[1] = 3;
    t->header.linkParent[2] = 32;
    t->header.linkChild[2] = 1;
    CEftEmitter& e = t->elements[4];
    e.flags = EFT_MESH;
    e.meshIndex = 250;
    e.frameCount = 20;
    e.currentFrame = 17;
    e.frameTexture[0] = 331;
    e.frameTexture[1] = -2;
    e.frameTexture[2] = 5;
    e.ringSegments = 5000;
    e.childCount = 9;
    t->elements[5].meshIndex = 900; // not a mesh element: the index is never used

    const std::vector<uint8_t> b = EftWriter::Image(*t, EftFileSpec{});
    auto back = NewTemplate();
    EftFileExtras extras;
    ReadEftImage(b.data(), b.size(), "bad.eft", *back, extras);
    const EftHeader& h = back->header;
    // 40 roots are first held to the 32 places there are, then the one naming element 33 is
    // dropped. The later ones move up with their delays, so element 2 and its delay of 8 are now
    // at index 1.
    EXPECT_EQ(h.rootCount, 31);
    EXPECT_EQ(h.rootElement[1], 2);
    EXPECT_EQ(h.rootDelay[1], 8);
    // Links 0 and 2 name elements outside 0 to 31 and go; the middle one moves to the front.
    EXPECT_EQ(h.linkCount, 1);
    EXPECT_EQ(h.linkParent[0], 2);
    EXPECT_EQ(h.linkChild[0], 3);
    const CEftEmitter& r = back->elements[4];
    // A mesh or texture index out of range becomes -1, while the frame count, current frame and
    // ring segments are held to their limits. Texture 330 in the sample template passes unchanged,
    // but 331 does not.
    EXPECT_EQ(r.meshIndex, -1);
    EXPECT_EQ(r.frameCount, 16);
    EXPECT_EQ(r.currentFrame, 15);
    EXPECT_EQ(r.frameTexture[0], -1);
    EXPECT_EQ(r.frameTexture[1], -1);
    EXPECT_EQ(r.frameTexture[2], 5);
    EXPECT_EQ(r.ringSegments, 1024);
    EXPECT_EQ(r.childCount, 0);
    // The mesh index is checked only on elements with the mesh flag.
    EXPECT_EQ(back->elements[5].meshIndex, 900);
}

TEST(EftFileTest, PreviewTransformByVersion)
{
    auto t = NewTemplate();
    EftFileSpec spec;
    spec.textureNames = {"x"};
    spec.previewPosition = {7, 8, 9};
    spec.previewRotation = {10, 20, 30};
    spec.previewScale = {3, 3, 3};
    std::vector<uint8_t> b = EftWriter::Image(*t, spec);
    EftFileExtras extras;
    ReadEftImage(b.data(), b.size(), "v3.eft", *t, extras);
    EXPECT_EQ(extras.previewPosition, (Vector3{7, 8, 9}));
    EXPECT_EQ(extras.previewRotation, (Vector3{10, 20, 30}));
    EXPECT_EQ(extras.previewScale, (Vector3{3, 3, 3}));
    EXPECT_EQ(extras.textureNameCount, 1);

    spec.version = 2;
    b = EftWriter::Image(*t, spec);
    ReadEftImage(b.data(), b.size(), "v2.eft", *t, extras);
    // The same extras object still held the version 3 values, so the reader has to reset the
    // transform itself.
    EXPECT_EQ(extras.previewPosition, (Vector3{0, 0, 0}));
    EXPECT_EQ(extras.previewScale, (Vector3{1, 1, 1}));

    // A name count that runs past the end leaves the identity transform.
    spec.version = 3;
    b = EftWriter::Image(*t, spec);
    // This is the highest byte of the count, which turns 1 into 0x7F000001 names, far more than
    // the file can hold.
    b[105372 + 3] = 0x7F;
    ReadEftImage(b.data(), b.size(), "huge.eft", *t, extras);
    EXPECT_EQ(extras.previewPosition, (Vector3{0, 0, 0}));
    // Negative: no names, so the transform is read right after the count (here: the name's bytes).
    b[105372 + 3] = 0xFF;
    ReadEftImage(b.data(), b.size(), "negative.eft", *t, extras);
    uint32_t bits;
    std::memcpy(&bits, &extras.previewPosition.x, 4);
    // The name is an x followed by zero bytes, so its first four bytes read as the number of that
    // letter.
    EXPECT_EQ(bits, uint32_t('x'));
}

TEST(EftFileTest, ListLinesGiveTheirSecondField)
{
    // The text mixes line ends, a leading tab, a blank line and a last line without an end.
    const std::string text = "0 first 0\r\n   \r\n\t1 second\r\n2\r\n3 third x y z\n4\tfourth\t4";
    // Blank lines vanish, but the line holding only 2 keeps its place with an empty name.
    EXPECT_EQ(ScanEftList(text), (std::vector<std::string>{"first", "second", "", "third", "fourth"}));
    EXPECT_TRUE(ScanEftList("").empty());
    EXPECT_TRUE(ScanEftList("\n\n \r\n").empty());
}

TEST(EftFileTest, FileTableRows)
{
    int used = 0;
    bool has440 = false, has804 = false;
    for (const EftFileRow& row : kEffectFileTable) {
        // An unused row is known by its empty name, not by id 0, since row 0 uses that id.
        if (row.name[0] == '\0')
            continue;
        ++used;
        has440 |= row.id == 440;
        has804 |= row.id == 804;
    }
    EXPECT_EQ(used, 835);
    EXPECT_FALSE(has440);
    EXPECT_FALSE(has804);
    struct Case {
        int row;
        int id;
        const char* name;
    };
    // Row and id drift apart: 440 is not used, so row 440 has id 441, and after the second gap at
    // 804 the difference is two, as in row 834 with id 836.
    const Case cases[] = {
        {0, 0, "yuanpan.eft"},          {1, 1, "light2.eft"},           {439, 439, "maozi.eft"},
        {440, 441, "jingpinfuzhuang001.eft"}, {802, 803, "201504js1.eft"}, {803, 805, "201504sb1.eft"},
        {834, 836, "201505sc5.eft"},    {835, 0, ""},                   {836, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kEffectFileTable[c.row].id, c.id) << c.row;
        EXPECT_STREQ(kEffectFileTable[c.row].name, c.name) << c.row;
    }
}
} // namespace
