// The stage screen and its dancers on a fake network client: the hidden award row and round
// backgrounds, `AudiLabel` for an onlooker and for a player put out, the side panels for the
// note views, the portraits by name and by sex, the leave walk of six players to the five
// slots, an out dancer that does not walk in game mode 1, and the computer dancer dancing every
// segment in full with its seat records while no 4015 comes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "state/matchplay/StageFixture.h"
#include "state/matchplay/stage/StageTables.h"
#include "state/matchplay/stage/StateGameplayMatchStage.h"
#include "system/motion/DanceSeq.h"
#include "system/options/GameOption.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace stagescreentest {

using stagefixture::CProbe;

class StageScreen : public stagefixture::StageTest {
protected:
    Ctl2D::CCtlBase* Ctl(const std::string& name) { return m_fx.Ctl(name.c_str()); }
    bool Visible(const std::string& name)
    {
        Ctl2D::CCtlBase* c = Ctl(name);
        return c && c->IsVisible();
    }
};

// The award row and the round backgrounds never show; the stage panel does.
TEST_F(StageScreen, HiddenControlsStayHidden)
{
    CProbe* st = Enter({0, 1});
    Frames(st, 40);
    for (int k = 1; k <= 10; ++k)
        for (const char* f : {"stage_win", "item", "boom"}) {
            ASSERT_NE(Ctl(f + std::to_string(k)), nullptr) << f << k;
            EXPECT_FALSE(Visible(f + std::to_string(k))) << f << k;
        }
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(Visible("BG_Stage" + std::to_string(k)));
        EXPECT_FALSE(Visible("BG_Stage" + std::to_string(k) + "_bg"));
    }
    EXPECT_TRUE(Visible("Stage"));
    EXPECT_FALSE(Visible("WinMyEnergy"));
    EXPECT_FALSE(Visible("PKgame"));
    // The award row's pictures are the award frames, one a control.
    ASSERT_EQ(st->AwardFrames().size(), 10u);
    EXPECT_EQ(Ctl("item3")->m_pic, st->AwardFrames()[2].handle);
}

// An onlooker sees `AudiLabel` from the start; a player only once 4057 puts it out.
TEST_F(StageScreen, OnlookerLabel)
{
    CProbe* watcher = Enter({0, 1}, 7);
    EXPECT_TRUE(watcher->IsOnlooker());
    EXPECT_TRUE(Visible("AudiLabel"));
}

TEST_F(StageScreen, PlayerPutOutSeesTheOnlookerLabel)
{
    CProbe* st = Enter({0, 1}, 1);
    EXPECT_FALSE(Visible("AudiLabel"));
    st->m_awaitingContinue = 0;
    Deliver(4057, [](CMsg& m) { m.Write<uint8_t>(1).Write<uint8_t>(1).Write<uint8_t>(0); });
    EXPECT_TRUE(st->IsOnlooker());
    EXPECT_TRUE(Visible("AudiLabel"));
    EXPECT_FALSE(Visible("normalgame"));
    EXPECT_FALSE(Visible("PKgame"));
}

struct SViewCase {
    uint8_t view, padPos;
    bool moved;
};
class StageScreenViews : public StageScreen, public ::testing::WithParamInterface<SViewCase> {};

// Note view 1, or 2 with the panel off the left, moves the panels; view 2 at the left does not.
TEST_P(StageScreenViews, SidePanels)
{
    const SViewCase& c = GetParam();
    m_fx.options->SetNoteView(c.view);
    m_fx.options->SetNotePadPos(c.padPos);
    MakeRoom({0, 1});
    auto* st = new CProbe;
    m_fx.Enter(st);
    const float dx = c.moved ? 1.0f : 0.0f;
    // The starter layout's places: Stage (200, 440), StageProgress (260, 460), MusicAttr (600, 300).
    EXPECT_EQ(Ctl("Stage")->m_x, 200 - 250 * dx);
    EXPECT_EQ(Ctl("StageProgress")->m_x, 260 + 250 * dx);
    EXPECT_EQ(Ctl("MusicAttr")->m_x, 600 + 420 * dx);
    EXPECT_EQ(Ctl("Playersandlookers")->m_x, 600 - 550 * dx);
    EXPECT_EQ(Ctl("winchat2")->m_y, 300 - 560 * dx);
    // The stage leaves the note panel where the options put it.
    EXPECT_EQ(m_fx.options->GetNotePadPos(), c.padPos);
}

INSTANTIATE_TEST_SUITE_P(Views, StageScreenViews,
                         ::testing::Values(SViewCase{0, 0, false}, SViewCase{1, 0, true}, SViewCase{2, 0, false},
                                           SViewCase{2, 1, true}));

// The four computer dancers' names and another.
TEST(StageTables, PortraitNames)
{
    EXPECT_EQ(stage::ComputerPortraitFrame("天线宝宝—小波"), 2);
    EXPECT_EQ(stage::ComputerPortraitFrame("天线宝宝—拉拉"), 3);
    EXPECT_EQ(stage::ComputerPortraitFrame("天线宝宝—迪西"), 4);
    EXPECT_EQ(stage::ComputerPortraitFrame("天线宝宝—丁丁"), 5);
    EXPECT_EQ(stage::ComputerPortraitFrame("天线宝宝"), -1);
    EXPECT_EQ(stage::ComputerPortraitFrame(nullptr), -1);
    plat::math::Vector3 v;
    EXPECT_FALSE(stage::LeaveSlotPosition(5, v));
    EXPECT_FALSE(stage::LeaveSlotPosition(-1, v));
}

// Seat 0's name picks the computer dancer's portrait, the local player's sex its own; an unknown
// name and a sex byte past the two keep the layout's pictures.
TEST_F(StageScreen, Portraits)
{
    MakeRoom({0, 1});
    std::snprintf(m_fx.room->seatPlayers[0]->m_name, 17, "%s", "天线宝宝—迪西");
    m_fx.room->seatPlayers[1]->m_gender = 1;
    CProbe* st = EnterDancing<CProbe>();
    ASSERT_EQ(st->PortraitFrames().size(), 6u);
    EXPECT_EQ(Ctl("touxiangR")->m_pic, st->PortraitFrames()[4].handle);
    EXPECT_EQ(Ctl("touxiangL")->m_pic, st->PortraitFrames()[1].handle);
}

TEST_F(StageScreen, UnknownNameAndSexKeepTheLayoutsPictures)
{
    MakeRoom({0, 1});
    m_fx.room->seatPlayers[1]->m_gender = 7;
    EnterDancing<CProbe>();
    EXPECT_EQ(Ctl("touxiangR")->m_pic, 0u);
    EXPECT_EQ(Ctl("touxiangL")->m_pic, 0u);
}

// Six players: the leave slots are 4 .. 0 on the stack; the first dancer out walks to slot 0 in
// 1000 ms (a tenth of the way a frame), the fifth to slot 4; a replay event 3 names each slot.
TEST_F(StageScreen, SixPlayersLeaveToTheFiveSlots)
{
    CProbe* st = Enter({0, 1, 2, 3, 4, 5}, 5);
    EXPECT_EQ(st->LeaveSlots(), (std::vector<int32_t>{4, 3, 2, 1, 0}));
    for (int seat = 0; seat < 5; ++seat) {
        CDancer* d = st->Dancer(st->SeatToDancer(seat));
        ASSERT_NE(d, nullptr);
        const plat::math::Vector3 start = d->m_vBasePos;
        d->m_nLife = stage::kOutLife;
        Frames(st, 1, 10);
        EXPECT_EQ(st->DancerOut(st->SeatToDancer(seat)), 2) << seat;
        EXPECT_EQ(st->LeaveSlot(st->SeatToDancer(seat)), seat);
        plat::math::Vector3 target;
        ASSERT_TRUE(stage::LeaveSlotPosition(seat, target));
        // One more frame: a tenth of the way.
        const plat::math::Vector3 before = d->m_vBasePos;
        Frames(st, 1, 10);
        EXPECT_NEAR(d->m_vBasePos.x, 0.1f * target.x + 0.9f * before.x, 0.01f);
        Frames(st, 1, 1000);
        EXPECT_EQ(st->DancerOut(st->SeatToDancer(seat)), 3);
        EXPECT_EQ(d->m_vBasePos.x, target.x);
        EXPECT_EQ(d->m_vBasePos.z, target.z);
        (void)start;
    }
    EXPECT_TRUE(st->LeaveSlots().empty());
    plat::math::Vector3 first, fifth;
    stage::LeaveSlotPosition(0, first);
    stage::LeaveSlotPosition(4, fifth);
    EXPECT_EQ(first.x, -145.0f);
    EXPECT_EQ(first.z, 145.0f);
    EXPECT_EQ(fifth.x, 160.0f);
    EXPECT_EQ(fifth.z, 130.0f);
}

// In game mode 1 an out dancer goes from 1 straight to 3 and stays where it stood.
TEST_F(StageScreen, ModeOneOutDancerDoesNotWalk)
{
    MakeRoom({0, 1, 2}, 2);
    m_fx.room->gameMode = 1;
    CProbe* st = EnterDancing<CProbe>();
    CDancer* d = st->Dancer(st->SeatToDancer(1));
    ASSERT_NE(d, nullptr);
    const plat::math::Vector3 start = d->m_vBasePos;
    d->m_nLife = stage::kOutLife;
    Frames(st, 1);
    EXPECT_EQ(st->DancerOut(st->SeatToDancer(1)), 3);
    EXPECT_EQ(st->LeaveSlot(st->SeatToDancer(1)), -1);
    EXPECT_EQ(d->m_vBasePos.x, start.x);
    EXPECT_EQ(st->LeaveSlots().size(), 2u);
}

// Without any 4015 the computer dancer (seat 0) takes every segment whole, the other player none
// from segment 2 on; each step writes seat 0's record {0, segment, kind, duration, 0, 1500, round}.
TEST_F(StageScreen, ComputerDancerDancesEverySegment)
{
    CProbe* st = Enter({0, 1, 2}, 1);
    CDancer* computer = st->ComputerDancer();
    CDancer* other = st->Dancer(st->SeatToDancer(2));
    ASSERT_TRUE(computer && other);
    const CDanceSeq* dance = st->RoundDance(0);
    ASSERT_GE(dance->GetSegmentCount(), 4u);
    for (uint32_t s = 1; s + 1 < dance->GetSegmentCount(); ++s) {
        st->m_segmentIndex = s - 1;
        const CDanceSeq::SSegment* before = other->m_pDanceSeq;
        st->StepSegment();
        EXPECT_EQ(computer->m_pDanceSeq, dance->GetSegment(s)) << s;
        if (s >= 2)
            EXPECT_EQ(other->m_pDanceSeq, before) << s;
        const std::vector<SReplaySeatRecord>& records = st->GetReplay()->GetSeatRecords(0, 0);
        ASSERT_FALSE(records.empty());
        const SReplaySeatRecord& r = records.back();
        int32_t words[6];
        std::memcpy(words, r.bytes + 4, sizeof words);
        float duration = 0;
        std::memcpy(&duration, r.bytes + 12, 4);
        EXPECT_EQ(r.bytes[0], 0);
        EXPECT_EQ(words[0], int32_t(s));
        EXPECT_EQ(duration, dance->GetSegmentDuration(s));
        EXPECT_EQ(words[3], 0);    // score
        EXPECT_EQ(words[4], 1500); // life
        EXPECT_EQ(words[5], 0);    // round
    }
}

} // namespace stagescreentest
