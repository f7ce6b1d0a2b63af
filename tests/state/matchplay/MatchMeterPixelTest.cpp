// The show-time match's level meter on screen: the opening makes it over the flat note panel
// (effects 43, 40, 42 in the rectangle 22, 14 to 510, 29 with the round's thresholds) and the
// effect manager draws it with the OpenGL back end (one coloured square per effect); checked
// pixel by pixel at the first threshold and after the opening's step to the second.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/room/RoomSession.h"
#include "state/gameplay/EffectPixelFixture.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "system/effect/EffectMeter.h"
#include "system/options/GameOption.h"

namespace matchmeterpixel {

constexpr uint32_t kFirstColour = 0x0000FF;

class CMeterMatch : public CStateGameplayMatch {
public:
    using CStateGameplayMatch::m_isOnlooker;
    using CStateGameplayMatch::m_levelMeter;
    using CStateGameplayMatch::m_showTimeThresholds;
    using CStateGameplayMatch::StepShowTimeIntro;
};

class MatchMeterPixels : public effectpixels::EffectPixelTest {
protected:
    void SetUp() override
    {
        EffectPixelTest::SetUp();
        Lit(43, kFirstColour, true);
        Lit(40, 0xFFFF00, true);
        Lit(42, 0xFF00FF, true);
    }
    // The meter's transition to its value done at once.
    void Settle(CEffectMeter& meter)
    {
        meter.SetEndTime(meter.GetStartTime() + 1);
        clock->now += 1;
        meter.Render();
    }
};

TEST_F(MatchMeterPixels, OpeningMeterOverTheFlatPanel)
{
    if (!OnOpenGL())
        QEL_NO_DISPLAY();
    CRoomSession room;
    room.showTime = 1;
    room.keyStyle = 0;
    room.localSeat = 0;
    CGameOption options;
    options.SetNoteView(0);
    auto st = std::make_unique<CMeterMatch>();
    st->m_isOnlooker = 0;
    const int32_t thresholds[3] = {100, 200, 300};
    std::copy(thresholds, thresholds + 3, st->m_showTimeThresholds[0]);
    EXPECT_TRUE(st->StepShowTimeIntro(CStateGameplayMatch::kShowTimeIntroWaitMs));
    ASSERT_NE(st->m_levelMeter, nullptr) << "made on the opening's first frame";
    CEffectMeter& meter = *st->m_levelMeter;
    // At the first threshold the first range's square stands in the middle of the 488 x 15
    // rectangle at (22, 14).
    meter.SetValue(100);
    Settle(meter);
    std::vector<uint32_t> img = Frame();
    ASSERT_EQ(img.size(), 800u * 600u);
    EXPECT_EQ(At(img, 266, 21), kFirstColour);
    EXPECT_EQ(At(img, 240, 16), kFirstColour);
    EXPECT_EQ(At(img, 200, 21), 0u) << "left of the square";
    EXPECT_EQ(At(img, 266, 40), 0u) << "below the meter's rectangle";

    // The opening's second step, 1200 ms later, sets the meter to the second threshold: the
    // square moves to the rectangle's right end, cut at its edge.
    clock->now += CStateGameplayMatch::kMeterStepMs;
    EXPECT_TRUE(st->StepShowTimeIntro(CStateGameplayMatch::kShowTimeIntroWaitMs + CStateGameplayMatch::kMeterStepMs));
    EXPECT_EQ(meter.GetTargetValue(), 200);
    Settle(meter);
    img = Frame();
    EXPECT_EQ(At(img, 500, 21), kFirstColour);
    EXPECT_EQ(At(img, 480, 16), kFirstColour);
    EXPECT_EQ(At(img, 266, 21), 0u) << "left the middle";
    EXPECT_EQ(At(img, 520, 21), 0u) << "cut at the rectangle's right edge";
    st.reset();
}

} // namespace matchmeterpixel
