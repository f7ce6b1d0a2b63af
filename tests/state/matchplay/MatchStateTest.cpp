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
#include "support/starter/StatisLayouts.h"
#include "system/options/GameOption.h"

namespace matchstate {

using gameplayfixture::CSongRoom;

// Opens what the tests read and drive.
class CProbe : public CStateGameplayMatch {
public:
    using CStateGameplayMatch::m_currentCombo;
    using CStateGameplayMatch::m_playersAtStart;
};

class MatchState : public gameplayfixture::StateTest {
protected:
    // A room of `seats` with the fixture's song also in the main list (the round look-ups).
    void MakeRoom(std::vector<int> seats, int localSeat = -1)
    {
        m_song = std::make_unique<CSongRoom>(m_fx.cwd.Path(), *m_fx.room, std::move(seats), localSeat);
        m_song->songs.m_songs[0].push_back(new SSongRecord(m_song->record));
        testsupport::WriteStatisFiles(m_fx.cwd.Path());
    }
    void Deliver(uint16_t id, const std::function<void(CMsg&)>& fill)
    {
        CMsg m(id);
        fill(m);
        m.Clear();
        m_fx.current->OnNetMsg(&m);
    }
    void Frames(CProbe* st, int n, uint32_t step = 50)
    {
        for (int i = 0; i < n; ++i) {
            m_fx.clock->now += step;
            st->MainStep();
        }
    }
    CProbe* Enter()
    {
        auto* st = new CProbe;
        m_fx.Enter(st);
        for (int i = 0; i < 400 && st->GetMatchPhase() == CStateGameplayMatch::MATCH_WAIT_THREAD; ++i)
            Frames(st, 1);
        EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_LOADING);
        return st;
    }
    // The body of 2504 as the server writes it.
    void MusicData(CMsg& m, int32_t result, int32_t id, uint8_t level = 0)
    {
        m.Write<int32_t>(result).Write<int32_t>(id).Write<uint8_t>(level);
        uint8_t key[84];
        std::memcpy(key, m_fx.room->startBuffers[0][0], 84);
        m.WriteData(key, 84).WriteData(key, 84);
    }
    // Enters and answers the five requests.
    CProbe* EnterLoaded()
    {
        CProbe* st = Enter();
        for (int r = 0; r < 5; ++r)
            Deliver(2504, [&](CMsg& m) { MusicData(m, 0, gameplayfixture::kSongId); });
        Frames(st, 1);
        return st;
    }
    CProbe* EnterStaged()
    {
        CProbe* st = EnterLoaded();
        Deliver(2506, [](CMsg& m) {
            for (int i = 0; i < 6; ++i)
                m.Write<uint8_t>(i == 0 ? 0 : 255).Write<uint32_t>(30).Write<uint8_t>(1);
        });
        return st;
    }
    std::vector<uint8_t> Body(uint16_t id, size_t k = 0) const
    {
        auto all = Sent(id);
        return k < all.size() ? all[k] : std::vector<uint8_t>{};
    }
    std::unique_ptr<CSongRoom> m_song;
};

TEST_F(MatchState, AsksTheFiveRoundsInTurnAndReportsThemLoaded)
{
    MakeRoom({0, 2});
    CProbe* st = Enter();
    EXPECT_EQ(Sent(2503), (std::vector<std::vector<uint8_t>>{{0}}));
    // 0x1000000 + 76 arrives for song 77; the others as they are.
    const int32_t ids[5] = {0x1000000 + 76, 77, 77, 77, 77};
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
    Deliver(2504, [&](CMsg& m) { m.Write<int32_t>(1); });
    EXPECT_EQ(Sent(2503).size(), 2u);
    EXPECT_EQ(st->GetNextState(), CStateGameplayMatch::kStateMatchRoom);
    // An unknown song does the same in a fresh state.
}

TEST_F(MatchState, UnlistedSongIsFatalToo)
{
    MakeRoom({0});
    CProbe* st = Enter();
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
    Deliver(2506, [](CMsg& m) {
        for (int i = 0; i < 6; ++i)
            m.Write<uint8_t>(i < 2 ? uint8_t(i) : 255).Write<uint32_t>(30 + i).Write<uint8_t>(1);
    });
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_STAGE);
    EXPECT_EQ(Sent(4027).size(), 1u);
    ASSERT_EQ(st->RoundSchedule().size(), 2u);
    EXPECT_EQ(st->RoundSchedule()[1].remainingSeconds, 31u);
    EXPECT_EQ(st->DancerCount(), 3u);
    EXPECT_EQ(st->SeatToDancer(5), 2);
    EXPECT_EQ(st->OwnDancer(), st->Dancer(0));
    // A second schedule changes nothing.
    Deliver(2506, [](CMsg& m) {
        for (int i = 0; i < 6; ++i)
            m.Write<uint8_t>(0).Write<uint32_t>(1).Write<uint8_t>(1);
    });
    EXPECT_EQ(Sent(4027).size(), 1u);

    const uint32_t start = m_fx.clock->now + 500;
    Deliver(4028, [&](CMsg& m) { m.Write<uint32_t>(start); });
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_COUNTDOWN);
    Frames(st, 5, 50);
    EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_COUNTDOWN);
    Frames(st, 10, 50);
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
    st->RoundTrack(0)->GetNote()->SetCombo(37);
    for (uint8_t r = 1; r < 5; ++r) {
        Deliver(4022, [&](CMsg& m) { m.Write<uint32_t>(m_fx.clock->now + 100); });
        EXPECT_EQ(st->GetRound(), r);
        EXPECT_EQ(st->GetMatchPhase(), CStateGameplayMatch::MATCH_COUNTDOWN);
        Frames(st, 4);
    }
    EXPECT_EQ(st->CarryCombo(), 37);
    EXPECT_EQ(st->RoundTrack(4)->GetNote()->GetCombo(), 37);
    Deliver(4022, [&](CMsg& m) { m.Write<uint32_t>(0); });
    EXPECT_EQ(st->GetRound(), 4);
}

TEST_F(MatchState, LocalPlayerLeavingBecomesAnOnlooker)
{
    MakeRoom({0, 1, 2});
    CProbe* st = EnterStaged();
    CDancer* last = st->Dancer(2);
    Deliver(3007, [](CMsg& m) { m.Write<uint8_t>(0); });
    EXPECT_EQ(st->OwnDancer(), nullptr);
    EXPECT_TRUE(st->IsOnlooker());
    EXPECT_EQ(st->DancerCount(), 2u);
    EXPECT_EQ(st->Dancer(0), last); // the last player moved into the freed index
    EXPECT_EQ(st->SeatToDancer(2), 0);
    EXPECT_EQ(st->SeatToDancer(0), 255);
    // The judgement callbacks do nothing without an own dancer.
    st->OnJudge(4);
    EXPECT_TRUE(Sent(4035).empty());
}

TEST_F(MatchState, ProgressOutsideTheDanceSetsOnlyScoreAndLife)
{
    MakeRoom({0, 1});
    CProbe* st = EnterStaged();
    for (int32_t segment : {-1, 40, 0x7fffffff}) {
        Deliver(4015, [&](CMsg& m) {
            m.Write<uint8_t>(1).Write<int32_t>(segment).Write<float>(2.0f).Write<int32_t>(900).Write<int32_t>(300);
            for (int i = 0; i < 4; ++i)
                m.Write<uint16_t>(1);
        });
        EXPECT_EQ(st->Dancer(1)->m_nScore, 900);
        EXPECT_EQ(st->Dancer(1)->m_nLife, 300);
        EXPECT_TRUE(st->PeerSteps(1).empty());
    }
}

// Results rows: seat, six i32, u8 place, two u16, u32, u32, u8 level gain, u32, u8, [show time
// 5 x u8 + u32], [item u16], u8, u32, u32, u32, u8, u8.
void ResultRow(CMsg& m, uint8_t seat, uint32_t score, uint8_t place, bool showTime, bool item)
{
    m.Write<uint8_t>(seat);
    for (uint32_t v : {10u, 9u, 8u, 7u, 6u, score})
        m.Write<uint32_t>(v);
    m.Write<uint8_t>(place).Write<uint16_t>(1).Write<uint16_t>(2).Write<uint32_t>(300).Write<uint32_t>(4);
    m.Write<uint8_t>(1).Write<uint32_t>(5).Write<uint8_t>(0);
    if (showTime) {
        for (int i = 0; i < 5; ++i)
            m.Write<uint8_t>(uint8_t(i));
        m.Write<uint32_t>(77);
    }
    if (item)
        m.Write<uint16_t>(3);
    m.Write<uint8_t>(0).Write<uint32_t>(60).Write<uint32_t>(0).Write<uint32_t>(0).Write<uint8_t>(0).Write<uint8_t>(0);
}

struct SResultsCase {
    uint8_t gameMode, showTime;
    std::vector<std::string> names; // in row order
};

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
    const uint16_t counter = m_fx.room->seatPlayers[1]->m_songCounter;
    // Seat 0 and seat 1 share team 1 and place 1; seat 1 scored more. Seat 9 is out of range.
    Deliver(4018, [&](CMsg& m) {
        m.Write<uint32_t>(4);
        ResultRow(m, 0, 100, 1, c.showTime, c.gameMode == 5);
        ResultRow(m, 1, 200, 1, c.showTime, c.gameMode == 5);
        ResultRow(m, 2, 150, 2, c.showTime, c.gameMode == 5);
        ResultRow(m, 19, 150, 2, c.showTime, c.gameMode == 5);
    });
    EXPECT_TRUE(st->HasPendingResults());
    st->OpenResults();
    EXPECT_FALSE(st->HasPendingResults());
    for (size_t row = 0; row < c.names.size(); ++row)
        EXPECT_EQ("P" + std::to_string(st->ResultSeat(int(row))), c.names[row]) << "row " << row;
    EXPECT_EQ(m_fx.room->seatPlayers[1]->m_songCounter, counter + 1);
}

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
    const SCase cases[] = {{99, 4035, {0, 0}}, {999, 4035, {4, 0}}, {49, 4044, {4, 0}}, {799, 4044, {8, 0}}};
    for (const SCase& c : cases) {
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
    st->OnJudgeShowTime(0);
    EXPECT_EQ(me->m_nLevel, 50);
    EXPECT_EQ(st->JudgeCounts()[3], 1);
    st->SetShowTimeActive(false);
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
    st->OwnDancer()->m_nLife = -150;
    st->OwnDancer()->m_nMaxCombo = 1;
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
    st->Dancer(1)->m_nLife = -150;
    st->Dancer(2)->m_nLife = -160;
    st->CheckGameOver();
    EXPECT_EQ(st->OutState(1), 3);
    EXPECT_EQ(st->OutState(2), 3);
    EXPECT_EQ(st->OutState(0), 0);
    EXPECT_EQ(st->GameOverMark(), 0);
}

TEST(MatchTables, ShowTimeBands)
{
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
    EXPECT_EQ(matchplay::MsPerBeat(8, 4, 4), 500);
    EXPECT_EQ(matchplay::MsPerBeat(8, 0, 4), 0);
    EXPECT_EQ(matchplay::MsPerBeat(8, 4, 0), 0);
}

TEST(MatchTables, HandItemsAndFormations)
{
    EXPECT_EQ(matchplay::MatchHandItemCount(), 117u);
    for (int32_t id : {25247, 25250, 17379, 910101})
        EXPECT_TRUE(matchplay::IsMatchHandItem(id)) << id;
    for (int32_t id : {25246, 25251, 26393, 31350})
        EXPECT_FALSE(matchplay::IsMatchHandItem(id)) << id;
    plat::math::Vector3 p;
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
    auto places = CStateGameplayMatch::PlanFormation(*m_fx.room, 0);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].position.x, -25); // the first seated player takes the front
    EXPECT_EQ(places[1].position.x, -50);
    EXPECT_EQ(places[2].position.x, 50);
    const uint8_t teams[3] = {2, 1, 2};
    for (int i = 0; i < 3; ++i)
        m_fx.room->seatPlayers[i + 1]->m_roomTeam = teams[i];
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

struct SBoardCase {
    const char* what;
    uint8_t kind;
    int count;
    SBoardDancer dancers[6];
    int leaders[3];
    uint8_t rows[6];
    uint8_t kindAfter;
};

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

struct SLookCase {
    uint8_t gameMode, showTime;
    const char* layout;
};

class MatchLook : public matchstate::MatchState, public ::testing::WithParamInterface<SLookCase> {};

float XOf(testsupport::CLoginFixture& fx, const char* name)
{
    Ctl2D::CCtlBase* c = fx.Ctl(name);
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
    auto* mark = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("LayoutMark"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetText(), c.layout);
    EXPECT_EQ(m_fx.options->GetNotePadPos(), 0);
    const float attr = XOf(m_fx, "MusicAttr"), players = XOf(m_fx, "Playersandlookers");
    m_fx.options->SetNoteView(1);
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
