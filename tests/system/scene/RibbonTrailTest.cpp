/*
 * Checks the geometry and fill state of a ribbon trail. Init sizes the buffers, PushHead writes
 * the newest edge and ShiftHistory moves older edges one segment back. Both orders of push and
 * shift are used here.
 */
#include <gtest/gtest.h>

#include "system/scene/RibbonTrail.h"

using plat::math::Vector3;

TEST(RibbonTrail, LayoutOfVerticesAndIndices)
{
    CRibbonTrail t;
    t.Init(2, 7, 0xFF102030);
    // A trail of n segments has 3n + 2 vertices, an edge pair and a middle per segment plus the
    // closing edge, and 12n indices: for n = 2 that gives 8 and 24.
    ASSERT_EQ(t.GetVertices().size(), 8u);
    ASSERT_EQ(t.GetIndices().size(), 24u);
    EXPECT_EQ(sizeof(CRibbonTrail::SVertex), 24u);
    const struct {
        int vertex;
        float u, v;
        uint32_t colour;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {2, 0.25f, 0.5f, 0xFF102030}, {3, 0.5f, 0, 0xFF102030},
                 {4, 0.5f, 1, 0xFF102030}, {5, 0.75f, 0.5f, 0xFF102030}, {7, 1, 1, 0xFF102030}};
    for (const auto& c : cases) {
        EXPECT_EQ(t.GetVertices()[c.vertex].u, c.u) << c.vertex;
        EXPECT_EQ(t.GetVertices()[c.vertex].v, c.v) << c.vertex;
        EXPECT_EQ(t.GetVertices()[c.vertex].colour, c.colour) << c.vertex;
    }
    // Four triangles fan around the middle vertex of a segment (2, then 5); the second segment is
    // the first with 3 added.
    const std::vector<uint16_t> expect = {0, 1, 2, 0, 2, 3, 2, 1, 4, 3, 2, 4,
                                          3, 4, 5, 3, 5, 6, 5, 4, 7, 6, 5, 7};
    EXPECT_EQ(t.GetIndices(), expect);
}

TEST(RibbonTrail, FillsForTwoNUpdatesAgainAfterClear)
{
    CRibbonTrail t;
    t.Init(10, 0, 0xFFFFFFFF);
    for (int round = 0; round < 2; ++round) {
        for (int i = 1; i <= 20; ++i) {
            t.ShiftHistory();
            t.PushHead(Vector3(0, 0, float(i)), Vector3(0, 1, float(i)));
            EXPECT_EQ(t.IsReady(), i >= 20) << i;
        }
        // Clear must reset the update count too, or the second round would be ready too early.
        t.Clear();
        EXPECT_FALSE(t.IsReady());
    }
}

TEST(RibbonTrail, FixedPointsLayEveryEdgeOnTheSegment)
{
    CRibbonTrail t;
    t.Init(4, 0, 0xFFFFFFFF);
    const Vector3 a(1, 2, 3), b(1, 6, 3);
    // Fed push first, then shift: after n updates every edge holds the pair.
    for (int i = 0; i < 4; ++i) {
        t.PushHead(a, b);
        t.ShiftHistory();
    }
    const auto& v = t.GetVertices();
    for (uint32_t s = 0; s < 4; ++s) {
        EXPECT_EQ(v[3 + 3 * s].y, 2.0f) << s;
        EXPECT_EQ(v[4 + 3 * s].y, 6.0f) << s;
        EXPECT_EQ(v[3 + 3 * s].x, 1.0f) << s;
        EXPECT_EQ(v[4 + 3 * s].z, 3.0f) << s;
    }
    // The newest middle is the centre of the head and the first edge.
    EXPECT_EQ(v[2].y, 4.0f);
    // Moving the points shifts the old head back one segment.
    t.ShiftHistory();
    t.PushHead(Vector3(9, 2, 3), Vector3(9, 6, 3));
    EXPECT_EQ(v[0].x, 9.0f);
    EXPECT_EQ(v[3].x, 1.0f);
    // The middle averages the edges on both sides of it: (9 + 1) / 2 = 5.
    EXPECT_EQ(v[2].x, 5.0f);
}

TEST(RibbonTrail, EmptyTrailNeverDraws)
{
    CRibbonTrail t;
    t.Init(0, 0, 0);
    t.ShiftHistory();
    t.PushHead(Vector3(), Vector3());
    // With no segments the 2n updates needed are zero, so a count alone would report ready; the
    // answer must still be false.
    EXPECT_FALSE(t.IsReady());
    t.Free();
    EXPECT_TRUE(t.GetVertices().empty());
}
