// The song's end in state 10: ranks and ring orders, the game over of a single player, the
// challenges, centre swaps, the ceremony with its pair pose, couple poses and award placement.
#include "GameplaySongEndFixture.h"

#include "dialog/results/StatisticDlg.h"
#include "note/replay/ReplayRecorder.h"
#include "state/gameplay/songend/GameplaySongEndTables.h"

namespace songendtest {

using gameplayfixture::CSongRoom;
using songendfx::SBytes;

// Drives one gameplay state directly through its song-end methods and checks rankings, game over,
// challenges, centre swaps, ceremony steps and award placement. A typical test builds a song room
// with chosen seats, enters the state, writes scores or life into the dancers, calls one update
// method, then reads back state values, screen labels, sent messages or replay events. Time passes
// in the checks by adding milliseconds to the fake clock, and an update method has to run
// afterwards for the new time to have an effect. Room settings and player teams are filled in
// before the state is entered. Tests that loop over cases drop the state at the end of each pass,
// while its room still exists.
class GameplaySongEnd : public songendfx::SongEndFixture {};

// One ranking case. The order list is indexed by slot and holds positions, not the other way
// round: for scores 500, 700, 500 it is 1, 0, 2, because slot 1 takes position 0 and the tie
// leaves slot 0 ahead of slot 2.
struct SRankCase {
    const char* name;
    int teamLayout;
    std::vector<uint8_t> teams; // per seat 0..n-1
    std::vector<int32_t> scores; // per slot (= seat here)
    int removeSeat;             // a leader that leaves before the ranks (-1 none)
    std::vector<uint8_t> order; // expected ring positions per slot after the removal
    uint8_t layoutAfter;
};

TEST_F(GameplaySongEnd, RanksAndRingOrders)
{
    // Team sums decide which team comes first, and the team's lead slot keeps its first position
    // whatever it scored. With two teams of three, A has 10 + 5 + 60 = 75 and B has 10 + 50 + 1 =
    // 61, so A fills positions 0 to 2: slot 0 first with only 10 points, then slot 4 with 60, then
    // slot 2 with 5. With three teams the sums 11, 21 and 31 put the third team in front.
    const SRankCase cases[] = {
        {"ties in slot order", 0, {0, 0, 0}, {500, 700, 500}, -1, {1, 0, 2}, 0},
        {"two teams of two, equal sums: A first", 1, {1, 2, 1, 2}, {100, 300, 300, 100}, -1, {0, 2, 1, 3}, 1},
        {"two teams of two, B ahead", 1, {1, 2, 1, 2}, {100, 300, 100, 100}, -1, {2, 0, 3, 1}, 1},
        {"two teams of three: members by score", 2, {1, 2, 1, 2, 1, 2}, {10, 10, 5, 50, 60, 1}, -1,
         {0, 3, 2, 4, 1, 5}, 2},
        {"three teams of two by sums", 3, {1, 2, 3, 1, 2, 3}, {10, 20, 30, 1, 1, 1}, -1, {4, 2, 0, 5, 3, 1}, 3},
    };
    for (const SRankCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> seats;
        for (size_t i = 0; i < c.teams.size(); ++i)
            seats.push_back(int(i));
        CSongRoom song(m_fx.cwd.Path(), *m_fx.room, seats);
        m_fx.room->teamLayout = c.teamLayout;
        for (size_t i = 0; i < c.teams.size(); ++i)
            m_fx.room->seatPlayers[i]->m_roomTeam = c.teams[i];
        CStateGameplay* st = EnterReady();
        SetScores(st, c.scores);
        st->UpdateNormalRanks();
        for (size_t k = 0; k < c.order.size(); ++k)
            EXPECT_EQ(st->ItemOrder(int(k)), c.order[k]) << "slot " << k;
        EXPECT_EQ(st->TeamLayout(), c.layoutAfter);
        // The state has to go before the next pass builds another room and enters a new one; the
        // room of this pass is still alive here, and Drop also frees its start buffer.
        Drop();
    }
}

// Losing a team's leader removes that team from the ranking, not just the player. Of the remaining
// teams A has 10 + 1 = 11 and B has 20 + 1 = 21, so B takes positions 0 and 1 and A takes 2 and 3.
TEST_F(GameplaySongEnd, ThreeTeamsWithALeaderGoneFallBackToTwo)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2, 3, 4, 5});
    m_fx.room->teamLayout = 3;
    const uint8_t teams[6] = {1, 2, 3, 1, 2, 3};
    for (int s = 0; s < 6; ++s)
        m_fx.room->seatPlayers[s]->m_roomTeam = teams[s];
    CStateGameplay* st = EnterReady();
    // Makes sure seat 2 really leads the third team; otherwise its leaving would not exercise the
    // fallback.
    ASSERT_EQ(st->CentreSeat(2), 2);
    // The body of the leave message is a single byte, the seat.
    SBytes left;
    left.U8(2);
    Deliver(st, CStateGameplay::kMsgPlayerLeft, left);
    // Seat 5 took slot 2; the third team has no leader any more.
    SetScores(st, {10, 20, 1, 1, 1});
    st->UpdateNormalRanks();
    EXPECT_EQ(st->TeamLayout(), 1);
    EXPECT_EQ(st->ItemOrder(1), 0); // B ahead
    EXPECT_EQ(st->ItemOrder(0), 2);
    EXPECT_EQ(st->ItemOrder(4), 1);
    EXPECT_EQ(st->ItemOrder(3), 3);
    EXPECT_EQ(st->ItemOrder(2), 255); // no ring position: not shown
    EXPECT_EQ(st->TeamPlace(0), 1);
    EXPECT_EQ(st->TeamPlace(1), 0);
}

// Rows are numbered from 0 by ring position, while the local place is shown from 1. P0 ties with
// P4 at 500 behind P2's 700, so the local player is in row 1 and the place reads 2.
TEST_F(GameplaySongEnd, BoardShowsNamesByRingPositionAndTheLocalPlace)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 2, 4});
    CStateGameplay* st = EnterReady();
    SetScores(st, {500, 700, 500});
    st->UpdateNormalRanks();
    auto text = [&](const char* n) {
        auto* c = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl(n));
        return c ? c->GetText() : std::string("<none>");
    };
    EXPECT_EQ(text("nick0"), "P2");
    EXPECT_EQ(text("score0"), "700");
    EXPECT_EQ(text("nick1"), "P0");
    EXPECT_EQ(text("nick2"), "P4");
    EXPECT_EQ(text("PlayerCount"), "3");
    EXPECT_EQ(text("MyCurRank"), "2");
    auto* own = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("nick1"));
    ASSERT_NE(own, nullptr);
    // The local player's row has its own text colour, so it must follow the player to whichever
    // row the ranking gives.
    EXPECT_EQ(own->GetTextColor(), 0xFFFEFF96u);
}

// Two dancers are ranked, so a board update that treated the onlooker as a player would write 2
// into the count label.
TEST_F(GameplaySongEnd, OnlookerBoardLeavesTheLocalPlaceAlone)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1}, 9);
    CStateGameplay* st = EnterReady();
    ASSERT_TRUE(st->IsOnlooker());
    SetScores(st, {1, 2});
    st->UpdateNormalRanks();
    auto* count = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("PlayerCount"));
    ASSERT_NE(count, nullptr);
    EXPECT_NE(count->GetText(), "2");
}

TEST_F(GameplaySongEnd, SinglePlayerGameOverSendsOneFinalReport)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0});
    CStateGameplay* st = EnterReady();
    st->SetGameOverFrames(3);
    // Clears what was sent while entering the state, so the counts below cover only the game
    // over's own report.
    m_net->m_sent.clear();
    m_net->m_flags.clear();
    st->GetMyDancer()->m_nLife = -150;
    st->GetMyDancer()->m_nMaxCombo = 12;
    st->ReportCounts()[3] = 2;
    st->UpdateGameOver();
    EXPECT_EQ(st->GameOverState(), 2); // the animation starts in the same frame
    // A second call at the same clock time must neither send again nor advance the animation.
    st->UpdateGameOver();
    ASSERT_EQ(Count(4014), 1u);
    // Segment count 4, 0, the four counts, max combo, -150, bonus 0.
    const std::vector<uint8_t> expected = SBytes()
                                              .U32(4).U32(0)
                                              .U16(0).U16(0).U16(0).U16(2)
                                              .U32(12).U32(uint32_t(-150)).U32(0)
                                              .b;
    EXPECT_EQ(Body(4014), expected);
    // Reported counts are cleared after sending, so the same presses cannot be reported twice.
    EXPECT_EQ(st->ReportCounts()[3], 0);
    EXPECT_EQ(st->OutState(), 1);
    EXPECT_EQ(st->GetMyDancer()->m_bLifeLocked, 3);
    // Frames 0, 1, 2, one per 300 ms, then the end.
    EXPECT_EQ(st->GameOverFrame(), 0);
    // One millisecond short of the frame time must still show frame 0. The changes then fall at
    // 300 and 600 ms, and the last frame also stays its full 300 ms, so state 3 comes at 900 ms.
    m_fx.clock->now += 299;
    st->UpdateGameOver();
    EXPECT_EQ(st->GameOverFrame(), 0);
    m_fx.clock->now += 1;
    st->UpdateGameOver();
    EXPECT_EQ(st->GameOverFrame(), 1);
    m_fx.clock->now += 300;
    st->UpdateGameOver();
    EXPECT_EQ(st->GameOverFrame(), 2);
    EXPECT_EQ(st->GameOverState(), 2);
    m_fx.clock->now += 300;
    st->UpdateGameOver();
    EXPECT_EQ(st->GameOverState(), 3);
    EXPECT_EQ(Count(4014), 1u);
    // The song end then opens the results at once.
    st->OnSongEnd();
    EXPECT_NE(st->GetStatisticDlg(), nullptr);
    EXPECT_EQ(Count(4014), 1u);
}

// With no frames to play, one call goes straight to state 3 without the clock moving, so nothing
// waits for an animation that has no length.
TEST_F(GameplaySongEnd, GameOverWithoutFramesEndsTheAnimationAtOnce)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0});
    CStateGameplay* st = EnterReady();
    st->SetGameOverFrames(0);
    st->GetMyDancer()->m_nLife = -150;
    st->UpdateGameOver();
    EXPECT_EQ(st->GameOverState(), 3);
}

TEST_F(GameplaySongEnd, Challenges)
{
    using gameplay::ChallengeMet;
    using gameplay::SChallengePlay;
    // Pins both ends of the challenge table, which the cases with numbers below and above it rely
    // on.
    EXPECT_EQ(gameplay::kChallenges[0].number, 3);
    EXPECT_EQ(gameplay::kChallenges[gameplay::kChallengeCount - 1].number, 98);
    struct SCase {
        uint16_t n;
        SChallengePlay p;
        bool met;
    };
    // Argument order is level, combo, misses, hit ratio, top ratio, room value, key style, game
    // mode. Centre switch and counters are not arguments and are set on the result afterwards.
    auto play = [](int level, uint32_t combo, uint32_t misses, float hit, float top, int room, int key, int mode) {
        SChallengePlay p;
        p.level = level;
        p.combo = combo;
        p.misses = misses;
        p.hitRatio = hit;
        p.topRatio = top;
        p.roomValue = room;
        p.keyStyle = key;
        p.gameMode = mode;
        return p;
    };
    SChallengePlay centre = play(1, 50, 0, 0, 0, 0, 0, 0);
    centre.centreSwitch = true;
    SChallengePlay counted = play(1, 0, 0, 0, 0, 0, 0, 2);
    counted.counters[0] = 1;
    // Pairs of cases sit on either side of a limit: challenge 3 takes a combo of 50 but not 49,
    // and a combo of 500 does not make up for level 2. Challenge 13 is met in modes 1 and 7
    // despite 99 misses, yet fails in mode 0 with far better values. Challenge 98 refuses a hit
    // ratio of 99.9, so ratios are not rounded up. Numbers 1 and 4000, outside the table's ends,
    // count as met even for an all-zero play.
    const SCase cases[] = {
        {3, play(3, 50, 0, 0, 0, 0, 0, 0), true},
        {3, play(3, 49, 0, 0, 0, 0, 0, 0), false},
        {3, play(2, 500, 0, 0, 0, 0, 0, 0), false},
        {5, centre, true},
        {5, play(1, 50, 0, 0, 0, 0, 0, 0), false},
        {7, counted, true},
        {13, play(0, 0, 99, 0, 0, 0, 0, 1), true},
        {13, play(0, 0, 99, 0, 0, 0, 0, 7), true},
        {13, play(20, 900, 0, 100, 100, 0, 0, 0), false},
        {15, play(0, 0, 0, 80, 0, 0, 5, 0), true},
        {19, play(7, 0, 21, 0, 0, 0, 0, 0), false},
        {22, play(3, 50, 0, 0, 0, 0, 2, 0), true},
        {39, play(7, 0, 0, 0, 0, 0, 0, 0), true},
        {49, play(8, 0, 0, 0, 89.9f, 0, 0, 0), false},
        {98, play(13, 0, 0, 100, 0, 7, 0, 0), true},
        {98, play(13, 0, 0, 99.9f, 0, 7, 0, 0), false},
        {1, play(0, 0, 0, 0, 0, 0, 0, 0), true},
        {4000, play(0, 0, 0, 0, 0, 0, 0, 0), true},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(ChallengeMet(c.n, c.p), c.met) << "challenge " << c.n;
}

TEST_F(GameplaySongEnd, CentreSwapEndsOnTargetAfter1000Ms)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2});
    CStateGameplay* st = EnterReady();
    ASSERT_EQ(st->CentreSeat(0), 0);
    CDancer* centre = st->GetDancer(0);
    CDancer* best = st->GetDancer(2);
    // A copy taken before the swap starts, since this position is both the best dancer's start and
    // the old centre's target.
    const auto from = best->m_vBasePos; // (50, 0, 50)
    SetScores(st, {100, 100, 300});
    st->UpdateCentreDancer();
    // The seat changes hands as soon as the swap starts; only the positions take the 1000 ms.
    EXPECT_EQ(st->CentreSeat(0), 2);
    EXPECT_TRUE(st->CentreMoving(0));
    m_fx.clock->now += 500;
    st->UpdateCentreDancer();
    // Half the time covers only a tenth of the way, so the movement is not linear.
    EXPECT_FLOAT_EQ(best->m_vBasePos.x, 45.0f); // 0.9 x 50 + 0.1 x 0
    // A better score while the swap moves changes nothing.
    st->GetDancer(1)->m_nScore = 1000;
    m_fx.clock->now += 499;
    st->UpdateCentreDancer();
    EXPECT_TRUE(st->CentreMoving(0));
    EXPECT_EQ(st->CentreSeat(0), 2);
    // At exactly 1000 ms both dancers must stand on their targets without rounding error, hence
    // the exact comparisons. Slot 1 leads with 1000 points by now, but the call that ends this
    // swap does not start the next one.
    m_fx.clock->now += 1;
    st->UpdateCentreDancer();
    EXPECT_FALSE(st->CentreMoving(0));
    EXPECT_EQ(best->m_vBasePos.x, 0.0f);
    EXPECT_EQ(best->m_vBasePos.z, 0.0f);
    EXPECT_EQ(centre->m_vBasePos.x, from.x);
    EXPECT_EQ(centre->m_vBasePos.z, from.z);
    // Both moves are in the replay as event 2.
    int swaps = 0;
    for (const auto& e : st->GetReplayRecorder()->GetEvents())
        swaps += e.kind == 2;
    EXPECT_EQ(swaps, 2);
}

// Slot 2 only equals the centre's 300 points, and a swap needs a strictly better score.
TEST_F(GameplaySongEnd, EqualTopScoresKeepTheCentre)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2});
    CStateGameplay* st = EnterReady();
    SetScores(st, {300, 100, 300});
    st->UpdateCentreDancer();
    EXPECT_EQ(st->CentreSeat(0), 0);
    EXPECT_FALSE(st->CentreMoving(0));
}

TEST_F(GameplaySongEnd, PairPoseNeedsOneLowestScore)
{
    struct SCase {
        std::vector<int32_t> scores;
        bool pose;
        int loser;
    };
    const SCase cases[] = {{{900, 100, 100}, false, -1}, {{900, 100, 200}, true, 1}, {{900, 300, 200}, true, 2}};
    for (const SCase& c : cases) {
        CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2});
        CStateGameplay* st = EnterReady();
        // These values are global and outlive the state, so each pass sets the pair pose itself
        // and resets everything after the drop. With the pose on, step 1 leads to step 4, where
        // the next call picks the loser.
        GameplayRoomValues().pairPose = 1;
        SetScores(st, c.scores);
        st->SetCeremonyStep(1);
        st->RunCeremony();
        // The first call only moves the step on; the pose and its loser are decided by the second.
        EXPECT_EQ(st->CeremonyStep(), 4);
        st->RunCeremony();
        EXPECT_EQ(st->PairPoseActive(), c.pose);
        EXPECT_EQ(st->PairLoserSlot(), c.loser);
        Drop();
        GameplayRoomValues() = SGameplayRoomValues{};
    }
}

// Each call advances one stage: 1 to 5, 5 to 6, then 6 to 0, and only the last one creates the
// results dialog.
TEST_F(GameplaySongEnd, CeremonyOpensTheResultsOnceEveryPoseEnded)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1});
    CStateGameplay* st = EnterReady();
    m_fx.clock->now += 5000;
    st->SetCeremonyStep(1);
    st->RunCeremony(); // 1 falls through to the poses: no ceremony clock without show time
    EXPECT_EQ(st->CeremonyStep(), 5);
    EXPECT_EQ(st->GetStatisticDlg(), nullptr);
    st->RunCeremony();
    EXPECT_EQ(st->CeremonyStep(), 6);
    st->RunCeremony();
    EXPECT_EQ(st->CeremonyStep(), 0);
    ASSERT_NE(st->GetStatisticDlg(), nullptr);
    // Pose events of both dancers (13).
    int poses = 0;
    for (const auto& e : st->GetReplayRecorder()->GetEvents())
        poses += e.kind == 13;
    // An upper bound only: a dancer may record no pose event, but the two together must not record
    // more than two.
    EXPECT_LE(poses, 2);
}

TEST_F(GameplaySongEnd, CouplePoses)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2, 3, 4});
    CStateGameplay* st = EnterReady();
    // Consecutive entries form a pair, so this means slot 1 with slot 0 and slot 3 with slot 2.
    // The first of a pair gets role 1 and the second role 2; slot 4 is in no pair and has role 0.
    st->SetPairs({1, 0, 3, 2});
    st->PlacePairs();
    EXPECT_EQ(st->GetDancer(1)->m_vBasePos.x, -73.0f);
    EXPECT_EQ(st->GetDancer(0)->m_vBasePos.x, -33.0f);
    EXPECT_EQ(st->GetDancer(2)->m_vBasePos.x, 77.0f);
    EXPECT_EQ(st->GetDancer(2)->m_vBasePos.z, -38.0f);
    EXPECT_EQ(st->PairRole(1), 1);
    EXPECT_EQ(st->PairRole(0), 2);
    EXPECT_EQ(st->PairRole(4), 0);
    // Five entries make no pairs.
    const auto before = st->GetDancer(4)->m_vBasePos;
    // Slot 4 is listed first here, so it would move if an odd list were still paired up as far as
    // it goes.
    st->SetPairs({4, 0, 1, 2, 3});
    st->PlacePairs();
    EXPECT_EQ(st->GetDancer(4)->m_vBasePos.x, before.x);
}

TEST_F(GameplaySongEnd, AwardRowsAndPairs)
{
    CSongRoom song(m_fx.cwd.Path(), *m_fx.room, {0, 1, 2, 3});
    // Seats 1 and 3 are men (the fixture's sex is the seat's low bit).
    CStateGameplay* st = EnterReady();
    // Moves the dancers far out of view at x = 10000, from where the placement calls below bring
    // them back.
    st->HideDancersForAward();
    EXPECT_EQ(st->GetDancer(0)->m_vBasePos.x, 10000.0f);
    st->SetAwardRows(1, 4);
    st->SetAwardPairLayouts(0, 0);
    // The entry counter carries on between the two calls, so their order matters: the men in slots
    // 1 and 3 use entries 0 and 1, which leaves 2 and 3 for the women.
    st->PlaceAwardRow(true); // the men: row 1
    EXPECT_EQ(st->GetDancer(1)->m_vBasePos.x, -55.0f);
    EXPECT_EQ(st->GetDancer(1)->m_fHeading, 335.0f);
    EXPECT_EQ(st->GetDancer(3)->m_vBasePos.x, 55.0f);
    st->PlaceAwardRow(false); // the women go on counting: entries 2 and 3 of row 4
    EXPECT_EQ(st->GetDancer(0)->m_vBasePos.z, 60.0f);
    EXPECT_EQ(st->GetDancer(2)->m_vBasePos.x, 45.0f);
    // Woman of slot 0 beside the man of slot 1 (placement 0, layout 0): the single spot, then
    // with a second dancer both move onto the pair entries.
    st->PlaceAwardPair(0, 1, false);
    EXPECT_EQ(st->GetDancer(0)->m_vBasePos.z, 15.0f);
    // Placing a second dancer beside the same partner also moves the first: slot 0 goes from z =
    // 15 to z = 30.
    st->PlaceAwardPair(2, 1, false);
    EXPECT_EQ(st->GetDancer(0)->m_vBasePos.z, 30.0f);
    EXPECT_EQ(st->GetDancer(2)->m_vBasePos.x, -15.0f);
    EXPECT_EQ(st->AwardPairOf(2), 1);
    // Mutual partners pair once, the man first.
    st->PlaceAwardPair(1, 0, false);
    // Slots 0 and 1 name each other and form the only pair. Slot 2 also chose slot 1, but slot 1
    // chose slot 0, so slot 2 is left out and the list has two entries.
    st->PairAwardDancers();
    ASSERT_EQ(st->Pairs().size(), 2u);
    EXPECT_EQ(st->Pairs()[0], 1);
    EXPECT_EQ(st->Pairs()[1], 0);
    // A layout past the tables is not read: the dancer stays.
    st->SetAwardPairLayouts(40, 40);
    const auto before = st->GetDancer(3)->m_vBasePos;
    st->PlaceAwardPair(3, 1, true);
    EXPECT_EQ(st->GetDancer(3)->m_vBasePos.x, before.x);
}

} // namespace songendtest
