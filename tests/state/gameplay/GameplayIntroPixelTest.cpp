// The lane frames of key style 7 and the ShowTime level meter on screen: the song state places
// them with their own cameras and the effect manager draws them with the OpenGL back end (one
// coloured quad per effect), checked pixel by pixel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameplayIntroProbe.h"
#include "data/room/RoomSession.h"
#include "platform/gfx/Device.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/GlDisplay.h"
#include "support/render/PixelDisplay.h"
#include "support/render/TestRenderSystem.h"
#include "system/InstanceMgr.h"
#include "system/effect/EffectMeter.h"
#include "system/effect/EffectSimFixture.h"
#include "system/options/GameOption.h"
#include "system/render/RenderSysD3D.h"

namespace gameplayintropixel {

namespace gfx = plat::gfx;
using effectsim::FlatCurve;
using effectsim::QuadElement;

constexpr uint32_t kLeftColour = 0xFF0000, kRightColour = 0x00FF00, kMeterColour = 0x0000FF;

class IntroPixels : public effectsim::EffectSimTest {
protected:
    void SetUp() override
    {
        EffectSimTest::SetUp();
        clock = new testsupport::CFakeLocalTime;
        clock->now = 1000;
        inst = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
        rs = testsupport::StartTestRenderSystem(gfx::BackendKind::OpenGL, m_driver);
        if (rs)
            device = rs->GetDevice();
        // The two lane frames (170, 165) are plain quads of one unit; the meter's first range
        // (43) a camera-facing square.
        Lit(170, kLeftColour, false);
        Lit(165, kRightColour, false);
        Lit(43, kMeterColour, true);
        Lit(40, 0xFFFF00, true);
        Lit(42, 0xFF00FF, true);
    }
    void TearDown() override
    {
        mgr->ResetAll();
        testsupport::StopTestRenderSystem(rs);
        m_driver.Restore();
    }
    void Lit(int id, uint32_t rgb, bool billboard)
    {
        CEftEmitter e = QuadElement(100000);
        e.curves[1] = FlatCurve(1.0f, 0.0f, 255.0f);
        e.curves[2] = FlatCurve(1.0f, 0.0f, float((rgb >> 16) & 0xFF));
        e.curves[3] = FlatCurve(1.0f, 0.0f, float((rgb >> 8) & 0xFF));
        e.curves[4] = FlatCurve(1.0f, 0.0f, float(rgb & 0xFF));
        if (billboard)
            e.flags |= EFT_BILLBOARD;
        OneRoot(id, e);
    }
    std::vector<uint32_t> Frame()
    {
        mgr->TickAll(nullptr);
        rs->BeginScene();
        rs->Clear(3, 0xFF000000, 1.0f, 0);
        for (int pass : {0, 2})
            mgr->Render(pass, 0);
        rs->EndScene();
        return testsupport::ReadTarget(device);
    }
    static uint32_t At(const std::vector<uint32_t>& img, int x, int y)
    {
        return img[size_t(y) * 800 + size_t(x)] & 0x00FFFFFF;
    }

    testsupport::CFakeLocalTime* clock = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> inst;
    testsupport::CDisplayDriverChoice m_driver;
    std::unique_ptr<CRenderSysD3D> rs;
    gfx::Device* device = nullptr;
};

TEST_F(IntroPixels, LaneFramesOfKeyStyle7AndTheFlatMeter)
{
    if (!rs || !device || device->GetBackendKind() != gfx::BackendKind::OpenGL)
        QEL_NO_DISPLAY();
    CRoomSession room;
    room.keyStyle = 7;
    CGameOption options;
    options.SetNoteView(0);
    auto st = std::make_unique<gameplayintro::CProbe>();
    st->PlaceLaneFrames();
    // The ShowTime meter over the flat panel: at the first threshold range 0 stands in the middle
    // of the 488 x 15 rectangle at (22, 14).
    st->m_nLevelThreshold[0] = 100;
    st->m_nLevelThreshold[1] = 200;
    st->m_nLevelThreshold[2] = 300;
    st->CreateEnergyMeter(22, 14, 510, 29, false);
    CEffectMeter* meter = st->GetEnergyMeter();
    ASSERT_NE(meter, nullptr);
    meter->SetVisible(true);
    meter->SetValue(100);
    meter->SetEndTime(meter->GetStartTime() + 1);
    clock->now += 1;
    meter->Render();

    const std::vector<uint32_t> img = Frame();
    ASSERT_EQ(img.size(), 800u * 600u);
    // At z = 0 a world unit is 0.8 pixels: the left frame spans x 198..261 and y 444..600, the
    // right one x 516..580.
    EXPECT_EQ(At(img, 229, 520), kLeftColour);
    EXPECT_EQ(At(img, 255, 460), kLeftColour);
    EXPECT_EQ(At(img, 548, 520), kRightColour);
    EXPECT_EQ(At(img, 400, 520), 0u) << "between the frames";
    EXPECT_EQ(At(img, 229, 420), 0u) << "above the frames";
    EXPECT_EQ(At(img, 190, 520), 0u);
    // The meter: an 80-pixel square around x 266, cut to its rectangle.
    EXPECT_EQ(At(img, 266, 21), kMeterColour);
    EXPECT_EQ(At(img, 240, 16), kMeterColour);
    EXPECT_EQ(At(img, 200, 21), 0u) << "left of the square";
    EXPECT_EQ(At(img, 266, 40), 0u) << "below the meter's rectangle";

    EXPECT_EQ(At(img, 268, 440), 0u);
    EXPECT_EQ(At(img, 520, 440), 0u);

    // The tilted panel's frames lie along the floor towards the far plane: their far ends
    // narrow towards the middle and reach above the flat frames' tops.
    options.SetNoteView(1);
    st->PlaceLaneFrames();
    const std::vector<uint32_t> tilted = Frame();
    EXPECT_EQ(At(tilted, 268, 440), kLeftColour);
    EXPECT_EQ(At(tilted, 520, 440), kRightColour);
    EXPECT_EQ(At(tilted, 230, 493), kLeftColour);
    EXPECT_EQ(At(tilted, 555, 493), kRightColour);
    EXPECT_EQ(At(tilted, 400, 493), 0u);
    EXPECT_EQ(At(tilted, 268, 400), 0u) << "beyond the far ends";
    st.reset();
}

} // namespace gameplayintropixel
