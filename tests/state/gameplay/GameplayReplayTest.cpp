// A song's replay played back in the song state on a fake clock: one event per frame, dancer
// moves that end on their target, recorded players that left or stepped out, PK duelists with
// their round songs and headings, couple hearts, poses and photos, and hostile replays that
// play to their end with log entries. Also the bytes of the break and move-up events the song
// records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>

#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "data/room/RoomSession.h"
#include "note/replay/ReplayRecorder.h"
#include "platform/clock/TimeSource.h"
#include "state/StateServices.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/StateGameplay.h"
#include "support/FakeNetHandler.h"
#include "support/LoginFixture.h"
#include "support/files/ReplayWriter.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"
#include "system/motion/DanceSeq.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"
#include "GameplayFixture.h"
#include "GameplayStateFixture.h"

namespace gameplayreplay {

using gameplayfixture::CSongRoom;
using testsupport::CReplayWriter;

// The stage the dancers stand in, made before the room and its state and gone after them.
struct SReplayStage {
    CSceneMgr m_scene;
};

class GameplayReplay : public SReplayStage, public gameplayfixture::StateTest {
protected:
    GameplayReplay() { m_log = std::make_unique<CLogMgr>((m_fx.cwd.Path() + "/replay-log.xml").c_str()); }

    CStateGameplay* Ready() { return EnterReady(); }
    // The recorder takes the writer's replay and plays it from now on.
    void Play(CStateGameplay* st, const CReplayWriter& w)
    {
        CReplayRecorder* rec = st->GetReplayRecorder();
        ASSERT_NE(rec, nullptr);
        w.Install(*rec);
        m_time.Set(m_fx.clock->now);
        rec->SetTimeSource(&m_time);
        rec->StartPlayback();
    }
    void Frame(CStateGameplay* st, uint32_t ms = 50)
    {
        m_fx.clock->now += ms;
        m_time.Set(m_fx.clock->now);
        st->MainStep();
    }
    bool OnStage(const CSceneNode* node) const
    {
        for (CSceneNode* c = m_scene.GetRoot()->GetFirstChild(); c; c = c->GetNextSibling())
            if (c == node)
                return true;
        return false;
    }
    static int Taken(const CStateGameplay* st)
    {
        int n = 0;
        for (const SReplayEvent& e : st->GetReplayRecorder()->GetEvents())
            n += e.status == REPLAY_TAKEN || e.status == REPLAY_DONE;
        return n;
    }
    unsigned Warnings() const { return m_log->GetDefaultTarget()->GetEventCount(); }
    static CReplayWriter Players(std::initializer_list<int> seats, uint8_t mode)
    {
        CReplayWriter w;
        w.Mode(mode).Seated(int32_t(seats.size()));
        for (int s : seats)
            w.Player(s);
        return w;
    }

    plat::clock::FakeTimeSource m_time;
    std::unique_ptr<CLogMgr> m_log;
};

TEST_F(GameplayReplay, OneEventPerFrameAndMovesEndOnTarget)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 2, 5});
    CStateGameplay* st = Ready();
    CReplayWriter w = Players({0, 2, 5}, 0);
    w.Judge(0, 100, 1).Judge(2, 100, 2).Judge(5, 100, 3).Move(2, 100, 100, 0, -40);
    Play(st, w);
    // Frame 1 sets the replay up, frame 2 starts it (and makes every event pending again), then
    // the four simultaneous events come out one a frame.
    EXPECT_TRUE(st->KeysEnabled());
    Frame(st);
    EXPECT_EQ(st->ReplayStep(), 3);
    EXPECT_FALSE(st->KeysEnabled()) << "a replay plays itself";
    Frame(st);
    EXPECT_EQ(st->ReplayStep(), 2);
    EXPECT_EQ(Taken(st), 0);
    for (int expected = 1; expected <= 4; ++expected) {
        Frame(st);
        EXPECT_EQ(Taken(st), expected);
    }
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_READY);
    // The move began on the frame it came out: one blend of 0.1 towards x 100 from -50.
    CDancer* d = st->GetSeatDancer(2);
    EXPECT_NEAR(d->m_vBasePos.x, -35.0f, 1e-4);
    EXPECT_EQ(st->SeatMove(2).active, 1);
    for (int i = 0; i < 19; ++i)
        Frame(st); // 950 ms after the start: twenty blends, still on the way
    EXPECT_NEAR(d->m_vBasePos.x, 100.0f - 150.0f * std::pow(0.9f, 20.0f), 1e-2);
    Frame(st); // 1000 ms: exactly there
    EXPECT_EQ(d->m_vBasePos.x, 100.0f);
    EXPECT_EQ(d->m_vBasePos.y, 0.0f);
    EXPECT_EQ(d->m_vBasePos.z, -40.0f);
    EXPECT_EQ(st->SeatMove(2).active, 0);
    EXPECT_EQ(st->SeatMove(2).seat, -1);
}

TEST_F(GameplayReplay, PlayersThatLeftOrSteppedOutDanceNoMore)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 2, 5});
    CStateGameplay* st = Ready();
    CReplayWriter w = Players({0, 2, 5}, 0);
    for (int seat : {0, 2, 5})
        for (int k = 0; k < 4; ++k)
            w.Segment(0, uint8_t(seat), k, 2.5f + float(k));
    w.Leave(2, 100).MoveOut(5, 100, 0, 0, 90).SongEnd(9000);
    Play(st, w);
    CDancer* d0 = st->GetSeatDancer(0);
    CDancer* d2 = st->GetSeatDancer(2);
    CDancer* d5 = st->GetSeatDancer(5);
    ASSERT_NE(d2->GetAvatar(), nullptr);
    Frame(st);
    EXPECT_TRUE(OnStage(d2->GetAvatar()));
    Frame(st);
    // The first recorded segment for everybody, with its budget (its first step of 2 s taken).
    const CDanceSeq* seq = st->GetDanceSeq();
    for (CDancer* d : {d0, d2, d5}) {
        EXPECT_EQ(d->m_pDanceSeq, seq->GetSegment(0));
        EXPECT_EQ(d->m_fTimeBudget, 0.5f);
    }
    EXPECT_EQ(st->ReplaySegState(), 1);
    Frame(st);
    Frame(st);
    EXPECT_EQ(st->GetReplayRecorder()->GetSeatPlayState(2), 2);
    EXPECT_EQ(st->GetReplayRecorder()->GetSeatPlayState(5), 4);
    EXPECT_FALSE(OnStage(d2->GetAvatar())); // taken off the stage
    // Segment 1 is due 2000 ms (four beats of 500 ms) after segment 0.
    for (int i = 0; i < 38; ++i)
        Frame(st);
    EXPECT_EQ(d0->m_pDanceSeq, seq->GetSegment(1));
    EXPECT_EQ(d0->m_fTimeBudget, 1.5f);
    EXPECT_EQ(d2->m_pDanceSeq, seq->GetSegment(0));
    EXPECT_EQ(d5->m_pDanceSeq, seq->GetSegment(0));
    EXPECT_EQ(st->ReplaySegState(), 2);
    for (int i = 0; i < 80; ++i)
        Frame(st);
    EXPECT_EQ(d0->m_pDanceSeq, seq->GetSegment(3));
    EXPECT_EQ(st->ReplaySegState(), 3);
    for (int i = 0; i < 80; ++i)
        Frame(st);
    EXPECT_EQ(st->ReplayStep(), 4); // the song's end
}

TEST_F(GameplayReplay, PkRoundsChangeDuelistsHeadingsAndSongs)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2, 3, 4, 5});
    const uint32_t measures = 4;
    std::memcpy(song.record.bytes + 740, &measures, 4);
    CStateGameplay* st = Ready();
    CReplayWriter w = Players({0, 1, 2, 3, 4, 5}, 1);
    w.RoundSong(0, gameplayfixture::kSongId).RoundSong(1, gameplayfixture::kSongId);
    w.RoundSong(2, gameplayfixture::kSongId);
    // Budgets over the first step's 2 s: what is left of them shows which entry was danced.
    w.Segment(0, 0, 0, 2.25f).Segment(0, 3, 0, 2.75f).Segment(0, 2, 0, 9.0f);
    w.Segment(1, 1, 2, 3.25f).Segment(1, 1, 3, 3.5f);
    w.Leave(4, 50).RoundChange(100).NextRound(150);
    Play(st, w);
    Frame(st); // set-up; seat 4 leaves
    EXPECT_EQ(st->DuelSeat(false), 0);
    EXPECT_EQ(st->DuelSeat(true), 3);
    EXPECT_EQ(st->LeftSeats(), std::vector<int>{4});
    Frame(st); // round 0's duelists dance; the round changes
    EXPECT_EQ(st->GetSeatDancer(0)->m_fTimeBudget, 0.25f);
    EXPECT_EQ(st->GetSeatDancer(3)->m_fTimeBudget, 0.75f);
    EXPECT_NE(st->GetSeatDancer(2)->m_fTimeBudget, 7.0f); // not a duelist
    EXPECT_EQ(st->ReplayRoundList(), 1);
    EXPECT_EQ(st->ReplayStep(), 0);
    EXPECT_EQ(st->GetSeatDancer(0)->m_fHeading, 305.0f);
    EXPECT_EQ(st->GetSeatDancer(3)->m_fHeading, 30.0f);
    EXPECT_EQ(st->DuelSeat(false), 1);
    EXPECT_EQ(st->DuelSeat(true), -1); // seat 4 has left
    EXPECT_EQ(st->Duelist(false), st->GetSeatDancer(1));
    EXPECT_EQ(st->GetSeatDancer(1)->m_fHeading, 270.0f);
    st->GetSeatDancer(1)->m_fTimeBudget = 77.0f;
    Frame(st); // the next round's song: 8 s over 4 measures of 4 beats
    EXPECT_EQ(st->ReplayRound(), 1);
    EXPECT_TRUE(st->RoundSongPending());
    EXPECT_EQ(st->MsPerBeat(), 500);
    EXPECT_EQ(st->GetSeatDancer(1)->m_fTimeBudget, 0.0f); // segment 0 in full: its one step
    for (int i = 0; i < 39; ++i)
        Frame(st);
    EXPECT_TRUE(st->RoundSongPending());
    Frame(st); // 2000 ms: the round starts
    EXPECT_FALSE(st->RoundSongPending());
    EXPECT_EQ(st->ReplayStep(), 1);
    Frame(st);
    Frame(st);
    EXPECT_EQ(st->ReplayStep(), 2);
    EXPECT_EQ(st->GetSeatDancer(1)->m_fTimeBudget, 1.25f);
}

TEST_F(GameplayReplay, CoupleHeartsPosesAndPhotos)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2, 3, 4, 5});
    CStateGameplay* st = Ready();
    CReplayWriter w = Players({0, 1, 2, 3, 4, 5}, 2);
    w.Pair(0, 0, 1).Pair(1, 2, 3).Pair(2, 4, 5);
    for (int i = 0; i < 22; ++i)
        w.Hearts(0, 10);
    w.Hearts(1, 10).Hearts(226, 10).Hearts(241, 10);
    Play(st, w);
    for (int i = 0; i < 26; ++i)
        Frame(st);
    const auto& h0 = st->ReplayHearts(0);
    EXPECT_EQ(h0.count[0], 20);
    EXPECT_EQ(h0.count[1], 1);
    EXPECT_EQ(h0.shown[0], 0);
    EXPECT_EQ(h0.shown[20], 1);
    EXPECT_EQ(h0.shown[21], 1);
    EXPECT_EQ(h0.shown[22], 0);
    EXPECT_EQ(st->ReplayHearts(2).starMark, 1);
    EXPECT_EQ(st->ReplayHearts(1).secondMark, 1);
    Frame(st);
    EXPECT_EQ(st->ReplayHearts(2).shown[0], 1);
    // Shown steps advance a frame every 200 ms and start over after the last.
    const uint8_t f = h0.frame[1];
    Frame(st, 200);
    EXPECT_EQ(h0.frame[1], (f + 1) % CStateGameplay::kHeartStepFrames);
    EXPECT_EQ(h0.frame[30], 0);

    // Poses and the photo, played as a second replay of the same stage.
    CReplayWriter p = Players({0, 1, 2, 3, 4, 5}, 2);
    p.Pair(0, 0, 1).Pair(1, 2, 3).Pair(2, 4, 5);
    p.Pose(1, 10, 16, 1).Pose(4, 10, 14, 0).Photo(1, 10);
    CReplayRecorder* rec = st->GetReplayRecorder();
    p.Install(*rec);
    rec->StartPlayback();
    const float x0 = st->GetSeatDancer(0)->m_vBasePos.x, x1 = st->GetSeatDancer(1)->m_vBasePos.x;
    const float x4 = st->GetSeatDancer(4)->m_vBasePos.x, x5 = st->GetSeatDancer(5)->m_vBasePos.x;
    Frame(st);
    EXPECT_EQ(st->GetSeatDancer(0)->m_vBasePos.x, x0 + 5.0f);
    EXPECT_EQ(st->GetSeatDancer(1)->m_vBasePos.x, x1 - 35.0f);
    Frame(st);
    EXPECT_EQ(st->GetSeatDancer(4)->m_vBasePos.x, x4 - 15.0f);
    EXPECT_EQ(st->GetSeatDancer(5)->m_vBasePos.x, x5 - 15.0f);
    Frame(st);
    // The photo of couple 1: seat 3 (male) at x 20, seat 2 at -20, everybody else aside.
    EXPECT_EQ(st->GetSeatDancer(3)->m_vBasePos.x, 20.0f);
    EXPECT_EQ(st->GetSeatDancer(2)->m_vBasePos.x, -20.0f);
    EXPECT_EQ(st->GetSeatDancer(2)->m_fHeading, 0.0f);
    EXPECT_EQ(st->GetSeatDancer(0)->m_vBasePos.x, 0.0f);
    EXPECT_EQ(st->GetSeatDancer(0)->m_vBasePos.z, -150.0f); // (its height the dancer keeps on the floor)
}

TEST_F(GameplayReplay, SecondHeartMoveBeforeTheFirstArrivedSwapsTheCouples)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2, 3});
    CStateGameplay* st = Ready();
    CReplayWriter w = Players({0, 1, 2, 3}, 2);
    w.Pair(0, 0, 1).Pair(1, 2, 3).Hearts(0, 10).Move(240, 20, 30, 0, 0).Move(241, 20, -30, 0, 0);
    Play(st, w);
    Frame(st);
    Frame(st); // the first couple's billboard sets off
    EXPECT_EQ(st->ReplayPairSeat(0, 0), 0);
    EXPECT_EQ(st->ReplayHearts(0).count[0], 1);
    Frame(st); // the second sets off before the first arrived: the couples change billboards
    EXPECT_EQ(st->ReplayPairSeat(0, 0), 2);
    EXPECT_EQ(st->ReplayPairSeat(1, 0), 0);
    EXPECT_EQ(st->ReplayHearts(1).count[0], 1);
    EXPECT_EQ(st->ReplayHearts(0).count[0], 0);
    for (int i = 0; i < 21; ++i)
        Frame(st);
    // The billboards end where they were sent.
    EXPECT_EQ(st->ReplayHearts(0).pos[0], 30.0f);
    EXPECT_EQ(st->ReplayHearts(1).pos[0], -30.0f);
}

TEST_F(GameplayReplay, BreakAndMoveUpEventsDance)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 2});
    CStateGameplay* st = Ready();
    CReplayWriter w = Players({0, 2}, 2); // couple: no rewind, the events come out at once
    w.MoveUpSegment(2, 10, 3, 500, 1750).Break(0, 10, 1, 4, 6000).BreakEnd(0, 10);
    Play(st, w);
    Frame(st);
    CDancer* d = st->GetSeatDancer(2);
    EXPECT_EQ(d->m_pDanceSeq, st->GetDanceSeq()->GetSegment(3));
    Frame(st);
    Frame(st);
    EXPECT_EQ(Taken(st), 3);
}

// Hostile replays: each plays to its end; what it names outside the stage is logged and skipped.
TEST_F(GameplayReplay, HostileCoupleReplayPlaysToItsEnd)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2, 3});
    CStateGameplay* st = Ready();
    st->GetSeatDancer(1)->m_nTeam = 99;
    CReplayWriter w = Players({0, 1, 200, 3}, 2);
    w.Pair(0, 0, 1).Pair(1, 200, 3);
    w.Segment(0, 0, 99, 1.0f).Segment(0, 1, 0, std::numeric_limits<float>::quiet_NaN());
    w.Segment(0, 3, -4, 1.0f).Segment(5, 0, 0, 1.0f); // round 5: there are five at most
    w.Judge(200, 10, 2).Hearts(18, 10).Move(249, 10, 1, 2, 3).Photo(7, 10).Break(0, 10, 7, 0, 1000);
    w.MoveUpSegment(1, 10, -1, 0, 100).MoveUpSegment(1, 10, 1, -5, 100).Leave(200, 10).Pose(200, 10, 16, 1);
    w.Walk(150, 10, 0, 0, 0, 9).Event(77, 39, 10);
    w.SongEnd(500);
    const unsigned atInstall = Warnings();
    Play(st, w);
    EXPECT_EQ(Warnings() - atInstall, 1u); // the recorder drops the round-5 entry
    EXPECT_TRUE(st->GetReplayRecorder()->GetSeatRecords(0, 0).size() == 1);
    // Frame 1: the set-up logs the colour (the dancer's stage effect once more), the seat word,
    // the couple's seat and the first event; frame 2 the three bad segment entries and an event;
    // then each bad event one entry, the ignored kind 39 and the end none.
    const unsigned expected[] = {5, 4, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    for (size_t f = 0; f < std::size(expected); ++f) {
        const unsigned before = Warnings();
        Frame(st);
        EXPECT_EQ(Warnings() - before, expected[f]) << "frame " << f + 1;
    }
    EXPECT_EQ(st->ReplayStep(), 4);
    EXPECT_EQ(st->ReplayPairSeat(1, 0), -1);
    EXPECT_EQ(st->ReplayPairSeat(1, 1), 3);
    for (int i = 0; i < 40; ++i)
        Frame(st);
}

struct SHostileRound {
    const char* name;
    int32_t songId;
    const char* file;
    uint32_t measures;
    unsigned logged; // entries: the round's own, then four rounds past the last
};

TEST_F(GameplayReplay, HostilePkRoundsAreRefusedAndPlayGoesOn)
{
    const SHostileRound rows[] = {
        // Its dance is missing at the set-up and its song when the round comes.
        {"unknown song", 999, "song01.ogg", 4, 2 + 4},
        {"short file name", 78, "a.o", 4, 1 + 4},
        // The level 9 is read as 0, then the round is refused.
        {"no measures", 78, "song02.ogg", 0, 2 + 4},
    };
    for (const SHostileRound& row : rows) {
        SCOPED_TRACE(row.name);
        CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2, 3});
        // The round's song: listed as 78 with the same dance.
        SSongRecord round = testsupport::MakeSongRecord(row.file, 78, 1, 120.0f, "Round", "song01.dps");
        const uint32_t seconds = 8;
        std::memcpy(round.bytes + 728, &seconds, 4);
        std::memcpy(round.bytes + 740, &row.measures, 4);
        song.songs.m_availableByKind[0].push_back(&round);
        CStateGameplay* st = Ready();
        CReplayWriter w = Players({0, 1, 2, 3}, 1);
        w.RoundSong(0, gameplayfixture::kSongId).RoundSong(1, row.songId).Level(9);
        // Past the last round (four players play two): round 2, 3, 4 and 5 are refused too.
        w.RoundChange(10).NextRound(20).RoundChange(30).RoundChange(40).NextRound(50).NextRound(60);
        w.SongEnd(300);
        Play(st, w);
        const int32_t beat = st->MsPerBeat();
        const unsigned before = Warnings();
        for (int i = 0; i < 40 && st->ReplayStep() != 4; ++i)
            Frame(st);
        EXPECT_EQ(st->ReplayStep(), 4);
        EXPECT_EQ(st->ReplayRoundList(), 1);
        EXPECT_FALSE(st->RoundSongPending());
        EXPECT_EQ(st->MsPerBeat(), beat);
        EXPECT_EQ(Warnings() - before, row.logged);
        delete m_fx.current;
        m_fx.current = nullptr;
        delete[] m_fx.room->startBuffers[0][0];
        m_fx.room->startBuffers[0][0] = nullptr;
    }
}

// The events the song records from its own steps, against bytes written out by hand.
TEST_F(GameplayReplay, BreakAndMoveUpRecordsLaidOutByHand)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 2});
    CStateGameplay* st = Ready();
    m_fx.clock->now += 1234;
    st->RecordMoveUpEvent(2, 3, 1.5f, 2.1f);
    st->RecordBreakEvent(0, 2, 5, 6000);
    const auto& events = st->GetReplayRecorder()->GetEvents();
    ASSERT_GE(events.size(), 2u);
    uint8_t moveUp[44] = {2, 0, 0, 0, 24, 0, 0, 0};
    uint8_t brk[44] = {0, 0, 0, 0, 22, 0, 0, 0};
    moveUp[12] = brk[12] = 1; // pending
    moveUp[16] = 0xDC, moveUp[17] = 0x05; // seek 1500 ms
    moveUp[20] = 0x34, moveUp[21] = 0x08; // budget 2100 ms
    moveUp[28] = 3;                       // segment
    brk[28] = 0x70, brk[29] = 0x17;       // 6000 ms
    brk[32] = 2;                          // level
    brk[33] = 5;                          // break index
    const SReplayEvent& a = events[events.size() - 2];
    const SReplayEvent& b = events.back();
    uint8_t got[44];
    std::memcpy(got, &a, 44);
    std::memset(got + 8, 0, 4); // the time is checked on its own
    EXPECT_EQ(std::memcmp(got, moveUp, 44), 0);
    std::memcpy(got, &b, 44);
    std::memset(got + 8, 0, 4);
    EXPECT_EQ(std::memcmp(got, brk, 44), 0);
    EXPECT_EQ(a.time, b.time);
    EXPECT_GE(a.time, 1234u);
}

} // namespace gameplayreplay
