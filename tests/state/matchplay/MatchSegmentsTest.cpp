// The match's dance segments on a fake clock: the segment reports 4014 against bytes written by
// hand (normal and show-time bodies, the last two segments, misses in the log), who reports,
// the other players' seek, queue and jump, the break moves of the show-time match, and the
// replay behind the results with a hostile recording.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "avatar/Dancer.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "note/chart/SongRecord.h"
#include "note/replay/ReplayRecorder.h"
#include "note/replay/ReplayTypes.h"
#include "state/gameplay/GameplayFixture.h"
#include "state/gameplay/GameplayStateFixture.h"
#include "state/matchplay/MatchFixture.h"
#include "state/matchplay/StateGameplayMatch.h"
#include "support/starter/StatisLayouts.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"
#include "system/motion/DanceSeq.h"
#include "system/scene/SceneMgr.h"

namespace matchsegmentstest {

class CProbe : public CStateGameplayMatch {
public:
    using CStateGameplayMatch::m_isOnlooker;
    using CStateGameplayMatch::m_judgeCounts;
    using CStateGameplayMatch::m_lastSegmentRatio;
    using CStateGameplayMatch::m_matchPhase;
    using CStateGameplayMatch::m_outState;
    using CStateGameplayMatch::m_segmentIndex;
    using CStateGameplayMatch::StepSegment;
    using CStateGameplayMatch::ApplyReplayEvent;
};

struct SStage {
    CSceneMgr m_scene;
};

class MatchSegments : public SStage, public matchfixture::MatchTest {
protected:
    MatchSegments() { m_log = std::make_unique<CLogMgr>((m_fx.cwd.Path() + "/match-log.xml").c_str()); }
    CProbe* EnterDancing() { return MatchTest::EnterDancing<CProbe>(); }
    // 4015 of a seat: segment, segment time, score, life, four counts.
    void Progress(uint8_t seat, int32_t segment, float time)
    {
        Deliver(4015, [&](CMsg& m) {
            m.Write<uint8_t>(seat).Write<int32_t>(segment).Write<float>(time).Write<int32_t>(10).Write<int32_t>(400);
            for (int i = 0; i < 4; ++i)
                m.Write<uint16_t>(0);
            if (m_fx.room->showTime)
                m.Write<int32_t>(0);
        });
    }
    unsigned Warnings() const { return m_log->GetDefaultTarget()->GetEventCount(); }

    std::unique_ptr<CLogMgr> m_log;
};

struct SReportCase {
    uint32_t segment;
    uint16_t counts[4];
    std::vector<uint8_t> head; // segment and value, as the server reads them
};

class MatchSegmentReport : public MatchSegments, public ::testing::WithParamInterface<SReportCase> {};

// The normal body: i32 segment, f32 value, 4 x u16, i32 max combo, i32 life, i32 0. The fixture's
// segments last 2.0 s; the value is that of the segment two ahead.
TEST_P(MatchSegmentReport, BodyWrittenByHand)
{
    const SReportCase& c = GetParam();
    MakeRoom({0, 1});
    CProbe* st = EnterDancing();
    st->OwnDancer()->m_nLife = 500;
    st->OwnDancer()->m_nMaxCombo = 7;
    st->m_segmentIndex = c.segment;
    std::memcpy(st->m_judgeCounts, c.counts, sizeof c.counts);
    ClearSent();
    st->StepSegment();
    std::vector<uint8_t> want = c.head;
    for (uint16_t n : c.counts)
        want.insert(want.end(), {uint8_t(n), uint8_t(n >> 8)});
    want.insert(want.end(), {7, 0, 0, 0, 0xF4, 0x01, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(Body(4014), want);
    EXPECT_EQ(st->JudgeCounts()[0], 0); // the counters start again
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, MatchSegmentReport,
    ::testing::Values(SReportCase{0, {0, 0, 0, 0}, {0, 0, 0, 0, 0x00, 0x00, 0x00, 0x40}},       // none judged: 2.0
                      SReportCase{1, {3, 2, 0, 0}, {1, 0, 0, 0, 0x00, 0x00, 0x00, 0x40}},       // 1.0: 2.0
                      SReportCase{0, {9, 0, 0, 1}, {0, 0, 0, 0, 0x66, 0x66, 0xE6, 0x3F}},       // 0.9: 1.8
                      SReportCase{0, {899, 0, 0, 101}, {0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00}},   // 0.899: 0
                      SReportCase{2, {1, 0, 0, 0}, {4, 0, 0, 0, 0x00, 0x00, 0x00, 0x00}},       // last two
                      SReportCase{3, {0, 0, 1, 0}, {4, 0, 0, 0, 0x00, 0x00, 0x00, 0x00}}));

struct SLogCase {
    std::vector<int> classes;
    std::vector<uint8_t> tail; // i32 n and the packed entries
};

class MatchShowTimeReport : public MatchSegments, public ::testing::WithParamInterface<SLogCase> {};

// The show-time body carries the points, then the judgement log: n and the entries four to a
// byte, a partial last byte too. A miss (class 0) enters as 0, like class 1.
TEST_P(MatchShowTimeReport, LogPackedFourToAByte)
{
    const SLogCase& c = GetParam();
    MakeRoom({0, 1});
    m_fx.room->showTime = 1;
    CProbe* st = EnterDancing();
    for (int cls : c.classes) {
        int k = cls;
        st->OnJudgement(&k);
    }
    std::memset(st->m_judgeCounts, 0, sizeof st->m_judgeCounts);
    st->OwnDancer()->m_nLevel = 321;
    st->OwnDancer()->m_nMaxCombo = 2;
    ClearSent();
    st->StepSegment();
    std::vector<uint8_t> want = {0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0x41, 0x01, 0, 0, 0, 0, 0, 0};
    want.insert(want.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(Body(4014), want);
    // The log starts again after each report.
    ClearSent();
    st->StepSegment();
    const std::vector<uint8_t> second = Body(4014);
    ASSERT_EQ(second.size(), 32u);
    EXPECT_EQ(std::vector<uint8_t>(second.begin() + 28, second.end()), (std::vector<uint8_t>{0, 0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(Logs, MatchShowTimeReport,
                         ::testing::Values(SLogCase{{}, {0, 0, 0, 0}},
                                           // entries 0, 3, 2, 0: 0b00'10'11'00
                                           SLogCase{{0, 4, 3, 1}, {4, 0, 0, 0, 0x2C}},
                                           SLogCase{{0, 4, 3, 1, 2}, {5, 0, 0, 0, 0x2C, 0x01}}));

// Onlookers and players who are out report nothing, and their own dancer gets no new segment.
TEST_F(MatchSegments, OnlookersAndOutPlayersSendNothing)
{
    MakeRoom({0, 1});
    CProbe* st = EnterDancing();
    const CDanceSeq* dance = st->RoundDance(0);
    ASSERT_NE(dance, nullptr);
    ClearSent();
    st->m_outState[st->OwnDancerIndex()] = 1;
    st->StepSegment();
    EXPECT_TRUE(Sent(4014).empty());
    EXPECT_EQ(st->OwnDancer()->m_pDanceSeq, dance->GetSegment(0));
    EXPECT_EQ(st->Dancer(1)->m_pDanceSeq, dance->GetSegment(1)); // the others go on
    st->m_outState[st->OwnDancerIndex()] = 0;
    st->m_isOnlooker = 1;
    st->StepSegment();
    EXPECT_TRUE(Sent(4014).empty());
    EXPECT_EQ(st->OwnDancer()->m_pDanceSeq, dance->GetSegment(0));
}

// Four segments of 2000 ms on the fake clock: the first two give every other dancer its segment;
// from then on a report two segments behind seeks, one behind queues (danced when its segment
// comes, one entry per segment, the newer kept) and an older one jumps at once.
TEST_F(MatchSegments, OthersSeekQueueOrJump)
{
    MakeRoom({0, 1, 2, 3});
    CProbe* st = EnterDancing();
    const CDanceSeq* dance = st->RoundDance(0);
    ASSERT_NE(dance, nullptr);
    ASSERT_EQ(dance->GetSegmentCount(), 4u);
    ClearSent();
    Frames(st, 1, 2000);
    EXPECT_EQ(st->SegmentIndex(), 1u);
    EXPECT_EQ(Sent(4014).size(), 1u);
    EXPECT_EQ(st->Dancer(1)->m_pDanceSeq, dance->GetSegment(1));
    Frames(st, 1, 2000);
    EXPECT_EQ(st->SegmentIndex(), 2u);
    Progress(1, 0, 1.5f); // 0 + 2 = 2: seek
    EXPECT_EQ(st->CatchUp(1), 2);
    EXPECT_EQ(st->Dancer(1)->m_pDanceSeq, dance->GetSegment(0));
    Progress(2, 1, 1.0f); // 1 + 1 >= 2: queued for segment 3
    Progress(2, 1, 1.25f); // the same segment again: replaces
    ASSERT_EQ(st->PeerSteps(2).size(), 1u);
    EXPECT_EQ(st->PeerSteps(2).front().segment, 3u);
    EXPECT_EQ(st->PeerSteps(2).front().value, 1.25f);
    EXPECT_EQ(st->CatchUp(2), 1);
    const CDanceSeq::SSegment* before = st->Dancer(2)->m_pDanceSeq;
    Frames(st, 1, 2000);
    EXPECT_EQ(st->SegmentIndex(), 3u);
    EXPECT_NE(before, dance->GetSegment(3));
    EXPECT_EQ(st->Dancer(2)->m_pDanceSeq, dance->GetSegment(3));
    EXPECT_TRUE(st->PeerSteps(2).empty());
    EXPECT_EQ(st->CatchUp(2), 0);
    Progress(3, 0, 2.0f); // 0 + 1 < 3 and 0 + 2 != 3: jump
    EXPECT_EQ(st->CatchUp(3), 0);
    EXPECT_EQ(st->Dancer(3)->m_pDanceSeq, dance->GetSegment(0));
    // The last segment's report, then the dance clock rests.
    Frames(st, 1, 2000);
    EXPECT_EQ(st->SegmentIndex(), 4u);
    Frames(st, 3, 2000);
    EXPECT_EQ(Sent(4014).size(), 4u);
    EXPECT_EQ(Body(4014, 3)[0], 4);
}

// The break move of another player's show-time solo (4047) starts at its first segment and ends
// at its end segment, each recorded for the replay; the start carries the kind and the dancer's
// colour byte.
TEST_F(MatchSegments, BreakMovesStartAndEndAtTheirSegments)
{
    MakeRoom({0, 1});
    m_fx.room->showTime = 1;
    CProbe* st = EnterDancing();
    ASSERT_NE(st->Dancer(1), nullptr);
    st->Dancer(1)->m_nTeam = 3;
    st->Dancer(1)->m_nBreakIndex = 7;
    // Seat 1 dances from segment 1 for two segments, level 0.
    Deliver(4047, [](CMsg& m) { m.Write<int32_t>(0).Write<uint8_t>(1).Write<uint8_t>(1).Write<uint8_t>(2).Write<uint8_t>(0); });
    EXPECT_EQ(st->BreakMove(1).kind, 0);
    EXPECT_FALSE(st->BreakMove(1).active);
    Frames(st, 1, 2000);
    EXPECT_TRUE(st->BreakMove(1).active);
    EXPECT_EQ(st->BreakMove(1).kind, 255);
    Frames(st, 1, 2000);
    EXPECT_TRUE(st->BreakMove(1).active);
    Frames(st, 1, 2000);
    EXPECT_FALSE(st->BreakMove(1).active);
    int starts = 0, ends = 0;
    for (const SReplayEvent& e : st->GetReplay()->GetEvents()) {
        starts += e.kind == 22 && e.seat == 1;
        ends += e.kind == 23 && e.seat == 1;
        if (e.kind == 22) {
            EXPECT_EQ(e.Byte(32), 0);
            EXPECT_EQ(e.Byte(33), 3);
        }
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

// A recorded segment step: seat, segment at 4, seconds at 12, round at 24.
SReplaySeatRecord Step(uint8_t seat, int32_t segment, float seconds, int32_t round)
{
    SReplaySeatRecord r;
    r.bytes[0] = seat;
    std::memcpy(r.bytes + 4, &segment, 4);
    std::memcpy(r.bytes + 12, &seconds, 4);
    std::memcpy(r.bytes + 24, &round, 4);
    return r;
}

// After 4018 the recording plays behind the dialog: the round starts on its recorded event, the
// recorded segments follow one segment length apart (phases 1 -> 3 -> 2, step states 0 -> 1 ->
// 2 -> 3), leader moves glide, motions and combo effects play (a negative one shows nothing), a
// player leaves, the next round comes, the end stops it; hostile records are logged and skipped.
TEST_F(MatchSegments, ReplayBehindTheResults)
{
    MakeRoom({0, 1});
    CProbe* st = EnterDancing();
    CReplayRecorder* rec = st->GetReplay();
    ASSERT_NE(rec, nullptr);
    // What the live match recorded (its own round-0 start) is replaced by a recording written
    // here; the song end that 4018 records lies long after it.
    rec->Clear();
    for (int seat : {0, 1})
        rec->AddPlayer(SReplayPlayer{}, seat, nullptr);
    m_fx.clock->now += 20000;
    rec->AddEvent(-1, 4, 0);
    for (uint8_t seat : {0, 1}) {
        rec->AddSeatRecord(Step(seat, 1, 2.0f, 0));
        rec->AddSeatRecord(Step(seat, seat == 1 ? 99 : 2, 1.5f, 0)); // seat 1's segment 99: skipped
        rec->AddSeatRecord(Step(seat, 1, 2.0f, 1));
    }
    rec->AddEvent(1, 2, 100, 30, 0, -40);
    rec->AddEvent(1, 6, 200, -1);    // a negative combo shows nothing
    rec->AddEvent(0, 6, 250, 2);
    rec->AddEvent(0, 5, 300, 1);
    rec->AddEvent(-1, 10, 7000);
    rec->AddEvent(-1, 4, 7100);
    rec->AddEvent(1, 1, 9000);
    for (int r = 0; r < 4; ++r)      // rounds 2..5: the last one is past the match
        rec->AddEvent(-1, 4, 9500 + uint32_t(r));
    rec->AddEvent(-1, 7, 9600);
    st->OpenResults();
    const unsigned warnedBefore = Warnings();
    Deliver(4018, [](CMsg& m) { m.Write<uint32_t>(0); });
    ASSERT_EQ(rec->GetState(), CReplayRecorder::STATE_PLAYING);
    const CDanceSeq* dance = st->RoundDance(0);
    Frames(st, 1, 1); // the replay dancers take the stage; the round-0 event
    EXPECT_EQ(st->ReplayRound(), 0);
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_OVER);
    CDancer* d0 = st->ReplayDancer(0);
    CDancer* d1 = st->ReplayDancer(1);
    ASSERT_NE(d0, nullptr);
    ASSERT_NE(d1, nullptr);
    EXPECT_EQ(d0->m_pDanceSeq, dance->GetSegment(0));
    Frames(st, 30, 50); // events of 100..300 ms, one a frame; the glide of seat 1 arrives
    EXPECT_EQ(d1->m_vBasePos.x, 30.0f);
    EXPECT_EQ(d1->m_vBasePos.z, -40.0f);
    EXPECT_EQ(st->ReplayPhase(), CStateGameplayMatch::REPLAY_OFF);
    Frames(st, 1, 500); // 2000 ms after the round began: phase 1, then 3, then 2
    EXPECT_EQ(st->ReplayPhase(), CStateGameplayMatch::REPLAY_START);
    Frames(st, 1, 1);
    EXPECT_EQ(st->ReplayPhase(), CStateGameplayMatch::REPLAY_RESET);
    Frames(st, 1, 1);
    EXPECT_EQ(st->ReplayPhase(), CStateGameplayMatch::REPLAY_STEPPING);
    EXPECT_EQ(st->ReplayStepState(), 1);
    EXPECT_EQ(d0->m_pDanceSeq, dance->GetSegment(1));
    Frames(st, 1, 2000);
    EXPECT_EQ(st->ReplayStepState(), 3);
    EXPECT_EQ(d0->m_pDanceSeq, dance->GetSegment(2));
    EXPECT_EQ(d1->m_pDanceSeq, dance->GetSegment(1)); // segment 99 was not danced
    Frames(st, 120, 50); // the round change, round 1, seat 1 leaving, the end
    EXPECT_EQ(st->ReplayRound(), 4);
    EXPECT_EQ(st->ReplayPhase(), CStateGameplayMatch::REPLAY_STOPPED);
    EXPECT_FALSE(st->Overlay(st->SeatToDancer(1))->IsVisible());
    // Segment 99 and the sixth round each left a warning.
    EXPECT_EQ(Warnings(), warnedBefore + 2);
    // The recorder keeps no event of seat 9; one read from elsewhere names no replay dancer.
    SReplayEvent hostile;
    hostile.seat = 9;
    hostile.kind = 6;
    st->ApplyReplayEvent(hostile);
    EXPECT_EQ(Warnings(), warnedBefore + 3);
}

} // namespace matchsegmentstest
