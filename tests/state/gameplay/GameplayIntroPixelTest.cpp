// The lane frames of key style 7 and the ShowTime level meter on screen: the song state places
// them with their own cameras and the effect manager draws them with the OpenGL back end (one
// coloured quad per effect), checked pixel by pixel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EffectPixelFixture.h"
#include "GameplayIntroProbe.h"
#include "data/room/RoomSession.h"
#include "system/effect/EffectMeter.h"
#include "system/options/GameOption.h"

namespace gameplayintropixel {

constexpr uint32_t kLeftColour = 0xFF0000, kRightColour = 0x00FF00, kMeterColour = 0x0000FF;

class IntroPixels : public effectpixels::EffectPixelTest {
protected:
    void SetUp() override
    {
        EffectPixelTest::SetUp();
        // The two lane frames (170, 165) are plain quads of one unit; the meter's first range
        // (43) a camera-facing square.
        Lit(170, kLeftColour, false);
        Lit(165, kRightColour, false);
        Lit(43, kMeterColour, true);
        Lit(40, 0xFFFF00, true);
        Lit(42, 0xFF00FF, true);
    }
};

TEST_F(IntroPixels, LaneFramesOfKeyStyle7AndTheFlatMeter)
{
    if (!OnOpenGL())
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
