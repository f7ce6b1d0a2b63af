// The replay's frame on the fake clock: the song time, the crazy gauge's blink only in the crazy
// modes, the expression bubbles, the first running frame, the play phase with the due moves, and
// the gauge bar kept inside its range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "note/replay/ReplayRecorder.h"
#include "state/vz/play/VZPlayTables.h"
#include "system/scene/BillboardSet.h"
#include "ui/QelUIMgr.h"
#include "VZReplayFixture.h"

namespace vzreplayupdatetest {

using vzreplayfixture::CReplay;

bool Visible(const Ctl2D::CCtlBase* c) { return c && c->IsVisible(); }

class VZReplayUpdate : public vzreplayfixture::CReplayFixture {
protected:
    // One frame `ms` after the last.
    void Frame(CReplay* st, uint32_t ms)
    {
        m_vz.m_fx.clock->now += ms;
        st->Update();
    }
};

TEST(VZReplayTimeText, RemainingAndTotalTime)
{
    struct SCase {
        bool song;
        int32_t remaining;
        uint32_t length;
        const char* text;
    };
    const SCase cases[] = {
        {true, 185000 - 65000, 185000, "2 : 00    3 : 05"},
        {false, 0, 0, "-- : --    -- : --"},
        {true, 999, 59999, "0 : 00    0 : 59"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(vzplay::SongTimeText(c.song, c.remaining, c.length), c.text);
}

// The first running frame makes the recorded dancers, hands them to the recorder, starts the
// clock of the recorded events; without a song the time label reads dashes.
TEST_F(VZReplayUpdate, TheFirstFrameStartsPlayback)
{
    CReplay* st = LoadMode(0, 4);
    const uint32_t t0 = m_vz.m_fx.clock->now + 16;
    Frame(st, 16);
    EXPECT_EQ(st->GetPlayPhase(), CStateGamePlay_VZ::PLAY_READY);
    EXPECT_EQ(st->GetStartTime(), t0);
    EXPECT_NE(st->Dancer(4), nullptr);
    EXPECT_EQ(st->GetLocalDancer(), st->Dancer(4));
    ASSERT_NE(st->Screen().songTime, nullptr);
    EXPECT_EQ(st->Screen().songTime->GetText(), "-- : --    -- : --");
    EXPECT_EQ(st->Screen().namePlate[4]->GetText(), "Ann");
    EXPECT_TRUE(Visible(st->Screen().turnArrow[4]));
    // Later frames leave the start alone.
    Frame(st, 16);
    EXPECT_EQ(st->GetStartTime(), t0);
    EXPECT_EQ(st->dueMoveRuns, 0);
}

// The song start (phase 4) set in one frame is phase 5 in the next, which plays the due moves;
// from then every frame does.
TEST_F(VZReplayUpdate, PhaseFourBecomesFiveAndTheMovesPlay)
{
    CReplay* st = LoadMode(0);
    Frame(st, 16);
    st->SetPhase(CStateGamePlay_VZ::PLAY_STARTING);
    EXPECT_EQ(st->dueMoveRuns, 0);
    Frame(st, 16);
    EXPECT_EQ(st->GetPlayPhase(), CStateGamePlay_VZ::PLAY_PLAYING);
    EXPECT_EQ(st->dueMoveRuns, 1);
    Frame(st, 16);
    EXPECT_EQ(st->dueMoveRuns, 2);
}

// A blink begun with step 0 shows the level picture after more than 650 ms, the full pictures
// (level 3) 50 ms later, and the level picture again 50 ms after that. Only the crazy modes blink.
TEST_F(VZReplayUpdate, TheCrazyBlinkStepsAndOnlyInTheCrazyModes)
{
    for (uint8_t mode : {uint8_t(0), uint8_t(5), uint8_t(6)}) {
        SCOPED_TRACE(int(mode));
        CReplay* st = LoadMode(mode);
        Frame(st, 16);
        const vzplay::SScreenRefs& r = st->Screen();
        const bool crazy = mode != 0;
        st->m_nSkillLevel = 3;
        st->m_nSkillGauge = 22500;
        st->m_gaugeBlinkStep = 0;
        st->m_gaugeBlinkTime = m_vz.m_fx.clock->now;
        Frame(st, 650);
        EXPECT_EQ(st->m_gaugeBlinkStep, 0);
        Frame(st, 1);
        EXPECT_EQ(st->m_gaugeBlinkStep, crazy ? 1 : 0);
        if (!crazy) {
            st->Leave();
            m_states.pop_back();
            continue;
        }
        EXPECT_TRUE(Visible(r.levelPicture[1]));
        EXPECT_FALSE(Visible(r.levelPicture[0]));
        Frame(st, 50);
        EXPECT_EQ(st->m_gaugeBlinkStep, 1);
        Frame(st, 1);
        EXPECT_EQ(st->m_gaugeBlinkStep, 2);
        EXPECT_TRUE(Visible(r.fontCrazy));
        EXPECT_TRUE(Visible(r.fontCrazy3));
        EXPECT_TRUE(Visible(r.barLight));
        EXPECT_FALSE(Visible(r.fontLevel));
        EXPECT_FALSE(Visible(r.levelPicture[1]));
        // 22,500 is past the bar's last step: the bar stops at 99.
        EXPECT_EQ(r.gaugeLine->GetPos(), 99);
        Frame(st, 51);
        EXPECT_EQ(st->m_gaugeBlinkStep, 0);
        EXPECT_EQ(st->m_gaugeBlinkTime, 0u);
        EXPECT_TRUE(Visible(r.levelPicture[1]));
        EXPECT_FALSE(Visible(r.fontCrazy));
        EXPECT_TRUE(Visible(r.fontLevel));
        EXPECT_EQ(r.gaugeLine->GetPos(), 0);
    }
}

// After a bonus the gauge redraws every frame until the small bonus has rolled, then once with
// the large bonus and the bar at its value (kept inside the bar).
TEST_F(VZReplayUpdate, TheBonusRedrawWaitsForTheSmallBonus)
{
    CReplay* st = LoadMode(6);
    Frame(st, 16);
    const vzplay::SScreenRefs& r = st->Screen();
    r.gaugeLine->SetRange(0, 99);
    st->m_nSkillGauge = 22500;
    st->m_nSkillLevel = 2;
    st->m_bSkillUsed = 1;
    r.bonusSmall->RollTo(1000);
    Frame(st, 16);
    EXPECT_EQ(st->m_bSkillUsed, 1);
    EXPECT_FALSE(Visible(r.bonusLarge));
    EXPECT_TRUE(Visible(r.levelPicture[2]));
    for (int i = 0; i < 200 && r.bonusSmall->IsRolling(); ++i) {
        m_vz.m_fx.clock->now += 20;
        m_vz.m_fx.clock->frameTime = 20;
        m_vz.m_fx.ui->Update();
    }
    ASSERT_FALSE(r.bonusSmall->IsRolling());
    Frame(st, 16);
    EXPECT_EQ(st->m_bSkillUsed, 0);
    EXPECT_TRUE(Visible(r.bonusLarge));
    EXPECT_TRUE(Visible(r.bonusLargeAdd));
    EXPECT_TRUE(r.largeMove->IsRunning());
    EXPECT_TRUE(r.scaleSmall1->IsRunning());
    EXPECT_EQ(r.gaugeLine->GetPos(), 99);
}

// A score's second stage effect starts over once more than 350 ms have passed, once.
TEST_F(VZReplayUpdate, TheSecondStageEffectRestartsAfterThreeHundredFiftyMs)
{
    CReplay* st = LoadMode(2, 1);
    Frame(st, 16);
    ASSERT_NE(st->Dancer(1), nullptr);
    st->QueueEffect75(1, m_vz.m_fx.clock->now);
    Frame(st, 350);
    EXPECT_TRUE(st->Effect75Pending());
    Frame(st, 1);
    EXPECT_FALSE(st->Effect75Pending());
    // A seat past the six is skipped.
    st->QueueEffect75(9, m_vz.m_fx.clock->now);
    Frame(st, 351);
    EXPECT_FALSE(st->Effect75Pending());
}

// Four frames of an expression step once per frame after more than 200 ms; the list is cleared
// at the first step that finds its last frame shown 3000 ms after it began.
TEST_F(VZReplayUpdate, FourExpressionFramesThenCleared)
{
    m_vz.m_fx.clock->now = 100000;
    CReplay* st = LoadMode(0, 3);
    Frame(st, 16);
    ASSERT_TRUE(st->Dancer(3) && st->Dancer(3)->m_pMilestoneBoard);
    std::vector<STexRect> frames(4);
    for (size_t i = 0; i < frames.size(); ++i)
        frames[i].handle = uint32_t(100 + i);
    st->Bubbles().Start(3, frames, m_vz.m_fx.clock->now);
    Frame(st, 201);
    EXPECT_EQ(st->Bubbles().FrameIndex(3), 1);
    Frame(st, 100);
    EXPECT_EQ(st->Bubbles().FrameIndex(3), 1);
    for (int expected : {2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3}) {
        Frame(st, 201);
        EXPECT_EQ(st->Bubbles().FrameIndex(3), expected);
    }
    // 3115 ms after it began, the last frame is shown: the next step clears the list.
    EXPECT_EQ(st->Bubbles().FrameCount(3), 4u);
    Frame(st, 201);
    EXPECT_EQ(st->Bubbles().FrameCount(3), 0u);
}

} // namespace vzreplayupdatetest
