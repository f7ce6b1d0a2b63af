// Play phase 3 on the fake clock, mode by mode: what each frame shows, starts and plays from the
// start value on, and the frame that ends the intro; the key-style-7 lane frames in both
// projections.
#include <gtest/gtest.h>

#include "GameplayIntroProbe.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectMeter.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"
#include "2DControl/effects/EftBase.h"

namespace gameplayintrotest {

using gameplayintro::CProbe;
using gameplayintro::CReadyRoom;

// False also when there is no UI manager or no effect of that name, so it can be asked before
// anything was loaded.
bool Running(const char* name)
{
    Ctl2D::CEftBase* e = CQelUIMgr::Get() ? CQelUIMgr::Get()->FindEffect(name) : nullptr;
    return e && e->IsRunning();
}

// Called before the frames under test: a control found visible afterwards must have been shown by
// one of those frames, not left over from loading.
void HideAll(std::initializer_list<const char*> names)
{
    for (const char* n : names)
        ShowCtlByName(n, false);
}

// Walks the hunt's intro over its two gates: the clock must pass the start, then the hunter
// cameras must be ready. It repeats this with 0, 1 and 2 seated players, in a fresh room each
// time, and expects the same course.
TEST(GameplayIntro, AStartAheadKeepsPhase3WithOnlyTheIntroCameras)
{
    for (int seated : {0, 1, 2}) {
        CReadyRoom room;
        CProbe* st = room.EnterReady();
        st->m_nSpecialMode = 2;
        st->m_nSeatedNow = seated;
        const uint32_t start = room.m_fx.clock->now + 3000;
        room.Start(start);
        ASSERT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO);
        HideAll({"myhp_progress", "WinMonsterHp"});
        room.FrameAt(start - 1000);
        EXPECT_TRUE(st->IntroCamerasSet()) << seated;
        EXPECT_FALSE(Running("TransHunter2")) << "nothing before the start";
        room.FrameAt(start);
        // The comparison is strict: a clock equal to the start still counts as before it, and 20
        // ms later the transition runs.
        EXPECT_FALSE(Running("TransHunter2")) << "the start is reached only after its own millisecond";
        // Past the start: the hunters wait for the hunt's intro cameras.
        room.FrameAt(start + 20);
        EXPECT_TRUE(Running("TransHunter2"));
        room.FrameAt(start + 40);
        EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO);
        // Stands in for the camera work that would raise the flag. Without it the frame at 40 ms
        // stays in the intro; with it the next frame ends the phase.
        st->m_bHunterCameraReady = 1;
        room.FrameAt(start + 60);
        EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_HUD);
        EXPECT_TRUE(CReadyRoom::Shown("WinMonsterHp"));
        EXPECT_FALSE(CReadyRoom::Shown("myhp_progress")) << "the hunt has its own life bar";
    }
}

// Checks the step counter against elapsed time, from -1 before the first frame to 7, and the end
// of the intro at 5000 ms.
TEST(GameplayIntro, DegreeLogoMakesOneTransitionPerFrame)
{
    CReadyRoom room;
    CProbe* st = room.EnterReady();
    st->m_nSpecialMode = 1;
    st->m_nDegreeLogoStep = -1;
    const uint32_t start = room.m_fx.clock->now + 100;
    room.Start(start);
    // Five frames a second: each frame passes one step at most.
    const struct {
        // Milliseconds since the start, with the step expected after that frame. Step 0 lasts
        // through 1000, then 1200 gives 1, 1400 gives 2 and so on to 6 at 2200. Step 6 then holds
        // through 3800, and 7 is there at 4200.
        uint32_t elapsed;
        int step;
    } frames[] = {{200, 0},  {400, 0},  {1000, 0}, {1200, 1}, {1400, 2}, {1600, 3}, {1800, 4},
                  {2000, 5}, {2200, 6}, {3800, 6}, {4200, 7}, {4800, 7}};
    for (const auto& f : frames) {
        room.FrameAt(start + f.elapsed);
        EXPECT_EQ(st->DegreeLogoStep(), f.step) << f.elapsed;
        EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO) << f.elapsed;
        // The first step change brings the logo effect and its one sound; the same effect object
        // is checked again at 4200, where it must have stopped.
        if (f.elapsed == 1200) {
            EXPECT_EQ(room.SoundsAt(start + 1200), std::vector<int>{282});
            ASSERT_TRUE(st->m_effIntroLogo);
            EXPECT_EQ(st->m_effIntroLogo->GetScale().x, 200.0f);
        }
        if (f.elapsed == 1800)
            EXPECT_TRUE(Running("TransDegreeLogo4"));
        if (f.elapsed == 4200) {
            EXPECT_TRUE(Running("TransDegreeLogo7"));
            EXPECT_TRUE(st->m_effIntroLogo->IsStopped());
        }
    }
    room.FrameAt(start + 5000);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_HUD);
    EXPECT_TRUE(CReadyRoom::Shown("MyHpBack_degree"));
}

// Runs the same frames twice, with the second logo hidden and then shown. The logo's visibility
// decides whether the stars come, while the end at 5000 ms is the same in both runs.
TEST(GameplayIntro, ItemBattleStarsFollowTheirTableOnlyWithTheSecondLogoShown)
{
    for (bool secondShown : {false, true}) {
        CReadyRoom room;
        CProbe* st = room.EnterReady();
        st->m_nGameMode = 5;
        const uint32_t start = room.m_fx.clock->now + 100;
        room.Start(start);
        HideAll({"ItemBattle", "ItemBattle1", "ItemBattle2", "ItemBattle3", "ItemStar1", "ItemStar2", "ItemStar3",
                 "ItemStar4", "ItemStar5", "ItemStar6", "winitem"});
        room.FrameAt(start + 50);
        EXPECT_TRUE(CReadyRoom::Shown("ItemBattle1"));
        EXPECT_TRUE(Running("TransItemBattle1"));
        EXPECT_EQ(room.SoundsAt(start + 50), std::vector<int>{95});
        // Set by the test itself, after HideAll has hidden it, so the state finds the logo visible
        // when it decides about the stars.
        if (secondShown)
            ShowCtlByName("ItemBattle2", true);
        // Holds the first frame in which each control was seen, as milliseconds since the start.
        // Frames are 50 ms apart, so the times are multiples of 50.
        std::vector<std::pair<uint32_t, std::string>> appeared;
        const char* stars[] = {"ItemBattle3", "ItemStar5", "ItemStar4", "ItemStar6", "ItemStar2", "ItemStar1", "ItemStar3"};
        for (uint32_t t = 100; t < 5000; t += 50) {
            room.FrameAt(start + t);
            // The search keeps a control that stays visible from being entered again: ItemStar5
            // appears at 1800 and is skipped from 1850 on.
            for (const char* s : stars)
                if (CReadyRoom::Shown(s) && std::find_if(appeared.begin(), appeared.end(), [&](auto& a) {
                                                return a.second == s;
                                            }) == appeared.end())
                    appeared.emplace_back(t, s);
        }
        EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO);
        if (!secondShown) {
            EXPECT_TRUE(appeared.empty()) << "hidden at 1100 ms: no star";
        } else {
            const std::vector<std::pair<uint32_t, std::string>> expected = {
                {1400, "ItemBattle3"}, {1800, "ItemStar5"}, {2000, "ItemStar4"}, {2150, "ItemStar6"},
                {2200, "ItemStar2"},   {2350, "ItemStar1"}, {2600, "ItemStar3"}};
            EXPECT_EQ(appeared, expected);
            EXPECT_TRUE(Running("ScaleItemStar3"));
        }
        room.FrameAt(start + 5000);
        EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_HUD) << "from 5000 ms on the intro goes on";
        EXPECT_TRUE(CReadyRoom::Shown("winitem"));
        EXPECT_TRUE(Running("TransItemBattle2"));
    }
}

// Follows the meter from its creation at 800 ms to the end of the intro at 6200 ms by recording
// the changes of its target value.
TEST(GameplayIntro, ShowTimeMeterDemonstrationStepsEvery1200Ms)
{
    CReadyRoom room;
    CProbe* st = room.EnterReady();
    st->m_bShowTime = 1;
    st->m_nLevelThreshold[0] = 100;
    st->m_nLevelThreshold[1] = 200;
    st->m_nLevelThreshold[2] = 300;
    const uint32_t start = room.m_fx.clock->now + 100;
    room.Start(start);
    HideAll({"ShowTimeScore", "WinMyEnergy"});
    room.FrameAt(start + 700);
    EXPECT_EQ(st->GetEnergyMeter(), nullptr) << "ShowTime waits 800 ms";
    // The demonstration's times count from here, not from the start: its 1200 ms step falls 2000
    // ms after the start.
    const uint32_t demo = start + 800;
    room.FrameAt(demo);
    CEffectMeter* meter = st->GetEnergyMeter();
    ASSERT_NE(meter, nullptr);
    EXPECT_TRUE(meter->IsVisible());
    EXPECT_TRUE(CReadyRoom::Shown("WinMyEnergy"));
    EXPECT_TRUE(CReadyRoom::Shown("ShowTimeScore"));
    EXPECT_EQ(room.SoundsAt(demo), std::vector<int>{77});
    EXPECT_EQ(st->MeterDemoStep(), 1);
    std::vector<std::pair<uint32_t, int32_t>> targets;
    int32_t last = meter->GetTargetValue();
    // The last frame of the loop is at 6100 ms, so the frame at 6200 is the first that may leave
    // the intro.
    for (uint32_t t = demo + 100; t < start + 6200; t += 100) {
        room.FrameAt(t);
        // The same pointer in each frame shows that the meter is kept and not made anew.
        ASSERT_EQ(st->GetEnergyMeter(), meter);
        if (meter->GetTargetValue() != last) {
            last = meter->GetTargetValue();
            targets.emplace_back(t - demo, last);
        }
        EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO) << t - start;
    }
    // Up to the second threshold after 1200 ms, the third after 2400 ms, down to 0 at once once
    // full, then 0 until the end of the demonstration.
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0], (std::pair<uint32_t, int32_t>{1200, 200}));
    EXPECT_EQ(targets[1], (std::pair<uint32_t, int32_t>{2400, 300}));
    EXPECT_EQ(targets[2].second, 0);
    // The fall to 0 depends on how long the meter takes to fill, so just its lower bound is
    // checked, not an exact time.
    EXPECT_GT(targets[2].first, 2400u);
    EXPECT_EQ(st->MeterDemoTime(), 0u);
    room.FrameAt(start + 6200);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_HUD);
    EXPECT_TRUE(Running("TransShowTime2"));
    EXPECT_FALSE(CReadyRoom::Shown("MyHpBack")) << "no life bar back with ShowTime";
}

// The onlooker gets no meter and no score window but waits as long as a player does. The single
// jump to 6199 and the frame at 6200 pin the end to the millisecond.
TEST(GameplayIntro, AnOnlookerWaitsForTheShowTimeDemonstrationWithoutMeter)
{
    CReadyRoom room;
    CProbe* st = room.EnterReady();
    st->m_bShowTime = 1;
    st->m_bOnlooker = 1;
    const uint32_t start = room.m_fx.clock->now + 100;
    room.Start(start);
    HideAll({"ShowTimeScore"});
    room.FrameAt(start + 6199);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO);
    room.FrameAt(start + 6200);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_HUD);
    EXPECT_EQ(st->GetEnergyMeter(), nullptr);
    EXPECT_FALSE(CReadyRoom::Shown("ShowTimeScore"));
    EXPECT_TRUE(st->GetNoteTrack()->GetNote()->IsKeyInputBlocked()) << "the onlooker's panel plays by itself";
}

// Both key style 3 and ShowTime use the energy meter. The test lets the first create it at 5000 ms
// and then checks that the frames up to 6200 neither replace it nor end the intro early.
TEST(GameplayIntro, MoveUpWithShowTimeMakesItsMeterOnce)
{
    CReadyRoom room;
    CProbe* st = room.EnterReady();
    st->m_nKeyStyle = 3;
    st->m_bShowTime = 1;
    st->m_bOnlooker = 1; // the move-up meter waits with the ShowTime onlooker until 6200 ms
    const uint32_t start = room.m_fx.clock->now + 100;
    room.Start(start);
    HideAll({"WinMoveUpLogo"});
    room.FrameAt(start + 900);
    EXPECT_TRUE(CReadyRoom::Shown("WinMoveUpLogo"));
    EXPECT_EQ(room.SoundsAt(start + 900), std::vector<int>{116});
    room.FrameAt(start + 4100);
    EXPECT_TRUE(Running("AlphaMoveUpLogo2"));
    room.FrameAt(start + 5000);
    CEffectMeter* meter = st->GetEnergyMeter();
    ASSERT_NE(meter, nullptr);
    EXPECT_FALSE(CReadyRoom::Shown("WinMoveUpLogo"));
    // The meter exists from this frame on but stays hidden.
    EXPECT_FALSE(meter->IsVisible());
    for (uint32_t t = 5100; t < 6200; t += 100) {
        room.FrameAt(start + t);
        EXPECT_EQ(st->GetEnergyMeter(), meter) << t;
    }
    room.FrameAt(start + 6200);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_HUD);
}

// With no special mode, ShowTime or item battle to wait for, one frame a millisecond past the
// start takes the state from the intro to the play display.
TEST(GameplayIntro, ThePlainIntroEndsWithThePlayDisplay)
{
    CReadyRoom room;
    CProbe* st = room.EnterReady();
    st->m_nGameMode = 8; // bubbles: the four lists are seeded and reported
    const uint32_t start = room.m_fx.clock->now + 100;
    room.Start(start);
    HideAll({"myhp_progress", "HpEft_Progress", "MyFullHp", "MyHpBack"});
    // Drops what was sent while the room got ready, so that the list compared below holds just the
    // messages of the one frame.
    room.m_net->m_sent.clear();
    room.FrameAt(start + 1);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_HUD);
    EXPECT_EQ(st->GetNoteTrack()->GetNote()->GetState(), CNewNote::PLAY_RUNNING);
    EXPECT_EQ(room.SentIds(), std::vector<uint16_t>{CStateGameplay::kMsgBubbleLanes});
    for (const char* n : {"myhp_progress", "HpEft_Progress", "MyFullHp", "MyHpBack"})
        EXPECT_TRUE(CReadyRoom::Shown(n)) << n;
    EXPECT_TRUE(Running("TransBubble2"));
}

// Compares the placement for the three note views. View 1 lays the frames down, turned by 91 about
// x and stretched to 1700; views 0 and 2 share the upright placement with 400.
TEST(GameplayIntro, LaneFramesOfKeyStyle7InBothProjections)
{
    const struct {
        uint8_t view;
        // The x positions of the left and right frame, then y, the rotation about x and the scale
        // along y. The last three are each read from one of the two frames.
        float x0, x1, y, rx, sy;
    } cases[] = {{1, -260, 190, -420, 91, 1700}, {0, -213, 185, -380, 0, 400}, {2, -213, 185, -380, 0, 400}};
    for (const auto& c : cases) {
        CReadyRoom room;
        CProbe* st = room.EnterReady();
        CGameOption::Get()->SetNoteView(c.view);
        st->PlaceLaneFrames();
        EXPECT_FALSE(st->m_effLaneFrame[0]) << "only rooms of key style 7";
        // The room's key style decides, not the state's copy: changing the room's value alone
        // makes the second call create both frames.
        room.m_fx.room->keyStyle = 7;
        st->PlaceLaneFrames();
        ASSERT_TRUE(st->m_effLaneFrame[0] && st->m_effLaneFrame[1]);
        const CEffectInstance& a = st->LaneFrame(0);
        const CEffectInstance& b = st->LaneFrame(1);
        EXPECT_EQ(a.GetPosition().x, c.x0) << int(c.view);
        EXPECT_EQ(b.GetPosition().x, c.x1);
        EXPECT_EQ(a.GetPosition().y, c.y);
        EXPECT_EQ(b.GetRotation().x, c.rx);
        EXPECT_EQ(a.GetScale().y, c.sy);
        room.m_fx.room->keyStyle = 0;
        // Puts the view back to 0 so that the choice of this pass does not carry over.
        CGameOption::Get()->SetNoteView(0);
    }
}

} // namespace gameplayintrotest
