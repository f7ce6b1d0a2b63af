// The match state on a fake network client: the round machine from the first music request to
// the countdown, its bad answers, the schedule, the players leaving, the results bytes written
// by hand, the judgements' reports and the game over, and the match's tables.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "dialog/results/StatisticDlg.h"
#include "net/Msg.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteTrack.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "state/gameplay/GameplayTables.h"
#include "state/matchplay/MatchBoard.h"
#include "state/matchplay/MatchTables.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "state/gameplay/GameplayFixture.h"
#include "state/gameplay/GameplayStateFixture.h"
#include "state/matchplay/MatchFixture.h"
#include "support/starter/StatisLayouts.h"
#include "support/starter/GameplayDisplayLayout.h"
#include "support/starter/GameplayPictures.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "note/replay/ReplayRecorder.h"
#include "note/replay/ReplayTypes.h"
#include "platform/clock/NormalTimer.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/options/GameOption.h"
#include "support/render/Ui2DHarness.h"
#include "system/render/UIPicMgr.h"
#include "system/scene/CameraMgr.h"

// The process-wide slot of the instance manager (a test lends its own for one message).
extern CInstanceMgr* g_instanceMgr;

namespace matchstate {

using gameplayfixture::CSongRoom;

// Opens what the tests read and drive.
class CProbe : public CStateGameplayMatch {
public:
    using CStateGameplayMatch::m_currentCombo;
    using CStateGameplayMatch::m_matchPhase;
    using CStateGameplayMatch::m_playersAtStart;
    using CStateGameplayMatch::m_nShowTimeLevel;
    using CStateGameplayMatch::m_bShowTimeSent;
    using CStateGameplayMatch::m_outState;
    using CStateGameplayMatch::m_matchOver;
    using CStateGameplayMatch::m_endState;
};

// Each helper builds on the one before it: Enter stops at the loading phase, EnterLoaded answers
// the song requests, and EnterStaged adds the schedule that builds the stage. Tests that need a
// special game mode, team or item flag write it into the room between MakeRoom and the helper, so
// that the state finds it there when it starts.
class MatchState : public matchfixture::MatchTest {
protected:
    CProbe* Enter()
    {
        auto* st = new CProbe;
        m_fx.Enter(st);
        // The wait phase takes no fixed number of frames, so the loop steps one at a time until it
        // ends. The limit of 400 turns a state that never gets past it into a failed check rather
        // than an endless run.
        for (int i = 0; i < 400 && st->GetMatchPhase() == CStateGameplayMatch::MATCH_WAIT_THREAD; ++i)
            Frames(st, 1);
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and would not
        // compile in a function that returns a pointer.
        EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_LOADING);
        return st;
    }
    // Enters and answers the five requests.
    CProbe* EnterLoaded()
    {
        CProbe* st = Enter();
        // The answers can be delivered back to back with no frame between them, because the next
        // request leaves while an answer is being handled and not on the next frame.
        for (int r = 0; r < 5; ++r)
            Deliver(2504, [&](CMsg& m) { MusicData(m, 0, gameplayfixture::kSongId); });
        // The loaded report 2511 goes out on this frame, not inside the fifth answer, so without
        // it the state would not yet have reported.
        Frames(st, 1);
        return st;
    }
    CProbe* EnterStaged()
    {
        CProbe* st = EnterLoaded();
        // The schedule is always six entries of a byte, a uint32 and a byte. Here only the first
        // names a round; 255 in the first byte marks an unused entry, which the state leaves out
        // of RoundSchedule.
        Deliver(2506, [](CMsg& m) {
            for (int i = 0; i < 6; ++i)
                m.Write<uint8_t>(i == 0 ? 0 : 255).Write<uint32_t>(30).Write<uint8_t>(1);
        });
        return st;
    }
};

TEST_F(MatchState, AsksTheFiveRoundsInTurnAndReportsThemLoaded)
{
    MakeRoom({0, 2});
    CProbe* st = Enter();
    EXPECT_EQ(Sent(2503), (std::vector<std::vector<uint8_t>>{{0}}));
    // 0x1000000 + 76 arrives for song 77; the others as they are.
    const int32_t ids[5] = {0x1000000 + 76, 77, 77, 77, 77};
    // The level cycles through 0, 1, 2, 0, 1, so the last round gets 4 % 3 = 1, which the
    // RoundLevel(4) check below relies on. A wrong round index in the storage would show up as
    // another level.
    for (int r = 0; r < 5; ++r) {
        Deliver(2504, [&](CMsg& m) { MusicData(m, 0, ids[r], uint8_t(r % 3)); });
        EXPECT_EQ(st->GetLoadRound(), r + 1);
        if (r == 0)
            EXPECT_EQ(st->MsPerBeat(), 500); // 8 s over four measures of four beats
    }
    EXPECT_EQ(Sent(2503), (std::vector<std::vector<uint8_t>>{{0}, {1}, {2}, {3}, {4}}));
    EXPECT_EQ(st->RoundMusicId(0), 77);
    EXPECT_EQ(st->RoundLevel(4), 1);
    EXPECT_EQ(st->SongSeconds(), 8);
    // The fifth answer alone sends nothing: the report depends on the frame after it. The frames
    // run at the end of the test show that it is sent once and not again on later frames.
    EXPECT_TRUE(Sent(2511).empty());
    Frames(st, 1);
    EXPECT_EQ(Sent(2511).size(), 1u);
    EXPECT_TRUE(Sent(4068).empty()); // key style 0
    // A sixth answer is dropped.
    Deliver(2504, [&](CMsg& m) { MusicData(m, 0, 77); });
    EXPECT_EQ(Sent(2503).size(), 5u);
    Frames(st, 3);
    EXPECT_EQ(Sent(2511).size(), 1u);
}

TEST_F(MatchState, FailedAnswerAsksNoMoreAndLeavesForTheMatchRoom)
{
    MakeRoom({0});
    CProbe* st = Enter();
    Deliver(2504, [&](CMsg& m) { MusicData(m, 0, 77); });
    // A failed answer is a lone nonzero int32 with no song fields behind it, so the state has to
    // stop at the result and read no further.
    Deliver(2504, [&](CMsg& m) { m.Write<int32_t>(1); });
    // The two requests are the one sent on entry and the one that followed the good first answer.
    // The failed answer adds none.
    EXPECT_EQ(Sent(2503).size(), 2u);
    EXPECT_EQ(st->GetNextState(), CStateGameplayMatch::kStateMatchRoom);
    // An unknown song does the same in a fresh state.
}

TEST_F(MatchState, UnlistedSongIsFatalToo)
{
    MakeRoom({0});
    CProbe* st = Enter();
    // The result is 0, so the answer itself is good; it is the lookup of song 12 in the song list
    // that fails. Only the request from entry has been sent by then.
    Deliver(2504, [&](CMsg& m) { MusicData(m, 0, 12); });
    EXPECT_EQ(Sent(2503).size(), 1u);
    EXPECT_EQ(st->GetNextState(), CStateGameplayMatch::kStateMatchRoom);
}

TEST_F(MatchState, ScheduleBuildsTheStageOnceAndTheStartCountsDown)
{
    MakeRoom({0, 2, 5});
    CProbe* st = EnterLoaded();
    // A start before the stage is dropped.
    Deliver(4028, [](CMsg& m) { m.Write<uint32_t>(0); });
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_LOADING);
    // Only rounds 0 and 1 are filled, with 30 and 31 seconds, so the stored schedule must have two
    // entries and its second must hold 31.
    Deliver(2506, [](CMsg& m) {
        for (int i = 0; i < 6; ++i)
            m.Write<uint8_t>(i < 2 ? uint8_t(i) : 255).Write<uint32_t>(30 + i).Write<uint8_t>(1);
    });
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_STAGE);
    EXPECT_EQ(Sent(4027).size(), 1u);
    ASSERT_EQ(st->RoundSchedule().size(), 2u);
    EXPECT_EQ(st->RoundSchedule()[1].remainingSeconds, 31u);
    EXPECT_EQ(st->DancerCount(), 3u);
    // Seats and dancer indices are different numbers: seats 0, 2 and 5 are packed into dancers 0,
    // 1 and 2. Code that has a seat must go through SeatToDancer first.
    EXPECT_EQ(st->SeatToDancer(5), 2);
    EXPECT_EQ(st->OwnDancer(), st->Dancer(0));
    // A second schedule changes nothing.
    Deliver(2506, [](CMsg& m) {
        // All six entries are valid here and differ from the first schedule. A state that took
        // them would answer with a second 4027, which the count below rules out.
        for (int i = 0; i < 6; ++i)
            m.Write<uint8_t>(0).Write<uint32_t>(1).Write<uint8_t>(1);
    });
    EXPECT_EQ(Sent(4027).size(), 1u);

    // The start is a point on the fixture's clock, not a delay. Five frames of 50 ms reach 250 ms
    // and stay in the countdown; ten more reach 750 ms and pass the 500 ms mark.
    const uint32_t start = m_fx.clock->now + 500;
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(start); });
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_COUNTDOWN);
    Frames(st, 5, 50);
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_COUNTDOWN);
    Frames(st, 10, 50);
    // At least PLAYING, since the state may already have moved on to a later phase within the
    // remaining frames.
    EXPECT_GE(st->GetMatchPhase(), CStateGameplayMatch::MATCH_PLAYING);
    EXPECT_EQ(st->RoundTrack(0)->GetNote()->GetState(), CNewNote::PLAY_RUNNING);
}

TEST_F(MatchState, NextRoundCarriesTheComboAndIsDroppedInTheLastRound)
{
    MakeRoom({0});
    CProbe* st = EnterStaged();
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now); });
    Frames(st, 3);
    ASSERT_GE(st->GetMatchPhase(), CStateGameplayMatch::MATCH_PLAYING);
    // The combo is set on the first round's note only. It has to pass through every round change
    // to reach the note of round 4, so a change that forgets to hand it on breaks the last check.
    st->RoundTrack(0)->GetNote()->SetCombo(37);
    // Rounds count from 0, so four messages lead from round 0 to round 4. Each one gives a start
    // 100 ms ahead, which puts the state back into the countdown, and the frames then let the new
    // round get going.
    for (uint8_t r = 1; r < 5; ++r) {
        Deliver(4022, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now + 100); });
        EXPECT_EQ(st->GetRound(), r);
        EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_COUNTDOWN);
        Frames(st, 4);
    }
    EXPECT_EQ(st->CarryCombo(), 37);
    EXPECT_EQ(st->RoundTrack(4)->GetNote()->GetCombo(), 37);
    // Round 4 is the last of five, so there is no track to change to and the round number must
    // stay where it is.
    Deliver(4022, [&](CMsg& m) { m.Write<uint32_t>(0); });
    EXPECT_EQ(st->GetRound(), 4);
}

TEST_F(MatchState, LocalPlayerLeavingBecomesAnOnlooker)
{
    MakeRoom({0, 1, 2});
    CProbe* st = EnterStaged();
    // The pointer is taken before the message because the removal changes the indices: afterwards
    // the same dancer is found at index 0.
    CDancer* last = st->Dancer(2);
    Deliver(3007, [](CMsg& m) { m.Write<uint8_t>(0); });
    EXPECT_EQ(st->OwnDancer(), nullptr);
    EXPECT_TRUE(st->IsOnlooker());
    EXPECT_EQ(st->DancerCount(), 2u);
    EXPECT_EQ(st->Dancer(0), last); // the last player moved into the freed index
    EXPECT_EQ(st->SeatToDancer(2), 0);
    // 255 is the answer for a seat without a dancer. It must be checked before the value is used
    // as an index.
    EXPECT_EQ(st->SeatToDancer(0), 255);
    // The judgement callbacks do nothing without an own dancer.
    st->OnJudge(4);
    EXPECT_TRUE(Sent(4035).empty());
}

TEST_F(MatchState, ProgressOutsideTheDanceSetsOnlyScoreAndLife)
{
    MakeRoom({0, 1});
    CProbe* st = EnterStaged();
    // One segment below the range, one past the dance and the largest int32, where adding one
    // would overflow. The segment comes from the message and would index the peer's steps, so it
    // has to be checked as it stands, before any arithmetic.
    for (int32_t segment : {-1, 40, 0x7fffffff}) {
        Deliver(4015, [&](CMsg& m) {
            m.Write<uint8_t>(1).Write<int32_t>(segment).Write<float>(2.0f).Write<int32_t>(900).Write<int32_t>(300);
            for (int i = 0; i < 4; ++i)
                m.Write<uint16_t>(1);
        });
        EXPECT_EQ(st->Dancer(1)->m_nScore, 900);
        EXPECT_EQ(st->Dancer(1)->m_nLife, 300);
        // No step may be stored for a segment outside the dance, while the score and life of the
        // same message still count.
        EXPECT_TRUE(st->PeerSteps(1).empty());
    }
}

// Results rows: seat, six i32, u8 place, two u16, u32, u32, u8 level gain, u32, u8, [show time
// 5 x u8 + u32], [item u16], u8, u32, u32, u32, u8, u8.
void ResultRow(CMsg& m, uint8_t seat, uint32_t score, uint8_t place, bool showTime, bool item)
{
    m.Write<uint8_t>(seat);
    // The row's score is the sixth of these values; the first five are filler that differs from
    // it, so reading the wrong field would change the order of the rows.
    for (uint32_t v : {10u, 9u, 8u, 7u, 6u, score})
        m.Write<uint32_t>(v);
    m.Write<uint8_t>(place).Write<uint16_t>(1).Write<uint16_t>(2).Write<uint32_t>(300).Write<uint32_t>(4);
    m.Write<uint8_t>(1).Write<uint32_t>(5).Write<uint8_t>(0);
    // A row carries no length, so the optional blocks must be written exactly when the room's mode
    // makes the state read them. One block too many or too few shifts every field after it,
    // including all later rows.
    if (showTime) {
        for (int i = 0; i < 5; ++i)
            m.Write<uint8_t>(uint8_t(i));
        m.Write<uint32_t>(77);
    }
    if (item)
        m.Write<uint16_t>(3);
    m.Write<uint8_t>(0).Write<uint32_t>(60).Write<uint32_t>(0).Write<uint32_t>(0).Write<uint8_t>(0).Write<uint8_t>(0);
}

// Entry i of the names is the player expected in row i of the dialog, written as P and the seat
// number.
struct SResultsCase {
    uint8_t gameMode, showTime;
    std::vector<std::string> names; // in row order
};

// MatchState itself is not parameterised, so the parameter interface is mixed in here. The other
// suites with cases below do the same, which leaves the plain fixture usable for TEST_F.
class MatchResults : public MatchState, public ::testing::WithParamInterface<SResultsCase> {};

TEST_P(MatchResults, RowsKeptUntilTheDialogOpensThenOrdered)
{
    const SResultsCase& c = GetParam();
    MakeRoom({0, 1, 2});
    m_fx.room->gameMode = c.gameMode;
    m_fx.room->showTime = c.showTime;
    const uint8_t teams[3] = {1, 1, 2};
    for (int s = 0; s < 3; ++s) {
        m_fx.room->seatPlayers[s]->m_roomTeam = teams[s];
        m_fx.room->seatPlayers[s]->m_playSide = 1;
    }
    CProbe* st = EnterStaged();
    // Read just before the results arrive, so that the check at the end counts only what they add:
    // one song, although the rows are first kept and then handled again when the dialog opens.
    const uint16_t counter = m_fx.room->seatPlayers[1]->m_songCounter;
    // Seat 0 and seat 1 share team 1 and place 1; seat 1 scored more. Seat 9 is out of range.
    Deliver(4018, [&](CMsg& m) {
        // The count covers all four rows, so the one for seat 19 has to be read and then ignored:
        // it gets no row in the dialog, and its seat must not be used as an index.
        m.Write<uint32_t>(4);
        ResultRow(m, 0, 100, 1, c.showTime, c.gameMode == 5);
        ResultRow(m, 1, 200, 1, c.showTime, c.gameMode == 5);
        ResultRow(m, 2, 150, 2, c.showTime, c.gameMode == 5);
        ResultRow(m, 19, 150, 2, c.showTime, c.gameMode == 5);
    });
    EXPECT_TRUE(st->HasPendingResults());
    // Until this call the rows are only held by the state. Opening the dialog takes them over,
    // which is why the pending flag drops.
    st->OpenResults();
    EXPECT_FALSE(st->HasPendingResults());
    for (size_t row = 0; row < c.names.size(); ++row)
        EXPECT_EQ("P" + std::to_string(st->ResultSeat(int(row))), c.names[row]) << "row " << row;
    EXPECT_EQ(m_fx.room->seatPlayers[1]->m_songCounter, counter + 1);
}

// Place goes before score: P2 has 150 points against P0's 100 but stays last with place 2. Score
// decides between equal places, so P1 with 200 stands before P0. Mode 2 is the exception and
// leaves the rows as P0, P1, P2, which is both the seat order and the order in which they arrived.
INSTANTIATE_TEST_SUITE_P(Modes, MatchResults,
                         ::testing::Values(SResultsCase{0, 0, {"P1", "P0", "P2"}}, SResultsCase{5, 0, {"P1", "P0", "P2"}},
                                           SResultsCase{0, 1, {"P1", "P0", "P2"}},
                                           SResultsCase{1, 0, {"P1", "P0", "P2"}},
                                           SResultsCase{2, 0, {"P0", "P1", "P2"}}));

TEST_F(MatchState, ComboReportsAndMilestones)
{
    MakeRoom({0});
    CProbe* st = EnterStaged();
    struct SCase {
        int32_t combo;
        uint16_t id;
        std::vector<uint8_t> body;
    };
    // Each combo is one short of a round number: 99 and 999 of 100 and 1000, 49 and 799 of 50 and
    // 800. One judgement of 4 then sends the message: the first pair uses 4035 and the second
    // 4044.
    const SCase cases[] = {{99, 4035, {0, 0}}, {999, 4035, {4, 0}}, {49, 4044, {4, 0}}, {799, 4044, {8, 0}}};
    for (const SCase& c : cases) {
        // Cleared in each pass, so that Body finds the message of this case and not one left from
        // the case before.
        ClearSent();
        st->m_currentCombo = c.combo;
        st->OnJudge(4);
        EXPECT_EQ(Body(c.id), c.body) << c.combo;
    }
    ClearSent();
    st->m_currentCombo = 1;
    st->OnJudge(4);
    EXPECT_TRUE(Sent(4035).empty());
    // Rule 3 keeps the deltas of the room's level 0.
    st->SetLifeRule(3);
    EXPECT_EQ(st->LifeDeltas()[0], 6);
    EXPECT_EQ(st->LifeDeltas()[3], -50);
}

TEST_F(MatchState, ShowTimeMissWhileActiveChangesOnlyCounters)
{
    MakeRoom({0});
    m_fx.room->showTime = 1;
    CProbe* st = EnterStaged();
    CDancer* me = st->OwnDancer();
    ASSERT_NE(me, nullptr);
    me->m_nLevel = 50;
    st->SetShowTimeActive(true);
    // Judgements and counters run in opposite directions: judgement 0 is counted at index 3 and
    // judgement 4 at index 0. During show time the miss raises its counter but must not lower the
    // level of 50.
    st->OnJudgeShowTime(0);
    EXPECT_EQ(me->m_nLevel, 50);
    EXPECT_EQ(st->JudgeCounts()[3], 1);
    st->SetShowTimeActive(false);
    // With show time off the level moves again: a judgement of 4 adds 2, from 50 to 52.
    st->OnJudgeShowTime(4);
    EXPECT_EQ(me->m_nLevel, 52);
}

TEST_F(MatchState, SoloGameOverSendsOneFinalReport)
{
    MakeRoom({0});
    CProbe* st = EnterStaged();
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now); });
    Frames(st, 2);
    ClearSent();
    st->OnJudge(4);
    st->OnJudge(0);
    // Life and combo are written after the two judgements, so nothing the judgements do to them
    // ends up in the expected bytes.
    st->OwnDancer()->m_nLife = -150;
    st->OwnDancer()->m_nMaxCombo = 1;
    // Three frames, although the first can already end the game, show that the report is not
    // repeated while the state stays over.
    Frames(st, 3);
    // Segments 4 (the fixture's dance), budget 0.0f, counts 1, 0, 0, 1, combo 1, life -150, 0.
    const std::vector<uint8_t> expected = {4, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0,
                                           1, 0, 0, 0, 0x6a, 0xff, 0xff, 0xff, 0, 0, 0, 0};
    ASSERT_EQ(Sent(4014).size(), 1u);
    EXPECT_EQ(Body(4014), expected);
    EXPECT_TRUE(st->MatchOver());
    EXPECT_EQ(st->GameOverMark(), 1);
}

TEST_F(MatchState, TwoOfThreeOutInOneStep)
{
    MakeRoom({0, 1, 2});
    CProbe* st = EnterStaged();
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now); });
    Frames(st, 2);
    // Both lives are set before a single direct check, so the two dancers go out in the same step.
    // They share out state 3 although their lives differ, and the one left keeps 0.
    st->Dancer(1)->m_nLife = -150;
    st->Dancer(2)->m_nLife = -160;
    st->CheckGameOver();
    EXPECT_EQ(st->OutState(1), 3);
    EXPECT_EQ(st->OutState(2), 3);
    EXPECT_EQ(st->OutState(0), 0);
    // The mark stays 0 because the local player is still in; in the solo game above, where the
    // local player is the one who goes out, it becomes 1.
    EXPECT_EQ(st->GameOverMark(), 0);
}

TEST(MatchTables, ShowTimeBands)
{
    // The first threshold rises by 60 for every full 200 and stops at 420. So 199 gives 60, 200
    // gives 120, and 1000 gives 60 * (5 + 1) = 360; from 1200 on it stays at 420. The pairs sit on
    // both sides of the steps to catch a comparison that is off by one.
    const std::pair<uint32_t, int32_t> cases[] = {{0, 60},     {199, 60},   {200, 120},  {399, 120}, {400, 180},
                                                  {600, 240},  {800, 300},  {1000, 360}, {1199, 360}, {1200, 420},
                                                  {99999, 420}};
    for (auto [n, first] : cases) {
        int32_t t[3] = {};
        matchplay::ShowTimeThresholds(n, t);
        EXPECT_EQ(t[0], first) << n;
    }
    int32_t t[3] = {};
    matchplay::ShowTimeThresholds(1200, t);
    EXPECT_EQ(t[1], 644);
    EXPECT_EQ(t[2], 1120);
    // Eight seconds over 4 * 4 beats are 8000 / 16 = 500 ms. A zero in either factor must give 0
    // and not reach the division.
    EXPECT_EQ(matchplay::MsPerBeat(8, 4, 4), 500);
    EXPECT_EQ(matchplay::MsPerBeat(8, 0, 4), 0);
    EXPECT_EQ(matchplay::MsPerBeat(8, 4, 0), 0);
}

TEST(MatchTables, HandItemsAndFormations)
{
    EXPECT_EQ(matchplay::MatchHandItemCount(), 117u);
    // 25247 and 25250 belong to the table while their outer neighbours 25246 and 25251 do not, so
    // a bound that is off by one fails on one of the two lists.
    for (int32_t id : {25247, 25250, 17379, 910101})
        EXPECT_TRUE(matchplay::IsMatchHandItem(id)) << id;
    for (int32_t id : {25246, 25251, 26393, 31350})
        EXPECT_FALSE(matchplay::IsMatchHandItem(id)) << id;
    plat::math::Vector3 p;
    // The position functions return whether such a place exists. The ASSERT keeps p from being
    // read when it was not filled, and the refused calls use an index one past the last.
    ASSERT_TRUE(matchplay::SoloPosition(5, 0, p));
    EXPECT_EQ(p.x, 0);
    ASSERT_TRUE(matchplay::SoloPosition(6, 0, p));
    EXPECT_EQ(p.x, -25);
    EXPECT_FALSE(matchplay::SoloPosition(3, 3, p));
    ASSERT_TRUE(matchplay::TeamAreaPosition(2, 1, 2, p));
    EXPECT_EQ(p.x, 90);
    EXPECT_FALSE(matchplay::TeamAreaPosition(2, 2, 0, p));
    p = matchplay::OverflowPosition(1, 0, 2);
    EXPECT_EQ(p.x, -75);
    EXPECT_EQ(p.z, 100);
}

TEST_F(MatchState, FormationWithAnEmptyLeadSeatAndTeams)
{
    MakeRoom({1, 2, 3});
    m_fx.room->hostSeat = 0; // nobody sits there
    // PlanFormation is static and needs only the room, so no state is entered. The places come in
    // the order of the occupied seats: index 0 is seat 1, index 1 is seat 2 and index 2 is seat 3.
    auto places = CStateGameplayMatch::PlanFormation(*m_fx.room, 0);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].position.x, -25); // the first seated player takes the front
    EXPECT_EQ(places[1].position.x, -50);
    EXPECT_EQ(places[2].position.x, 50);
    const uint8_t teams[3] = {2, 1, 2};
    for (int i = 0; i < 3; ++i)
        m_fx.room->seatPlayers[i + 1]->m_roomTeam = teams[i];
    // Areas do not follow the team numbers: seat 1 is in team 2 and still gets area 0, while seat
    // 2 of team 1 gets area 1. Seat 2 is alone in its team and so leads it; seat 3 stands behind
    // seat 1 at -75.
    places = CStateGameplayMatch::PlanFormation(*m_fx.room, 1);
    EXPECT_EQ(places[0].area, 0);
    EXPECT_EQ(places[1].area, 1);
    EXPECT_EQ(places[2].position.x, -75);
    EXPECT_TRUE(places[1].leader);
}

} // namespace matchstate

namespace matchboard {

using matchplay::SBoard;
using matchplay::SBoardDancer;

// The rows are indexed by dancer: rows[i] is the board row in which dancer i appears, not the
// dancer shown in row i. The leaders are dancer indices, with -1 where a team has none, and
// kindAfter differs from kind when fewer teams are present than the kind allows for.
struct SBoardCase {
    const char* what;
    uint8_t kind;
    int count;
    SBoardDancer dancers[6];
    int leaders[3];
    uint8_t rows[6];
    uint8_t kindAfter;
};

// Builds a dancer that is present. Array slots that a case does not list are default-built
// instead, and the case's count keeps them off the board.
SBoardDancer D(int32_t score, uint8_t team = 0, uint8_t group = 0)
{
    SBoardDancer d;
    d.present = true;
    d.score = score;
    d.team = team;
    d.group = group;
    return d;
}

TEST(MatchBoard, Rows)
{
    const uint8_t N = matchplay::kNoRow;
    // In the first case with two teams, dancer 1 leads with 50, so its team comes first: dancer 1
    // in row 0 and its mate 3 in row 1. Then follow dancer 0 in row 2 and its mate 2 in row 3,
    // which gives {2, 0, 3, 1}. Dancers past the count get N.
    const SBoardCase cases[] = {
        {"solo, ties by index", 0, 3, {D(10), D(20), D(10)}, {-1, -1, -1}, {1, 0, 2, N, N, N}, 0},
        {"group 1 after group 0", 0, 3, {D(90, 0, 1), D(20), D(10)}, {-1, -1, -1}, {2, 0, 1, N, N, N}, 0},
        {"two teams: higher leader first", 1, 4, {D(10, 1), D(50, 2), D(0, 1), D(0, 2)}, {0, 1, -1},
         {2, 0, 3, 1, N, N}, 1},
        {"two teams, one leader gone", 1, 2, {D(10, 1), D(50, 1)}, {0, -1, -1}, {0, 1, N, N, N, N}, 1},
        {"two teams of three: members by score", 2, 6,
         {D(10, 1), D(50, 2), D(1, 1), D(5, 1), D(7, 2), D(3, 2)}, {0, 1, -1}, {3, 0, 5, 4, 1, 2}, 2},
        {"three teams", 3, 6, {D(10, 1), D(30, 2), D(20, 3), D(0, 1), D(0, 2), D(0, 3)}, {0, 1, 2},
         {4, 0, 2, 5, 1, 3}, 3},
        {"three teams, two present: kind 1", 3, 4, {D(10, 1), D(30, 2), D(0, 1), D(0, 2)}, {0, 1, -1},
         {2, 0, 3, 1, N, N}, 1},
    };
    for (const SBoardCase& c : cases) {
        SBoardDancer dancers[6];
        for (int i = 0; i < 6; ++i)
            dancers[i] = c.dancers[i];
        SBoard board;
        matchplay::ComputeBoard(dancers, c.count, c.kind, c.leaders, board);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(board.row[i], c.rows[i]) << c.what << ", dancer " << i;
        EXPECT_EQ(board.kind, c.kindAfter) << c.what;
    }
}

} // namespace matchboard

namespace matchscreen {

using matchstate::MatchState;

// The layout is the text of the LayoutMark label, through which each layout tells which file it
// was loaded from.
struct SLookCase {
    uint8_t gameMode, showTime;
    const char* layout;
};

class MatchLook : public matchstate::MatchState, public ::testing::WithParamInterface<SLookCase> {};

float XOf(testsupport::CLoginFixture& fx, const char* name)
{
    Ctl2D::CCtlBase* c = fx.Ctl(name);
    // A missing control gives a number no layout uses instead of a null access. Since the caller
    // adds an offset before comparing, the check fails even if the control is missing both times:
    // -9999 + 420 is not -9999.
    return c ? c->m_x : -9999.0f;
}

TEST_P(MatchLook, LayoutOfTheLookAndTheSidePanelMoves)
{
    const SLookCase& c = GetParam();
    MakeRoom({0, 1});
    m_fx.room->gameMode = c.gameMode;
    m_fx.room->showTime = c.showTime;
    m_fx.options->SetNoteView(0);
    auto* st = new matchstate::CProbe;
    m_fx.Enter(st);
    // The cast gives null both for a missing control and for one of another class, so one check
    // covers both.
    auto* mark = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("LayoutMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetText(), c.layout);
    EXPECT_EQ(m_fx.options->GetNotePadPos(), 0);
    const float attr = XOf(m_fx, "MusicAttr"), players = XOf(m_fx, "Playersandlookers");
    m_fx.options->SetNoteView(1);
    // The view is applied while a state is being entered, so the option is changed first and a
    // second state is then entered. The positions from view 0 serve as the base for the two
    // shifts.
    m_fx.Enter(new matchstate::CProbe);
    EXPECT_EQ(XOf(m_fx, "MusicAttr"), attr + 420);
    EXPECT_EQ(XOf(m_fx, "Playersandlookers"), players - 550);
    m_fx.options->SetNoteView(0);
}

INSTANTIATE_TEST_SUITE_P(Looks, MatchLook,
                         ::testing::Values(SLookCase{0, 0, "gameplay\\PlayNormal\\GamePlayNormalMatch.xml"},
                                           SLookCase{5, 0, "gameplay\\PlayItem\\GamePlayItem.xml"},
                                           SLookCase{0, 1, "gameplay\\PlayShowTime\\GamePlayShowTime.xml"}));

TEST_F(MatchState, PlatesAndTheOwnArrowAfterTheStage)
{
    // The second argument makes seat 2 the local player. Plates, arrows and overlays go by dancer
    // index, so that player is found at index 1, not 2.
    MakeRoom({0, 2}, 2);
    m_fx.room->seatPlayers[2]->m_roomTeam = 1;
    matchstate::CProbe* st = EnterStaged();
    ASSERT_NE(st->NamePlate(1), nullptr);
    EXPECT_EQ(st->NamePlate(0)->GetText(), "P0");
    EXPECT_EQ(st->NamePlate(1)->GetText(), "P2");
    EXPECT_EQ(st->NamePlate(1)->GetTextColor(), gameplay::TeamColour(1));
    EXPECT_FALSE(st->OwnArrow(0)->IsVisible());
    EXPECT_TRUE(st->OwnArrow(1)->IsVisible());
    EXPECT_TRUE(st->Overlay(1)->IsVisible());
    EXPECT_FALSE(st->Overlay(2)->IsVisible());
    // The board: P2 scored more and stands first, in the own colour.
    st->Dancer(1)->m_nScore = 50;
    // Called directly, so the board reflects the new score without a frame that could change other
    // things.
    st->UpdateRankBoard();
    auto* nick0 = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("nick0"));
    ASSERT_NE(nick0, nullptr);
    EXPECT_EQ(nick0->GetText(), "P2");
    EXPECT_EQ(nick0->GetTextColor(), 0xfffeff96u);
    // The player leaving moves nobody (the last index left), and its plate empties.
    Deliver(3007, [](CMsg& m) { m.Write<uint8_t>(2); });
    EXPECT_FALSE(st->Overlay(1)->IsVisible());
}

} // namespace matchscreen

namespace matchframe {

using matchstate::CProbe;
using matchstate::MatchState;

// The handle of the picture a static shows (0 for none).
uint32_t PictureOf(const Ctl2D::CCtlStatic* c)
{
    // A null static and one without frames both end up as 0, so a board picture can be passed in
    // without a check of its own.
    std::vector<STexRect> frames;
    if (c)
        c->GetFrames(frames);
    return frames.empty() ? 0u : frames.front().handle;
}

// A game timer that counts the samples it is handed.
class CSampleTimer : public INormalTimer {
public:
    void Update() override {}
    void Start(uint32_t, uint32_t) override {}
    uint32_t GetTime() const override { return 0; }
    int32_t CheckTimeSample(int32_t serverTime, int32_t delay) override
    {
        // The samples are kept as pairs in the order of the arguments, so the test can tell
        // swapped values from correct ones.
        samples.push_back({serverTime, delay});
        return 0;
    }
    void OnChannelEntered() override {}
    void ResetSync() override {}
    std::vector<std::pair<int32_t, int32_t>> samples;
};

struct STimeSampleCase {
    int phase;
    bool dialog;
    bool reaches;
};

class MatchTimeSample : public MatchState, public ::testing::WithParamInterface<STimeSampleCase> {};

// 2030 reaches the game timer only while a song plays or the match is over, never under the
// results dialog; in every other phase it is read and dropped.
TEST_P(MatchTimeSample, ReachesTheGameTimerOnlyWhilePlaying)
{
    const STimeSampleCase& c = GetParam();
    MakeRoom({0, 1});
    CProbe* st = EnterStaged();
    // The phase is set by hand, which reaches each phase without playing up to it. The dialog is
    // opened only after that, since it has to be open in the phase under test.
    st->m_matchPhase = c.phase;
    if (c.dialog)
        st->OpenResults();
    ASSERT_EQ(st->GetStatisticDlg() != nullptr, c.dialog);
    // The fixture's instance has no game timer: one that counts is lent for the message.
    CInstanceMgr* fixtureInstance = CInstanceMgr::Get();
    auto* timer = new CSampleTimer;
    std::vector<std::pair<int32_t, int32_t>> seen;
    {
        CInstanceMgr lent(timer, nullptr, nullptr);
        CMsg m(2030);
        m.Write<int32_t>(123456).Write<int32_t>(-7);
        // Clear does not discard what was written: in the cases that reach the timer, the state
        // still reads both values after it.
        m.Clear();
        st->OnNetMsg(&m);
        // Copied while the lent manager still exists. It was given the timer and ends with the
        // block, so the timer must not be used after that.
        seen = timer->samples;
    }
    g_instanceMgr = fixtureInstance;
    if (c.reaches)
        EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{123456, -7}}));
    else
        EXPECT_TRUE(seen.empty());
}

INSTANTIATE_TEST_SUITE_P(Phases, MatchTimeSample,
                         ::testing::Values(STimeSampleCase{CStateGameplayMatch::MATCH_LOADING, false, false},
                                           STimeSampleCase{CStateGameplayMatch::MATCH_WAIT_THREAD, false, false},
                                           STimeSampleCase{CStateGameplayMatch::MATCH_STAGE, false, false},
                                           STimeSampleCase{CStateGameplayMatch::MATCH_COUNTDOWN, false, false},
                                           STimeSampleCase{CStateGameplayMatch::MATCH_PLAYING, false, true},
                                           STimeSampleCase{CStateGameplayMatch::MATCH_DANCING, false, true},
                                           STimeSampleCase{CStateGameplayMatch::MATCH_OVER, false, true},
                                           STimeSampleCase{CStateGameplayMatch::MATCH_DANCING, true, false}));

// The construction adds the expression listener; an expression of a seat plays its picture over
// that seat's dancer, the empty one and seats past 5 do nothing.
TEST_F(MatchState, ExpressionListenerShowsTheSeatsExpression)
{
    // The picture is written before anything loads it. It has three frames, which is the number
    // that ExpressionFrames must report later.
    testsupport::WriteUIFiles(m_fx.cwd.Path(),
                              testsupport::PictureFolderFiles({{"Expressions\\", "S_Expression3.an", 16, 16, 3, 0xFF40C040u}}));
    MakeRoom({0, 2});
    CProbe* st = EnterStaged();
    ASSERT_EQ(st->ExpressionListenerCount(), 1u);
    // A manager is made only if none exists yet, and the pointer then removes it at the end of the
    // test; one that was already there is left alone.
    std::unique_ptr<CUIPicMgr> own;
    if (!CUIPicMgr::Get())
        own = std::make_unique<CUIPicMgr>();
    // The package is switched only for the load and reset right after it, so later file access
    // does not look in the picture package.
    SetCurrentPackage(CUIPicMgr::kPackage);
    ASSERT_TRUE(CUIPicMgr::Get()->LoadPics("Expressions\\", 0));
    ResetCurrentPackage();
    st->NotifyExpression(2, 1); // "/GO"
    EXPECT_EQ(st->ExpressionFrames(2), 3u);
    EXPECT_EQ(st->ExpressionFrames(0), 0u);
    // One seat above and one below the range. Both come as plain numbers and must be dropped
    // before they are used as an index.
    st->NotifyExpression(7, 1);
    st->NotifyExpression(-1, 1);
    EXPECT_EQ(st->ExpressionFrames(0), 0u);
}

// The record's marks on both dancers of a seat, and the score record's further value.
TEST_F(MatchState, DancerMarksFromTheRecord)
{
    MakeRoom({0, 1, 2});
    m_fx.room->seatPlayers[0]->m_itemFlags[0] = 1; // special: flies
    m_fx.room->seatPlayers[0]->m_itemFlags[8] = 1; // ... and the second mark is not taken
    m_fx.room->seatPlayers[1]->m_itemFlags[8] = 1; // second mark
    m_fx.room->seatPlayers[1]->m_itemFlags[1] = 2; // third mark
    CProbe* st = EnterStaged();
    // Seat 0 has the flags for flying and for the second mark but shows only the first, as flying
    // excludes the other. Seat 1 shows both of its marks, and seat 2 has no flags, so nothing may
    // spill over from its neighbours.
    struct SWant {
        uint8_t flying, styleB, hover;
    } want[3] = {{1, 0, 0}, {0, 1, 1}, {0, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        const CDancer* d = st->Dancer(i);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->m_bFlying, want[i].flying) << i;
        EXPECT_EQ(d->m_bStyleB, want[i].styleB) << i;
        EXPECT_EQ(d->m_bPetHover, want[i].hover) << i;
        EXPECT_EQ(d->m_nRecordValue[1], 5) << i;
        EXPECT_EQ(d->m_nGaugeMax, 400) << i;
    }
}

// The item match: each seat's portrait shows in its target panel, and each board row's item
// picture follows its player's shield item, else the normal item; no picture past the sixteen.
TEST_F(MatchState, ItemMatchPortraitsAndBoardPictures)
{
    testsupport::WriteUIFiles(m_fx.cwd.Path(), testsupport::GameplayDisplayPictures());
    testsupport::CUi2DHarness h; // the texture manager the item pictures load into
    // The null backend needs no window but still hands out texture handles. They must be nonzero
    // and distinct, because the checks below tell the pictures apart by handle alone.
    ASSERT_TRUE(h.Start(plat::gfx::BackendKind::Null));
    MakeRoom({0, 3});
    m_fx.room->gameMode = 5;
    CProbe* st = EnterStaged();
    for (int seat : {0, 3}) {
        // The panel names end in the seat number and not in the dancer index, so the second
        // player's panel is avttarget3.
        auto* panel = dynamic_cast<Ctl2D::CCtlAvtShow*>(m_fx.Ctl(("avttarget" + std::to_string(seat)).c_str()));
        ASSERT_NE(panel, nullptr) << seat;
        EXPECT_TRUE(panel->IsVisible()) << seat;
        EXPECT_NE(panel->m_pMain, nullptr) << seat;
        EXPECT_EQ(panel->m_fFrameScale, 1.5f);
        EXPECT_EQ(panel->m_vFramePos[1], -40.0f);
    }
    const std::vector<STexRect>& pictures = st->ItemPictures();
    ASSERT_EQ(pictures.size(), 16u);
    ASSERT_NE(pictures[0].handle, 0u);
    ASSERT_NE(st->BoardItem(0), nullptr);
    EXPECT_EQ(PictureOf(st->BoardItem(1)), pictures[0].handle);
    // Seat 3 leads the board and carries item 7 with shield 13; seat 0 item 4.
    st->Dancer(1)->m_nScore = 10;
    // Slot 0 holds the normal item and slot 1 the shield. While the shield is not 0 it wins, so
    // row 0 shows picture 13 although item 7 is also held.
    st->Dancer(1)->m_nItemBattle[0] = 7;
    st->Dancer(1)->m_nItemBattle[1] = 13;
    st->Dancer(0)->m_nItemBattle[0] = 4;
    st->UpdateRankBoard();
    EXPECT_EQ(PictureOf(st->BoardItem(0)), pictures[13].handle);
    EXPECT_EQ(PictureOf(st->BoardItem(1)), pictures[4].handle);
    // With the shield gone, row 0 falls back to slot 0 and shows picture 7.
    st->Dancer(1)->m_nItemBattle[1] = 0;
    st->Dancer(0)->m_nItemBattle[0] = 40; // no picture: the row keeps its last one
    st->UpdateRankBoard();
    EXPECT_EQ(PictureOf(st->BoardItem(0)), pictures[7].handle);
    EXPECT_EQ(PictureOf(st->BoardItem(1)), pictures[4].handle);
}

// A round change of the show-time match starts the new round without show time.
TEST_F(MatchState, ShowTimeResetsAtTheRoundChange)
{
    MakeRoom({0, 1});
    m_fx.room->showTime = 1;
    CProbe* st = EnterStaged();
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now); });
    Frames(st, 3);
    // The opening delays the start of play, so one frame as long as the whole opening is needed
    // before the phase can be PLAYING.
    Frames(st, 1, CStateGameplayMatch::kShowTimeIntroMs); // the show-time opening first
    ASSERT_GE(st->GetMatchPhase(), CStateGameplayMatch::MATCH_PLAYING);
    ASSERT_NE(st->OwnDancer(), nullptr);
    // Level, show-time level and the sent flag are all moved away from their starting values, so
    // that each check after the round change proves a reset and not a value that was never
    // touched.
    st->OwnDancer()->m_nLevel = 150;
    st->m_nShowTimeLevel = 1;
    st->m_bShowTimeSent = true;
    if (Ctl2D::CCtlBase* space = m_fx.Ctl("space"))
        space->SetVisible(true);
    Deliver(4022, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now + 100); });
    EXPECT_EQ(st->GetRound(), 1);
    EXPECT_EQ(st->OwnDancer()->m_nLevel, 0);
    // 255 stands for no show-time level, since 0 and up are real levels.
    EXPECT_EQ(st->m_nShowTimeLevel, 255);
    EXPECT_FALSE(st->m_bShowTimeSent);
    if (Ctl2D::CCtlBase* space = m_fx.Ctl("space"))
        EXPECT_FALSE(space->IsVisible());
    // The dancer must also get the thresholds of the round it enters; keeping those of round 0
    // would measure the new song against the old one.
    EXPECT_EQ(st->OwnDancer()->m_nLevelThreshold[2], st->ShowTimeThresholds(1)[2]);
}

// Once the results play the match back, the stage dancers leave and every recorded seat's
// second dancer takes the stage with its plate; the dance phase becomes the match's end.
TEST_F(MatchState, PlaybackBringsTheReplayDancersOnStage)
{
    MakeRoom({0, 2}, 2);
    CProbe* st = EnterStaged();
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now); });
    Frames(st, 3);
    st->m_matchPhase = CStateGameplayMatch::MATCH_DANCING;
    ASSERT_NE(st->GetReplay(), nullptr);
    // Playback is started on the recorder itself, without the results dialog, so the state has to
    // notice the change on its own during the next frames.
    st->GetReplay()->StartPlayback();
    Frames(st, 2);
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_OVER);
    // The stage slots are empty after the change, while the overlays, plates and arrow go on
    // working for the replay dancers. Code that runs during playback must therefore expect null
    // from Dancer and OwnDancer.
    EXPECT_EQ(st->Dancer(0), nullptr);
    EXPECT_EQ(st->Dancer(1), nullptr);
    EXPECT_EQ(st->OwnDancer(), nullptr);
    EXPECT_TRUE(st->Overlay(0)->IsVisible());
    EXPECT_TRUE(st->Overlay(1)->IsVisible());
    EXPECT_EQ(st->NamePlate(1)->GetText(), "P2");
    EXPECT_TRUE(st->OwnArrow(1)->IsVisible());
    EXPECT_FALSE(st->OwnArrow(0)->IsVisible());
    // The judgement callbacks have no own dancer now.
    st->OnJudge(4);
    EXPECT_TRUE(Sent(4035).empty());
}

// The camera follows the own dancer, and the first leader once the own dancer is out.
TEST_F(MatchState, CameraFollowsTheOwnDancerThenTheLeader)
{
    MakeRoom({0, 4}, 4);
    m_fx.room->hostSeat = 0;
    // The camera manager registers itself when it is built, as the check on Get below confirms, so
    // it has to exist before the frames that move the camera.
    CCameraMgr cameras;
    CProbe* st = EnterStaged();
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now); });
    Frames(st, 1);
    ASSERT_EQ(CCameraMgr::Get(), &cameras);
    const CDancer* own = st->OwnDancer();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(CCameraMgr::Get()->offset.x, own->m_vBasePos.x);
    EXPECT_EQ(CCameraMgr::Get()->offset.z, own->m_vBasePos.z);
    // A life of -150 puts the local player out, and the next frame already moves the camera to
    // dancer 0, who sits in the host seat and leads.
    st->OwnDancer()->m_nLife = -150;
    Frames(st, 1);
    EXPECT_EQ(CCameraMgr::Get()->offset.x, st->Dancer(0)->m_vBasePos.x);
    EXPECT_EQ(CCameraMgr::Get()->offset.z, st->Dancer(0)->m_vBasePos.z);
}

} // namespace matchframe

namespace matchleaders {

using matchstate::CProbe;
using matchstate::MatchState;
using plat::math::Vector3;

void ExpectAt(const CDancer* d, float x, float z, const char* what)
{
    // ASSERT leaves only this helper, which is enough to avoid the null access; the calling test
    // goes on with its next line.
    ASSERT_NE(d, nullptr) << what;
    EXPECT_FLOAT_EQ(d->m_vBasePos.x, x) << what;
    EXPECT_FLOAT_EQ(d->m_vBasePos.z, z) << what;
}

int LeaderEvents(const CProbe& st)
{
    int n = 0;
    // Adds 1 for each event of kind 2. The caller compares the count before and after a change, so
    // events recorded at the start do not matter.
    for (const SReplayEvent& e : st.GetReplay()->GetEvents())
        n += e.kind == 2;
    return n;
}

// Without teams: equal scores keep the leader; a higher score walks to the front in 1000 ms while
// the former leader takes its place; a change waits for the running move; a dancer who is out
// never leads.
TEST_F(MatchState, SoloLeaderTakesTheFrontSpot)
{
    MakeRoom({0, 2, 4}, 0);
    m_fx.room->hostSeat = 0;
    CProbe* st = EnterStaged();
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now); });
    Frames(st, 1);
    EXPECT_EQ(st->LeaderSeat(0), 0);
    EXPECT_FALSE(st->LeaderMoving(0));
    ExpectAt(st->Dancer(1), -50, 50, "seat 2 at its place");
    const int eventsBefore = LeaderEvents(*st);

    st->Dancer(1)->m_nScore = 10;
    Frames(st, 1, 10);
    EXPECT_EQ(st->LeaderSeat(0), 2);
    EXPECT_TRUE(st->LeaderMoving(0));
    // A change of leader involves two dancers, the one who comes forward and the one who gives up
    // the spot, and it adds two events.
    EXPECT_EQ(LeaderEvents(*st), eventsBefore + 2);
    // The camera target is the new leader's seat from the start of the move, not only once the
    // walk is over.
    EXPECT_EQ(st->CameraTarget(0), 2);
    // Seat 4 outscores seat 2 during the move: it waits for the move's end.
    st->Dancer(2)->m_nScore = 20;
    // These frames bring the move to about 60 of its 1000 ms, so the higher score of seat 4 must
    // not change the leader yet.
    Frames(st, 5, 10);
    EXPECT_EQ(st->LeaderSeat(0), 2);
    Frames(st, 1, 1000);
    ExpectAt(st->Dancer(1), -25, 0, "seat 2 in front");
    ExpectAt(st->Dancer(0), -50, 50, "seat 0 in seat 2's place");
    // The finished move only frees the way. It takes one more frame for the waiting change to
    // begin and seat 4 to become the leader.
    Frames(st, 1, 10);
    EXPECT_EQ(st->LeaderSeat(0), 4);
    Frames(st, 1, 1000);
    ExpectAt(st->Dancer(2), -25, 0, "seat 4 in front");
    // The two dancers trade places and the others stay where they are: seat 2 goes to seat 4's old
    // spot at (50, 50), while seat 0 remains at (-50, 50).
    ExpectAt(st->Dancer(1), 50, 50, "seat 2 in seat 4's place");

    // Out of the game, seat 0's best score does not bring it to the front.
    st->m_outState[0] = 3;
    st->Dancer(0)->m_nScore = 99;
    Frames(st, 2, 10);
    EXPECT_EQ(st->LeaderSeat(0), 4);
}

// Two teams: each team's best scorer takes its team's front spot, out or not.
TEST_F(MatchState, TeamLeadersTakeTheirTeamsFrontSpots)
{
    MakeRoom({0, 1, 2}, 0);
    m_fx.room->teamLayout = 1;
    m_fx.room->seatPlayers[0]->m_roomTeam = 1;
    m_fx.room->seatPlayers[1]->m_roomTeam = 2;
    m_fx.room->seatPlayers[2]->m_roomTeam = 1;
    CProbe* st = EnterStaged();
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now); });
    Frames(st, 1);
    EXPECT_EQ(st->LeaderSeat(0), 0);
    EXPECT_EQ(st->LeaderSeat(1), 1);
    ExpectAt(st->Dancer(2), -75, 50, "seat 2 behind its leader");
    // In a team match being out does not bar a dancer from leading, unlike in the match without
    // teams, so seat 2 with 30 points replaces seat 0.
    st->m_outState[2] = 3;
    st->Dancer(2)->m_nScore = 30;
    Frames(st, 1, 10);
    EXPECT_EQ(st->LeaderSeat(0), 2);
    EXPECT_EQ(st->LeaderSeat(1), 1);
    // Only team 1 changes its leader, so its two dancers trade places within their area and the
    // leader of team 2 must not move.
    Frames(st, 1, 1000);
    ExpectAt(st->Dancer(2), -25, 0, "seat 2 in team 1's front spot");
    ExpectAt(st->Dancer(0), -75, 50, "seat 0 in seat 2's place");
    ExpectAt(st->Dancer(1), 25, 0, "team 2's leader stays");
}

} // namespace matchleaders

namespace matchfinale {

using matchstate::CProbe;
using matchstate::MatchState;

// A nonzero endState means that the match ended by a game over and not by the end of the last
// song, and finale says whether the dancers are expected to pose before the results.
struct SFinaleCase {
    std::vector<int> seats;
    uint8_t gameMode;
    int endState;
    bool finale;
};

class MatchFinale : public MatchState, public ::testing::WithParamInterface<SFinaleCase> {};

// The last song's end: normal and item matches of several players pose before the results; a
// song of one player, the other modes and the end of a game over open the results at once.
TEST_P(MatchFinale, ResultsAtOnceOrAfterTheFinale)
{
    const SFinaleCase& c = GetParam();
    MakeRoom(c.seats, 0);
    m_fx.room->gameMode = c.gameMode;
    CProbe* st = EnterStaged();
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now); });
    Frames(st, 3);
    if (c.gameMode == 5)
        Frames(st, 1, CStateGameplayMatch::kItemIntroMs); // the item match's opening first
    ASSERT_GE(st->GetMatchPhase(), CStateGameplayMatch::MATCH_PLAYING);
    // The end is staged by hand in round 0: the over flag and the end state come first, and then
    // the note is set to PLAY_OVER, so that the next frame sees all three together.
    st->m_matchOver = 1;
    st->m_endState = c.endState;
    st->RoundTrack(0)->GetNote()->SetState(CNewNote::PLAY_OVER);
    Frames(st, 1);
    if (!c.finale) {
        EXPECT_NE(st->GetStatisticDlg(), nullptr);
        EXPECT_EQ(st->FinaleState(), CStateGameplayMatch::FINALE_NONE);
        return;
    }
    EXPECT_EQ(st->GetStatisticDlg(), nullptr);
    EXPECT_EQ(st->FinaleState(), CStateGameplayMatch::FINALE_START);
    // The finale moves one step per frame here: it was set to start on the frame that saw the song
    // end, and it begins to wait on this one.
    Frames(st, 1);
    EXPECT_EQ(st->FinaleState(), CStateGameplayMatch::FINALE_WAIT);
    // The wait lasts for a number of frames that is not fixed, so the loop stops as soon as the
    // dialog is there. The limit of 20 makes a finale that never ends fail the check below.
    for (int i = 0; i < 20 && !st->GetStatisticDlg(); ++i)
        Frames(st, 1);
    EXPECT_NE(st->GetStatisticDlg(), nullptr);
    EXPECT_EQ(st->FinaleState(), CStateGameplayMatch::FINALE_NONE);
}

// The second case is the base with a finale. The first, fourth and fifth each change one thing in
// it, the number of players, the mode or the end state, and each change alone is enough to skip
// the finale; mode 5 keeps it.
INSTANTIATE_TEST_SUITE_P(Ends, MatchFinale,
                         ::testing::Values(SFinaleCase{{0}, 0, 0, false}, SFinaleCase{{0, 1}, 0, 0, true},
                                           SFinaleCase{{0, 1}, 5, 0, true}, SFinaleCase{{0, 1}, 1, 0, false},
                                           SFinaleCase{{0, 1}, 0, 3, false}));

} // namespace matchfinale
