// The stage match state on a fake network client: the stage progress of the local player's
// judgements against the computer dancer's (bars, the floor, the opening), the song's end with
// 4021 and the poses, the round's dialog and its close, the round change of 4057 and its
// waiting rule, 4057 in the last round, a single player out of life (one 4014 written out by
// hand, no poses), the schedule out of order, the keys, and the way out after the fade.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "2DControl/CtlBase.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticStageDlg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "state/matchplay/MatchFixture.h"
#include "state/matchplay/stage/StateGameplayMatchStage.h"
#include "ui/QelUIMgr.h"

namespace stagestatetest {

class CProbe : public CStateGameplayMatch_Stage {
public:
    using CStateGameplayMatch_Stage::m_awaitingContinue;
    using CStateGameplayMatch_Stage::m_round;
    using CStateGameplayMatch_Stage::m_roundNoteCount;
};

class StageState : public matchfixture::MatchTest {
protected:
    CProbe* Enter(std::vector<int> seats, int localSeat = -1)
    {
        MakeRoom(std::move(seats), localSeat);
        for (int r = 0; r < 5; ++r)
            m_fx.room->stageTargets[r] = 1000 + r;
        CProbe* st = EnterDancing<CProbe>();
        ClearSent();
        return st;
    }
    void Judge(CProbe* st, int cls, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            st->OnJudgement(&cls);
    }
    void EndSong(CProbe* st)
    {
        st->RoundTrack(st->GetRound())->GetNote()->SetState(CNewNote::PLAY_OVER);
        Frames(st, 1);
    }
};

// The round opens level (1 : 1, bar A); each judgement weighs the grades and the computer dancer
// runs evenly towards the target.
TEST_F(StageState, JudgementsRaceTheComputerDancer)
{
    CProbe* st = Enter({0, 1});
    EXPECT_EQ(st->StageScore(), 1);
    EXPECT_EQ(st->ComputerScore(), 1);
    st->m_roundNoteCount = 10;
    Judge(st, 4, 2);
    EXPECT_EQ(st->JudgedNotes(), 2);
    // Two grade-4 judgements and a combo of two: 100 + 36; the computer dancer 1000 x 2 / 10.
    EXPECT_EQ(st->StageScore(), 136);
    EXPECT_EQ(st->ComputerScore(), 200);
    EXPECT_TRUE(st->Bars().showB);
    Judge(st, 1, 3);
    EXPECT_EQ(st->StageScore(), 136 - 30);
    st->OwnDancer()->m_nLife = stage::kOutLife;
    Judge(st, 1);
    // At the floor the dancer's own counters stay; bar B shows empty with the marker at the left.
    EXPECT_EQ(st->OwnDancer()->m_nJudgeCount[3], 3u);
    EXPECT_EQ(st->StageScore(), 136 - 30);
    EXPECT_TRUE(st->Bars().showB);
    EXPECT_EQ(st->Bars().position, 0);
}

// The song's end sends 4021 once, the dancers pose, and the round's dialog opens; closing it by
// going on clears the wait, and the round result 4057 then moves to the next round.
TEST_F(StageState, SongEndPosesDialogAndRoundChange)
{
    CProbe* st = Enter({0, 1});
    EndSong(st);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{4021});
    Frames(st, 10);
    EXPECT_EQ(Sent(4021).size(), 1u);
    ASSERT_NE(st->StageDialog(), nullptr);
    EXPECT_TRUE(st->RoundDialogOpened());
    // 4057 before the player has chosen: no round change.
    Deliver(4057, [](CMsg& m) { m.Write<uint8_t>(0); });
    EXPECT_EQ(st->GetRound(), 0);
    st->StageDialog()->StartStageTimer(1);
    st->StageDialog()->OnStageOk(0, nullptr, 0);
    st->StageDialog()->OnStageContinue(0, nullptr, 0);
    EXPECT_EQ(Body(4056), std::vector<uint8_t>{1});
    st->StageDialog()->OnOk(0, nullptr, 0);
    Frames(st, 1);
    EXPECT_EQ(st->StageDialog(), nullptr);
    EXPECT_FALSE(st->AwaitingContinue());
    Deliver(4057, [](CMsg& m) { m.Write<uint8_t>(1).Write<uint8_t>(1).Write<uint8_t>(1); });
    EXPECT_EQ(st->GetRound(), 1);
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_COUNTDOWN);
    EXPECT_TRUE(st->AwaitingContinue());
    EXPECT_FALSE(st->RoundDialogOpened());
}

// A player whom 4057 puts out watches from then on; in the last round 4057 only ends the match.
TEST_F(StageState, RoundResultPutsOutAndEndsInTheLastRound)
{
    CProbe* st = Enter({0, 1});
    st->m_awaitingContinue = 0;
    Deliver(4057, [](CMsg& m) { m.Write<uint8_t>(2).Write<uint8_t>(0).Write<uint8_t>(0).Write<uint8_t>(9); });
    EXPECT_TRUE(st->IsOnlooker());
    EXPECT_EQ(st->GetRound(), 1);
    st->m_round = 4;
    Deliver(4057, [](CMsg& m) { m.Write<uint8_t>(0); });
    EXPECT_TRUE(st->MatchOver());
    EXPECT_EQ(st->GetRound(), 4);
}

// One seated player falls to the floor: one final 4014 {segments, 0.0, counts, max combo, -150,
// 0}, the game over runs, and no poses in game mode 0.
TEST_F(StageState, SinglePlayerOutOfLife)
{
    CProbe* st = Enter({0});
    Judge(st, 4, 3);
    Judge(st, 2);
    st->OwnDancer()->m_nLife = stage::kOutLife;
    Frames(st, 1);
    const std::vector<std::vector<uint8_t>> reports = Sent(4014);
    ASSERT_EQ(reports.size(), 1u);
    const uint32_t segments = st->RoundDance(0)->GetSegmentCount();
    const std::vector<uint8_t> expected = {
        uint8_t(segments), 0, 0, 0, // i32 segment count
        0, 0, 0, 0,                 // f32 0.0
        3, 0, 0, 0, 1, 0, 0, 0,     // the four counts
        3, 0, 0, 0,                 // u32 max combo
        0x6A, 0xFF, 0xFF, 0xFF,     // i32 -150
        0, 0, 0, 0};
    EXPECT_EQ(reports[0], expected);
    EXPECT_TRUE(st->MatchOver());
    Frames(st, 20);
    EXPECT_EQ(Sent(4014).size(), 1u);
    EXPECT_EQ(st->RoundEndStep(), 0);
    EXPECT_EQ(st->GameOverStep(), 3);
}

// The schedule keeps its entries (every key style) and takes the current round's, whatever stands
// in front.
TEST_F(StageState, ScheduleOutOfOrder)
{
    MakeRoom({0, 1});
    auto* st = new CProbe;
    m_fx.Enter(st);
    for (int i = 0; i < 400 && st->GetMatchPhase() == CStateGameplayMatch::MATCH_WAIT_THREAD; ++i)
        Frames(st, 1);
    for (int r = 0; r < 5; ++r)
        Deliver(2504, [&](CMsg& m) { MusicData(m, 0, gameplayfixture::kSongId); });
    Frames(st, 1);
    Deliver(2506, [](CMsg& m) {
        m.Write<uint8_t>(2).Write<uint32_t>(90).Write<uint8_t>(3);
        m.Write<uint8_t>(0).Write<uint32_t>(9999).Write<uint8_t>(4);
        for (int i = 0; i < 4; ++i)
            m.Write<uint8_t>(255).Write<uint32_t>(0).Write<uint8_t>(0);
    });
    ASSERT_EQ(st->StageSchedule().size(), 2u);
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_STAGE);
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now); });
    for (int i = 0; i < 200 && st->GetMatchPhase() != CStateGameplayMatch::MATCH_PLAYING; ++i)
        Frames(st, 1);
    st->OnSongStart();
    Frames(st, 2, 1);
    ASSERT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_DANCING);
    EXPECT_EQ(st->StageSchedule().size(), 1u) << "round 0's entry behind round 2's was taken";
    EXPECT_EQ(st->StageSchedule()[0].round, 2);
}

// Q with Ctrl leaves only when watching or out (3005 with flag 1, the fade); after the fade the
// state sends 1009 and goes to the web page state.
TEST_F(StageState, KeysAndTheWayOut)
{
    CProbe* st = Enter({0, 1});
    st->OnStageKey(16, 8);
    EXPECT_TRUE(SentIds().empty());
    st->OnStageKey(60, 0);
    EXPECT_EQ(st->CameraIndex(), 0);
    st->OwnDancer()->m_nLife = stage::kOutLife;
    Frames(st, 1);
    ClearSent();
    st->OnStageKey(16, 8);
    ASSERT_EQ(SentIds(), std::vector<uint16_t>{3005});
    EXPECT_EQ(m_net->m_flags.back(), 1);
    EXPECT_TRUE(m_fx.ui->IsFadingOut());
    m_fx.clock->now += 1100; // the fade has run its course
    m_fx.ui->RenderFade();
    ASSERT_TRUE(m_fx.ui->IsFadeDone());
    Frames(st, 1);
    EXPECT_EQ(Sent(1009).size(), 1u);
    EXPECT_EQ(st->GetNextState(), 17);
}

// A round's music that cannot be had leaves, after the fade, for the stage room (no 1009).
TEST_F(StageState, FailedMusicLeavesForTheStageRoom)
{
    MakeRoom({0, 1});
    auto* st = new CProbe;
    m_fx.Enter(st);
    for (int i = 0; i < 400 && st->GetMatchPhase() == CStateGameplayMatch::MATCH_WAIT_THREAD; ++i)
        Frames(st, 1);
    Deliver(2504, [&](CMsg& m) { MusicData(m, 1, gameplayfixture::kSongId); });
    ASSERT_TRUE(m_fx.ui->IsFadingOut());
    m_fx.clock->now += 1100;
    m_fx.ui->RenderFade();
    Frames(st, 1);
    EXPECT_EQ(st->GetNextState(), CStateGameplayMatch_Stage::kStateStageRoom);
    EXPECT_TRUE(Sent(1009).empty());
}

} // namespace stagestatetest
