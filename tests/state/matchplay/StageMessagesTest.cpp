// The stage's own messages against bodies written by hand: the final ranking 4063 (three entries
// of rank 1, an unranked computer dancer, a seat past the six, the record byte and value), a
// second 2506, 2512 twice, 3006 with 0, 4057 for a seat without a dancer and for the local
// seat, 4015 in its stage form, and 4060 with the computer dancer's own score.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticStageDlg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/matchplay/StageFixture.h"
#include "state/matchplay/stage/StateGameplayMatchStage.h"
#include "system/options/GameOption.h"
#include "system/scene/CameraMgr.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace stagemessagestest {

using stagefixture::CProbe;

class StageMessages : public stagefixture::StageTest {
protected:
    int32_t Number(const char* name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl(name));
        const std::string text = label ? label->GetText() : "";
        return text.empty() ? -1 : std::stoi(text);
    }
    bool Shown(const char* name) const
    {
        Ctl2D::CCtlBase* c = m_fx.Ctl(name);
        return c && c->IsVisible();
    }
    // One 4063 entry: seat, a, rank, b, record byte, record value.
    static void Rank(CMsg& m, uint8_t seat, uint8_t rank, uint8_t recordByte = 0, uint32_t value = 0)
    {
        m.Write<uint8_t>(seat).Write<uint8_t>(3).Write<uint8_t>(rank).Write<uint8_t>(9);
        m.Write<uint8_t>(recordByte).Write<uint32_t>(value);
    }
};

// Three entries of rank 1 take ranks 0, 1 and 2 in message order; each seat's record takes the
// record byte and value.
TEST_F(StageMessages, FinalRankingMakesRanksUnique)
{
    CProbe* st = Enter({0, 1, 2, 3}, 1);
    Deliver(4063, [](CMsg& m) {
        m.Write<uint8_t>(3);
        Rank(m, 1, 1, 7, 0x01020304);
        Rank(m, 2, 1);
        Rank(m, 3, 1);
    });
    ASSERT_NE(st->StageDialog(), nullptr);
    EXPECT_TRUE(st->RankingShown());
    EXPECT_EQ(Number("rank1"), 1);
    EXPECT_EQ(Number("rank2"), 2);
    EXPECT_EQ(Number("rank3"), 3);
    EXPECT_FALSE(Shown("Rank4"));
    EXPECT_EQ(m_fx.room->seatPlayers[1]->m_stageRecordByte, 7);
    EXPECT_EQ(m_fx.room->seatPlayers[1]->m_stageRecordValue, 0x01020304u);
}

// 4028 starts round 0: by the game mode the other side's counter goes (`PKgame` in modes 0 and 2,
// `normalgame` in mode 1, neither elsewhere), the six names and scores are cleared and their life
// bars hidden, the camera lists play, and with the fixed view the first preset camera is active.
struct SStartCase {
    int mode;
    bool pkShown, normalShown, fixedView;
};

// The camera manager outlives the state.
struct SCameraHolder {
    CCameraMgr cameraMgr;
};

class StageStart : protected SCameraHolder, public StageMessages, public ::testing::WithParamInterface<SStartCase> {};

TEST_P(StageStart, HidesTheOtherCounterClearsTheBoardAndStartsTheCameras)
{
    const SStartCase c = GetParam();
    MakeRoom({0, 1, 2, 3});
    m_fx.room->gameMode = uint8_t(c.mode);
    m_fx.options->SetFixedView(c.fixedView);
    auto show = [this](const std::string& name) {
        if (Ctl2D::CCtlBase* control = m_fx.Ctl(name.c_str()))
            control->SetVisible(true);
    };
    CProbe* st = EnterCountingDown<CProbe>(0, [&] {
        show("PKgame");
        show("normalgame");
        for (int d = 0; d < 6; ++d) {
            const std::string n = std::to_string(d);
            for (const std::string& label : {"nick" + n, "score" + n})
                if (auto* l = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl(label.c_str())))
                    l->SetText("x");
            show("hp" + n + "_progress");
        }
    });
    ASSERT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_COUNTDOWN) << c.mode;
    EXPECT_EQ(Shown("PKgame"), c.pkShown) << c.mode;
    EXPECT_EQ(Shown("normalgame"), c.normalShown) << c.mode;
    EXPECT_TRUE(Shown("win2")) << c.mode;
    for (int d = 0; d < 6; ++d) {
        const std::string n = std::to_string(d);
        for (const std::string& label : {"nick" + n, "score" + n}) {
            auto* l = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl(label.c_str()));
            ASSERT_NE(l, nullptr) << label;
            EXPECT_EQ(l->GetText(), "") << label << " in mode " << c.mode;
        }
        ASSERT_NE(m_fx.Ctl(("hp" + n + "_progress").c_str()), nullptr) << d;
        EXPECT_FALSE(Shown(("hp" + n + "_progress").c_str())) << d << " in mode " << c.mode;
    }
    CCameraMgr* cameras = CCameraMgr::Get();
    ASSERT_NE(cameras, nullptr);
    EXPECT_EQ(cameras->playing, 1) << c.mode;
    EXPECT_EQ(st->CameraIndex(), c.fixedView ? 0 : -1) << c.mode;
    if (c.fixedView)
        EXPECT_EQ(cameras->GetActiveCamera(), st->m_seatCameras[0]) << c.mode;
}

INSTANTIATE_TEST_SUITE_P(Modes, StageStart,
                         ::testing::Values(SStartCase{0, false, true, false}, SStartCase{1, true, false, true},
                                           SStartCase{2, false, true, true}, SStartCase{5, true, true, false}));

// Another player's combo effect (4036) acts in game modes 0 to 2 only: in mode 5 it is not even
// recorded.
TEST_F(StageMessages, ComboEffectsOutsideTheFirstThreeModesDoNothing)
{
    MakeRoom({0, 1});
    m_fx.room->gameMode = 5;
    CProbe* st = EnterDancing<CProbe>();
    ClearSent();
    ASSERT_NE(st->GetReplay(), nullptr);
    const size_t before = st->GetReplay()->GetEvents().size();
    Deliver(4036, [](CMsg& m) { m.Write<uint8_t>(1).Write<uint16_t>(3); });
    EXPECT_EQ(st->GetReplay()->GetEvents().size(), before);
}

// Each entry of the final ranking writes its seat into the seat's player record.
TEST_F(StageMessages, FinalRankingWritesTheSeatIntoThePlayerRecord)
{
    Enter({0, 1, 2}, 1);
    m_fx.room->seatPlayers[2]->m_seat = 9;
    Deliver(4063, [](CMsg& m) {
        m.Write<uint8_t>(1);
        Rank(m, 2, 1);
    });
    EXPECT_EQ(m_fx.room->seatPlayers[2]->m_seat, 2);
}

// The computer dancer unranked gets no row; a seat past the six is skipped; a cut entry ends
// the reading.
TEST_F(StageMessages, UnrankedComputerDancerGetsNoRow)
{
    CProbe* st = Enter({0, 1}, 1);
    Deliver(4063, [](CMsg& m) {
        m.Write<uint8_t>(4);
        Rank(m, 0, 255, 5, 6);
        Rank(m, 9, 2);
        Rank(m, 1, 1);
        m.Write<uint8_t>(1); // the fourth entry is cut short
    });
    ASSERT_NE(st->StageDialog(), nullptr);
    EXPECT_TRUE(Shown("Rank1"));
    EXPECT_EQ(Number("rank1"), 1);
    EXPECT_FALSE(Shown("Rank2"));
    EXPECT_EQ(m_fx.room->seatPlayers[0]->m_stageRecordByte, 5);
}

// A second 2506 changes nothing and sends no 4027; 2512 builds the stage again (the old dancers
// released) and answers 4027 each time.
TEST_F(StageMessages, SecondScheduleAndRebuilds)
{
    MakeRoom({0, 1});
    CProbe* st = EnterCountingDown<CProbe>();
    ASSERT_EQ(st->StageSchedule().size(), 1u);
    ClearSent();
    Deliver(2506, [](CMsg& m) {
        for (int i = 0; i < 6; ++i)
            m.Write<uint8_t>(1).Write<uint32_t>(5).Write<uint8_t>(2);
    });
    EXPECT_TRUE(SentIds().empty());
    EXPECT_EQ(st->StageSchedule().size(), 1u);
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_COUNTDOWN);
    for (int k = 0; k < 2; ++k) {
        Deliver(2512, [](CMsg&) {});
        EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_STAGE);
        EXPECT_EQ(st->DancerCount(), 2u);
        ASSERT_NE(st->ComputerDancer(), nullptr);
        EXPECT_EQ(st->LeaveSlots(), std::vector<int32_t>{0});
    }
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{4027, 4027}));
    EXPECT_EQ(m_net->m_flags, (std::vector<int>{0, 0}));
}

// 3006 with 0 neither changes the state nor fades; another result closes the open pop-up only.
TEST_F(StageMessages, LeaveAnswerZeroDoesNothing)
{
    CProbe* st = Enter({0, 1});
    Deliver(3006, [](CMsg& m) { m.Write<int32_t>(0); });
    EXPECT_FALSE(m_fx.ui->IsFading());
    EXPECT_EQ(st->GetNextState(), -1);
    Deliver(3006, [](CMsg& m) { m.Write<int32_t>(1); });
    EXPECT_FALSE(m_fx.ui->IsFading());
    EXPECT_EQ(st->GetNextState(), -1);
}

// 4057 for a seat without a dancer touches nothing; for the local seat it makes the player an
// onlooker; the round changes once.
TEST_F(StageMessages, RoundResultSeatWithoutDancerAndLocalSeat)
{
    CProbe* st = Enter({0, 1}, 1);
    st->m_awaitingContinue = 0;
    const int32_t computerLife = st->ComputerDancer()->m_nLife;
    Deliver(4057, [](CMsg& m) { m.Write<uint8_t>(2).Write<uint8_t>(4).Write<uint8_t>(0).Write<uint8_t>(1).Write<uint8_t>(0); });
    EXPECT_EQ(st->ComputerDancer()->m_nLife, computerLife);
    EXPECT_TRUE(st->IsOnlooker());
    EXPECT_EQ(st->OwnDancer()->m_nLife, stage::kOutLife);
    EXPECT_EQ(st->GetRound(), 1);
}

// 4015 of the stage: u8 seat, i32 segment, f32 time, i32 score, i32 life, u16; the seat records
// carry score 0, the dancer takes score and life, and the u16 counts nothing.
TEST_F(StageMessages, ProgressInItsStageForm)
{
    CProbe* st = Enter({0, 1, 2}, 1);
    CMsg m(4015);
    const uint8_t body[] = {2,    0,    0, 0, 0,   // seat 2, segment 0
                            0,    0,    0, 0x40,   // 2.0 s
                            0x09, 0x03, 0, 0,      // score 777
                            0x58, 0x02, 0, 0,      // life 600
                            5,    0};              // u16
    m.WriteData(body, sizeof body);
    m.Clear();
    st->OnNetMsg(&m);
    CDancer* d = st->Dancer(st->SeatToDancer(2));
    EXPECT_EQ(d->m_nScore, 777);
    EXPECT_EQ(d->m_nLife, 600);
    EXPECT_EQ(d->m_nJudgeCount[0], 0u);
    const std::vector<SReplaySeatRecord>& records = st->GetReplay()->GetSeatRecords(0, 2);
    ASSERT_EQ(records.size(), 2u);
    for (const SReplaySeatRecord& r : records) {
        int32_t score = -1;
        std::memcpy(&score, r.bytes + 16, 4);
        EXPECT_EQ(score, 0);
    }
    // A cut body changes nothing.
    CMsg cut(4015);
    cut.WriteData(body, 10);
    cut.Clear();
    st->OnNetMsg(&cut);
    EXPECT_EQ(d->m_nScore, 777);
}

// 4060: the computer dancer's score replaces the server's in its record; the level gain goes to
// the seated player's record; the local own flag starts the stage timer.
TEST_F(StageMessages, ResultsTakeTheComputerDancersScore)
{
    CProbe* st = Enter({0, 1}, 1);
    st->ComputerDancer()->m_nScore = 4321;
    const uint16_t level = m_fx.room->seatPlayers[1]->m_level;
    m_fx.room->seatPlayers[1]->m_roomTeam = 0;
    Deliver(4060, [](CMsg& m) {
        m.Write<int32_t>(2);
        for (uint8_t seat : {0, 1}) {
            m.Write<uint8_t>(seat);
            for (int k = 0; k < 5; ++k)
                m.Write<int32_t>(k + 1);
            m.Write<int32_t>(999).Write<uint8_t>(2).Write<int32_t>(6).Write<uint8_t>(7).Write<uint8_t>(seat);
        }
    });
    ASSERT_NE(st->StageDialog(), nullptr);
    EXPECT_EQ(st->StageResult(0).score, 4321);
    EXPECT_EQ(st->StageResult(1).score, 999);
    EXPECT_EQ(st->StageResult(1).values[4], 5);
    EXPECT_EQ(st->StageResult(1).value6, 6);
    EXPECT_EQ(m_fx.room->seatPlayers[1]->m_level, uint16_t(level + 2));
    EXPECT_TRUE(st->StageDialog()->StagePassed());
}

} // namespace stagemessagestest
