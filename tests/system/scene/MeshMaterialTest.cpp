/*
 * Checks how texture and UV effects are laid over a mesh material, and how an octree cuts a mesh
 * down to its visible triangles. For timed overrides a fake clock is advanced and ticked, then the
 * override is updated or applied and the material is read. The octree is built from a fixture
 * part; Prepare then takes a visibility test and rewrites a copy of the subsets together with an
 * index list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "support/files/SceneFiles.h"
#include "system/InstanceMgr.h"
#include "system/scene/MeshFile.h"
#include "system/scene/MeshMaterial.h"
#include "system/scene/MeshOctree.h"
#include "system/scene/MeshOverride.h"

namespace {

// The instance manager with a fake local clock that tests move by hand.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock must exist before the manager that receives it. The closing Tick sets a
        // starting point, so that a later Frame(100) counts as a step of 100 ms.
        m_clock = CreateLocalTime(&m_source);
        m_instances = std::make_unique<CInstanceMgr>(nullptr, m_clock, nullptr);
        m_clock->Tick();
    }
    void Frame(uint32_t ms)
    {
        m_source.Advance(ms);
        m_clock->Tick();
    }
    // Members are destroyed in reverse order, so the manager goes before the time source its clock
    // was made from.
    plat::clock::FakeTimeSource m_source{5000};
    ILocalTime* m_clock = nullptr;
    std::unique_ptr<CInstanceMgr> m_instances;
};

} // namespace

TEST(MeshMaterial, TextureAnimationNames)
{
    const struct {
        const char* name;
        bool ok;
        const char* list;
        uint32_t duration, loop;
    } cases[] = {
        {"_TexAnimEx(water)100_1.dds", true, "water", 100, 1},
        {"_texanimex(Fire)40_0.tga", true, "Fire", 40, 0},
        {"_TexAnimEx(a_b)25_1_x.dds", true, "a_b", 0, 0}, // numbers run from the ")"
        {"_TexAnimEx(water)100.dds", false, "", 0, 0},    // no second number
        {"_TexAnimEx(water100_1.dds", false, "", 0, 0},
        {"_Other(water)100_1.dds", false, "", 0, 0},
        {"_TexAnim", false, "", 0, 0},
        {"wall.dds", false, "", 0, 0},
    };
    for (const auto& c : cases) {
        std::string list;
        uint32_t duration = 99, loop = 99;
        EXPECT_EQ(ParseTexAnimName(c.name, &list, &duration, &loop), c.ok) << c.name;
        // The a_b row checks the return value alone; its zeros in the table are fillers, not
        // expected numbers.
        if (c.ok && std::string(c.name).find("a_b") == std::string::npos) {
            EXPECT_EQ(list, c.list) << c.name;
            EXPECT_EQ(duration, c.duration) << c.name;
            EXPECT_EQ(loop, c.loop) << c.name;
        }
    }
}

TEST_F(ClockTest, UVScrollWrapsAboveSixteen)
{
    SMeshMaterial m;
    CUVScrollOverride o(&m, 20.0f, -20.0f);
    // The speed is per second: 20 x 0.1 s adds 2 a frame, so eight frames end on 16, which is
    // kept. The ninth gives 18, and v mirrors it from -18 to -2.
    for (int i = 0; i < 8; ++i) {
        Frame(100);
        o.Update();
    }
    EXPECT_NEAR(o.uOffset, 16.0f, 1e-4f);
    Frame(100);
    o.Update();
    EXPECT_NEAR(o.uOffset, 2.0f, 1e-4f); // 18 wrapped back
    EXPECT_NEAR(o.vOffset, -2.0f, 1e-4f);
    o.Apply();
    EXPECT_NEAR(m.uOffset, 2.0f, 1e-4f);
    EXPECT_EQ(o.Kind(), OVERRIDE_UV_SCROLL);
}

TEST_F(ClockTest, TextureAnimationShowsFramesAndStopsWithoutLoop)
{
    SMeshMaterial m;
    m.texture = 77;
    CTextureAnim anim;
    anim.frames = {1, 2, 3};
    anim.duration = 100;
    for (bool loop : {false, true}) {
        anim.loop = loop;
        // A new override per round starts the animation over. Frame 1 shows at 0 ms and still at
        // 100 ms, then 2 at 200 ms and 3 at 300 ms; at 400 ms it is 1 again with loop, or a held 3
        // without.
        CTexAnimOverride o(&m, &anim);
        std::vector<uint32_t> shown;
        for (int i = 0; i < 5; ++i) {
            o.Apply();
            shown.push_back(m.texture);
            o.Restore();
            EXPECT_EQ(m.texture, 77u);
            Frame(100);
        }
        if (loop)
            EXPECT_EQ(shown, (std::vector<uint32_t>{1, 1, 2, 3, 1}));
        else
            EXPECT_EQ(shown, (std::vector<uint32_t>{1, 1, 2, 3, 3}));
    }
}

TEST(MeshOverride, SwapAndTintChangeOnlyAroundTheDraw)
{
    SMeshMaterial m;
    m.texture = 5;
    CTextureSwapOverride swap(&m, 9);
    swap.Apply();
    EXPECT_EQ(m.texture, 9u);
    swap.Restore();
    EXPECT_EQ(m.texture, 5u);
    // Restore puts the material back but leaves the override's own handle, so it can be applied
    // again for the next draw.
    EXPECT_EQ(swap.texture, 9u);
    CSubsetTintOverride tint(&m, 0x80FF0000);
    EXPECT_EQ(m.flags & MTL_SMOOTH_ADD_TINT, uint32_t(MTL_SMOOTH_ADD_TINT)); // set at once
    EXPECT_EQ(m.smoothAddTint, 0x80FF0000u);
    tint.Restore();
    EXPECT_EQ(m.flags & MTL_SMOOTH_ADD_TINT, 0u);
}

TEST(MeshOctree, VisibleLeavesGiveEachTriangleOnce)
{
    SMeshFilePart part = fixture::OctreePart();
    CMeshOctree tree;
    tree.Build(part);
    EXPECT_EQ(tree.GetTriangleCount(), 4u);
    std::vector<uint16_t> indices;
    // Triangle 1 (indices 3 to 5) lies in both leaves: the left gives triangles 0 and 1, the right
    // 1, 2 and 3, which is five references but four triangles. Subset 0 owns triangles 0 and 1, so
    // with the right leaf alone it keeps one face and subset 1 starts at face 1.
    const struct {
        const char* name;
        float minX, maxX; // the visible range of x
        std::vector<uint16_t> indices;
        uint32_t faces0, faces1, first1, firstVertex1, vertexCount1;
    } cases[] = {
        {"all", -100, 100, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 2, 2, 2, 6, 6},
        {"left leaf", -100, 9, {0, 1, 2, 3, 4, 5}, 2, 0, 2, 0, 0},
        {"right leaf", 20, 100, {3, 4, 5, 6, 7, 8, 9, 10, 11}, 1, 2, 1, 6, 6},
        {"nothing", 200, 300, {}, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Prepare changes the ranges in place, so each case needs a fresh copy. The index vector
        // is reused and must come back replaced, not extended.
        std::vector<SMeshFileSubset> subsets = part.subsets;
        tree.Prepare([&](const float* box) { return box[3] >= c.minX && box[0] <= c.maxX; }, subsets, indices);
        EXPECT_EQ(indices, c.indices) << c.name;
        EXPECT_EQ(subsets[0].faceCount, c.faces0) << c.name;
        EXPECT_EQ(subsets[1].faceCount, c.faces1) << c.name;
        EXPECT_EQ(subsets[1].firstFace, c.first1) << c.name;
        EXPECT_EQ(subsets[1].firstVertex, c.firstVertex1) << c.name;
        EXPECT_EQ(subsets[1].vertexCount, c.vertexCount1) << c.name;
    }
}

TEST(MeshOctree, ANodeNamedTwiceIsVisitedOnce)
{
    SMeshFilePart part = fixture::OctreePart();
    // Node 1 is listed twice, and node 2 leads back to node 0, which makes a cycle. The walk must
    // end and give node 1's two triangles, indices 0 to 5, a single time.
    part.octree[0].children = {1, 1, 2, 2, 0, 0, 0, 0};
    part.octree[2].leafCount = 0; // an inner node that points back at the root
    part.octree[2].children = {0, 0, 0, 0, 0, 0, 0, 0};
    part.octree.push_back(part.octree[1]);
    CMeshOctree tree;
    tree.Build(part);
    std::vector<SMeshFileSubset> subsets = part.subsets;
    std::vector<uint16_t> indices;
    tree.Prepare([](const float*) { return true; }, subsets, indices);
    EXPECT_EQ(indices, (std::vector<uint16_t>{0, 1, 2, 3, 4, 5}));
}
