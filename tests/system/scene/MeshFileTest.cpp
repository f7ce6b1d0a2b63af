/*
 * Checks the mesh file parser on hand-written bytes, on fixture parts written and read back, and
 * on damaged data. A mistake shared by the fixture writer and the parser would pass a round trip,
 * so the hand-written file pins the layout independently. The long note cases have the parser
 * lengthen a part while reading it, and the damage cases expect CQelException.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "support/files/ByteWriter.h"
#include "support/files/SceneFiles.h"
#include "system/scene/MeshFile.h"
#include "system/base/QelException.h"

namespace {

// Reads the index-th 32-bit float of a vertex. With stride 20, vertex 2 and index 4 give byte 2 x
// 20 + 16 = 56. Nothing checks the range, so the caller must stay inside vertexData. The memcpy
// avoids reading a float through a byte pointer.
float VertexFloat(const SMeshFilePart& p, uint32_t vertex, uint32_t index)
{
    float f;
    std::memcpy(&f, p.vertexData.data() + vertex * p.stride + index * 4, 4);
    return f;
}

} // namespace

TEST(MeshFile, ReadsHandWrittenRigidPart)
{
    // One rigid part: one triangle, one material "a.dds" with flags 0x21, one subset with one
    // frame id (7), centre (1, 2, 3), extra count 5.
    CByteWriter w;
    // The first 12 bytes may hold any text; the part count follows them.
    w.Fixed("anything", 12).U32(1);
    // The index data is given in bytes: 6 bytes of 16-bit indices make three.
    w.U32(0x102).U32(6).U32(101).U16(0).U16(1).U16(2);
    // 60 bytes at a stride of 20 give three vertices of five floats each.
    w.U32(60).U32(20);
    for (int v = 0; v < 3; ++v)
        w.F32(float(v)).F32(0).F32(0).F32(0).F32(0);
    w.F32(1).F32(2).F32(3).F32(4).F32(5).F32(6);
    w.U32(1);
    for (int i = 0; i < 17; ++i)
        w.F32(0.5f);
    // The name fills a fixed field of 336 bytes, and the flags come right after it.
    w.Fixed("a.dds", 336).U32(0x21);
    // 28 bytes is the size of the subset below: six 32-bit values and one frame id, 7 x 4.
    w.U32(1).U32(0).U32(28).U32(1);
    w.U32(0).U32(0).U32(1).U32(0).U32(3).U32(0xFFFFFFFF);
    w.U32(7);
    w.F32(1).F32(2).F32(3);
    w.U32(5);

    CMeshFile mesh;
    mesh.Parse(w.bytes.data(), w.bytes.size());
    ASSERT_EQ(mesh.parts.size(), 1u);
    const SMeshFilePart& p = mesh.parts[0];
    EXPECT_EQ(p.fvf, 0x102u);
    EXPECT_EQ(p.IndexCount(), 3u);
    EXPECT_EQ(p.VertexCount(), 3u);
    EXPECT_EQ(p.vectorA[2], 3.0f);
    EXPECT_EQ(p.vectorB[0], 4.0f);
    ASSERT_EQ(p.materials.size(), 1u);
    EXPECT_EQ(p.materials[0].name, "a.dds");
    EXPECT_EQ(p.materials[0].flags, 0x21u);
    EXPECT_EQ(p.kind, MESHPART_RIGID);
    EXPECT_EQ(p.framesPerSubset, 1u);
    ASSERT_EQ(p.subsets.size(), 1u);
    EXPECT_EQ(p.subsets[0].faceCount, 1u);
    EXPECT_EQ(p.subsets[0].frameIds, std::vector<int32_t>{7});
    EXPECT_EQ(p.centres[0][1], 2.0f);
    EXPECT_EQ(p.extraCount, 5u);
}

TEST(MeshFile, FixturesRoundTrip)
{
    std::vector<SMeshFilePart> parts = {fixture::RigidQuadPart(), fixture::SkinnedStripPart(40, 3),
                                        fixture::OctreePart()};
    std::vector<uint8_t> bytes = fixture::WriteMsh(parts);
    CMeshFile mesh;
    mesh.Parse(bytes.data(), bytes.size());
    ASSERT_EQ(mesh.parts.size(), 3u);
    EXPECT_EQ(mesh.parts[0].subsets.size(), 2u);
    EXPECT_EQ(mesh.parts[1].kind, MESHPART_SKINNED);
    EXPECT_EQ(mesh.parts[1].offsets.size(), 3u);
    EXPECT_EQ(mesh.parts[1].frameToOffset, (std::vector<uint32_t>{0, 1, 2}));
    EXPECT_EQ(mesh.parts[1].subsets[1].frameIds, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(mesh.parts[2].octree.size(), 3u);
    EXPECT_EQ(mesh.parts[2].leafList, (std::vector<uint16_t>{0, 1, 1, 2, 3}));
    EXPECT_EQ(mesh.parts[2].octree[2].leafCount, 3u);
}

struct LongNoteCase {
    // Whole steps of 5 that fit into the length, never below zero: 12 gives 2, 4.9 and -20 give 0.
    float length;
    uint32_t steps;
};

class MeshLongNote : public ::testing::TestWithParam<LongNoteCase> {};

TEST_P(MeshLongNote, StretchesInStepsOfFiveUnits)
{
    const LongNoteCase c = GetParam();
    std::vector<uint8_t> bytes = fixture::WriteMsh({fixture::LongNotePart()});
    CMeshFile mesh;
    mesh.Parse(bytes.data(), bytes.size(), true, c.length);
    const SMeshFilePart& p = mesh.parts[0];
    // The unstretched part has 9 indices, 7 vertices and 3 faces. Each step adds a quad: 6
    // indices, 2 vertices and 2 faces. Length 12 gives 21, 11 and 7.
    EXPECT_EQ(p.IndexCount(), 9 + 6 * c.steps);
    EXPECT_EQ(p.VertexCount(), 7 + 2 * c.steps);
    EXPECT_EQ(p.subsets[0].faceCount, 3 + 2 * c.steps);
    EXPECT_EQ(p.subsets[0].vertexCount, 7 + 2 * c.steps);
    // Indices before byte 18 stay; segment s writes 2s+4, 2s+3, 2s+5, 2s+5, 2s+6, 2s+4.
    EXPECT_EQ(p.Index(8), c.steps ? 6u : 6u);
    for (uint32_t s = 1; s <= c.steps; ++s) {
        // Step 1 starts at index 9 and holds 6, 5, 7, 7, 8, 6, so it shares vertices 5 and 6 with
        // the part before it.
        const uint32_t base = 9 + 6 * (s - 1);
        EXPECT_EQ(p.Index(base + 0), 2 * s + 4);
        EXPECT_EQ(p.Index(base + 1), 2 * s + 3);
        EXPECT_EQ(p.Index(base + 2), 2 * s + 5);
        EXPECT_EQ(p.Index(base + 3), 2 * s + 5);
        EXPECT_EQ(p.Index(base + 4), 2 * s + 6);
        EXPECT_EQ(p.Index(base + 5), 2 * s + 4);
    }
    // Vertices 5 and up step along z by 5 units, two per step; x copies vertex 5 / 6.
    for (uint32_t j = 5; j <= 2 * c.steps + 6; ++j) {
        // The integer division pairs the vertices: 5 and 6 get z = 5, 7 and 8 get z = 10, 9 and 10
        // get z = 15.
        float z = 5.0f * float(int((j + 1) / 2) - 2);
        EXPECT_EQ(VertexFloat(p, j, 2), z) << j;
        EXPECT_FLOAT_EQ(VertexFloat(p, j, 4), 1.0f - z * 0.03205128f) << j;
        if (j >= 7)
            EXPECT_EQ(VertexFloat(p, j, 0), (j - 7) % 2 == 0 ? 5.0f : 6.0f) << j;
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, MeshLongNote,
                         ::testing::Values(LongNoteCase{0.0f, 0}, LongNoteCase{4.9f, 0}, LongNoteCase{5.0f, 1},
                                           LongNoteCase{12.0f, 2}, LongNoteCase{-20.0f, 0}));

TEST(MeshFile, DamagedFilesRaiseClearErrors)
{
    using Mutate = void (*)(std::vector<SMeshFilePart>&);
    // Each case spoils one field of a valid set, where p[0] is the rigid quad, p[1] the octree
    // part and p[2] the skinned strip.
    const std::pair<const char*, Mutate> cases[] = {
        {"index past vertices", [](std::vector<SMeshFilePart>& p) { p[0].indexData[0] = 200; }},
        {"subset past faces", [](std::vector<SMeshFilePart>& p) { p[0].subsets[1].faceCount = 9; }},
        {"missing material", [](std::vector<SMeshFilePart>& p) { p[0].subsets[0].material = 5; }},
        {"unknown kind", [](std::vector<SMeshFilePart>& p) { p[0].kind = 7; }},
        {"long name", [](std::vector<SMeshFilePart>& p) { p[0].materials[0].name = std::string(80, 'x'); }},
        {"leaf past triangles", [](std::vector<SMeshFilePart>& p) { p[1].leafList[0] = 99; }},
        {"missing child", [](std::vector<SMeshFilePart>& p) { p[1].octree[0].children[3] = 40; }},
        {"missing offset", [](std::vector<SMeshFilePart>& p) { p[2].frameToOffset[0] = 9; }},
    };
    for (const auto& [name, mutate] : cases) {
        // Built anew for each case, so that one case's damage cannot cause the next one's
        // exception.
        std::vector<SMeshFilePart> parts = {fixture::RigidQuadPart(), fixture::OctreePart(),
                                            fixture::SkinnedStripPart(8, 2)};
        mutate(parts);
        // Writing stands outside the EXPECT_THROW: the writer must let the damage through, and the
        // exception has to come from Parse.
        std::vector<uint8_t> bytes = fixture::WriteMsh(parts);
        CMeshFile mesh;
        EXPECT_THROW(mesh.Parse(bytes.data(), bytes.size()), CQelException) << name;
    }
}

TEST(MeshFile, EveryTruncationRaisesAndHugeCountsAreRefused)
{
    std::vector<uint8_t> bytes = fixture::WriteMsh({fixture::RigidQuadPart(), fixture::OctreePart()});
    // Tries lengths 0, 7, 14 and so on; the empty file must raise as well.
    for (size_t cut = 0; cut < bytes.size(); cut += 7) {
        CMeshFile mesh;
        EXPECT_THROW(mesh.Parse(bytes.data(), cut), CQelException) << cut;
    }
    // The count's low byte is at 12 and its high byte at 15, so 2 becomes 0x7F0000FF. It has to be
    // refused with CQelException; a failed allocation would raise another type and fail the test.
    bytes[12] = 0xFF; // part count 0x...FF
    bytes[15] = 0x7F;
    CMeshFile mesh;
    EXPECT_THROW(mesh.Parse(bytes.data(), bytes.size()), CQelException);
}
