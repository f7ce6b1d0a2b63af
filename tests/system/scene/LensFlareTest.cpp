/*
 * Checks the lens flare's screen quads as plain arithmetic, then its visibility with a fake clock
 * and a real camera manager. Each element takes four vertices in a row, so element e starts at v[4
 * * e] and has its centre midway between corners 0 and 3.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "platform/math/Math.h"
#include "system/scene/CameraMgr.h"
#include "system/InstanceMgr.h"
#include "system/scene/LensFlareNode.h"

using namespace plat::math;

TEST(LensFlare, CentredLightPutsEveryElementOnTheCentreAtFullFade)
{
    CLensFlareNode::SVertex v[CLensFlareNode::kVertices];
    ASSERT_TRUE(CLensFlareNode::BuildQuads(400, 300, 800, 600, v));
    // Row 1: u 0, colour 0xC0FFA0C0, half size 120.
    EXPECT_EQ(v[4].x, 280.0f);
    // 300 - 120 = 180, and the opposite corner lies at 300 + 120 = 420.
    EXPECT_EQ(v[4].y, 180.0f);
    EXPECT_EQ(v[7].x, 520.0f);
    EXPECT_EQ(v[7].y, 420.0f);
    EXPECT_EQ(v[4].colour, 0xC0FFA0C0u);
    EXPECT_EQ(v[5].u, 0.125f);
    EXPECT_EQ(v[6].v, 1.0f);
    EXPECT_EQ(v[4].rhw, 1.0f);
    for (uint32_t e = 0; e < CLensFlareNode::kElements; ++e) {
        EXPECT_EQ((v[4 * e].x + v[4 * e + 3].x) / 2, 400.0f) << e;
        EXPECT_EQ((v[4 * e].y + v[4 * e + 3].y) / 2, 300.0f) << e;
    }
}

TEST(LensFlare, ElementsSpreadAlongTheLineThroughTheCentre)
{
    CLensFlareNode::SVertex v[CLensFlareNode::kVertices];
    const struct {
        float sx, sy;
        // The light must lie on the 800 x 600 screen: the corner (0, 0) still counts, while -1 and
        // 801 do not.
        bool drawn;
    } cases[] = {{0, 0, true}, {-1, 300, false}, {801, 300, false}, {700, 300, true}, {100, 300, true}};
    for (const auto& c : cases)
        EXPECT_EQ(CLensFlareNode::BuildQuads(c.sx, c.sy, 800, 600, v), c.drawn) << c.sx << "," << c.sy;
    // At (700, 300): d = 300, fade = (1.25 - 300 / 565.69) x 50 > 1, k = 1. Row 17: factor 2.4.
    ASSERT_TRUE(CLensFlareNode::BuildQuads(700, 300, 800, 600, v));
    // 700 - 300 x 1.92 = 124, so the element lands on the far side of the centre from the light.
    const float centre = 700 + (400 - 700) * (2.4f * 0.8f);
    EXPECT_NEAR((v[68].x + v[71].x) / 2, centre, 1e-3f);
    // Near the centre the elements are pulled outwards (k above 1).
    ASSERT_TRUE(CLensFlareNode::BuildQuads(450, 300, 800, 600, v));
    // d = 50 gives k = 2 - 0.5 = 1.5, so the centre is 450 - 144 = 306 instead of 354.
    const float pulled = 450 + (400 - 450) * ((2.0f - 50.0f / 100.0f) * 2.4f * 0.8f);
    EXPECT_NEAR((v[68].x + v[71].x) / 2, pulled, 1e-3f);
}

TEST(LensFlare, VisibleForTenSecondsWhileTheCameraLooksAtIt)
{
    plat::clock::FakeTimeSource source(100);
    ILocalTime* clock = CreateLocalTime(&source);
    CInstanceMgr instances(nullptr, clock, nullptr);
    // Tick before the flare is created, so that its ten seconds count from the fake time.
    clock->Tick();
    CCameraMgr cameras;
    CLensFlareNode flare;
    flare.localPosition = Vector3(0, 0, 500);
    EXPECT_FALSE(flare.IsVisible(cameras)); // no active camera
    std::unique_ptr<CCamera> cam(CCamera::CreateLookAt(Vector3(0, 0, 0), Vector3(0, 0, 10)));
    cameras.ChangeCamera(cam.get());
    EXPECT_TRUE(flare.IsVisible(cameras)); // straight ahead
    flare.localPosition = Vector3(500, 0, 500);
    EXPECT_FALSE(flare.IsVisible(cameras)); // 45 degrees
    flare.localPosition = Vector3(0, 0, -500);
    EXPECT_FALSE(flare.IsVisible(cameras)); // behind
    flare.localPosition = Vector3(100, 0, 500);
    // About 11 degrees off the view direction, which is still accepted.
    EXPECT_TRUE(flare.IsVisible(cameras));
    source.Advance(10000);
    clock->Tick();
    // Exactly 10000 ms is still visible; the next millisecond ends it.
    EXPECT_TRUE(flare.IsVisible(cameras));
    source.Advance(1);
    clock->Tick();
    EXPECT_FALSE(flare.IsVisible(cameras));
}
