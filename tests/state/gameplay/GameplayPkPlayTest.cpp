// The frame of a PK or family match driven through the state's own step: from loading to the
// match's start (4027, the first pair, the song labels), the start on the clock and the round
// running, a broken match of five, the time labels and the countdown, the wrap of the game
// clock, the pair moves, the score board's ranks and the watchers' quick lines.
#include "GameplayPkFixture.h"
#include "GameplaySongEndFixture.h"

#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "dialog/results/StatisticDlg.h"
#include "note/draw/JudgeEffects.h"
#include "state/gameplay/pk/PkTables.h"
#include "support/starter/StatisLayouts.h"
#include "ui/QelUIMgr.h"

namespace gameplaypkplay {

using gameplaypk::CPkProbe;
using gameplaypk::CPkRoom;

class CPlayProbe : public CPkProbe {
public:
    using CStateGameplay::StepPkPairMoves;
    using CStateGameplay::m_nSeatToSlot;
};

std::string LabelText(const char* name)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName(name));
    return label ? label->GetText() : std::string("<none>");
}

class GameplayPkPlay : public gameplaypk::GameplayPk {
protected:
    // Entered and stepped until the match was set up (or gave up).
    CPlayProbe* Start()
    {
        auto* st = new CPlayProbe;
        m_fx.Enter(st);
        Frames(st, [st] { return st->GetPlayPhase() != CStateGameplay::PLAY_LOADING; });
        return st;
    }
};

TEST_F(GameplayPkPlay, LoadingEndsInTheMatchWithItsFirstPair)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 3);
    CPlayProbe* st = Start();
    ASSERT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_READY);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{4027});
    EXPECT_EQ(st->m_pk.count, 2);
    EXPECT_EQ(st->m_nMySlot, 3);
    EXPECT_EQ(st->m_pMyDancer, st->GetDancer(3));
    EXPECT_EQ(st->m_pk.localRound, 1); // 3 mod 2
    EXPECT_EQ(st->m_pk.duel[0], st->GetDancer(0));
    EXPECT_EQ(st->m_pk.duel[1], st->GetDancer(2));
    EXPECT_EQ(st->m_pk.localInDuel, 0);
    EXPECT_EQ(LabelText("musictime"), "0 : 09    -- : --");

    // The start on the clock: the round's engine runs, by itself for a watcher.
    const uint32_t start = m_fx.clock->now + 500;
    Deliver(4028, [start](CMsg& m) { m.Write<uint32_t>(start); });
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO);
    Frames(st, [st] { return st->GetPlayPhase() != CStateGameplay::PLAY_INTRO; }, 50);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_HUD);
    EXPECT_GE(m_fx.clock->now, start);
    EXPECT_TRUE(st->RoundNote(0)->IsKeyInputBlocked());
    EXPECT_EQ(st->m_pk.introRequest, 1);
    // The round's banner holds the panel before its ready word.
    EXPECT_EQ(st->RoundNote(0)->Effects().GetPhase(), 5);
    EXPECT_EQ(st->RoundNote(0)->Effects().GetSlot(CJudgeEffects::SLOT_BANNER).frame, 0);
}

TEST_F(GameplayPkPlay, FiveSeatedSendOnlyTheBrokenMatch)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 5, 0);
    CPlayProbe* st = Start();
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_LEAVING);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{4016});
    EXPECT_EQ(Sent(4016), (std::vector<std::vector<uint8_t>>{{1, 0}}));
    // Nothing more comes of later frames.
    Frames(st, [] { return false; }, 5);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{4016});
}

TEST(GameplayPkPlayRules, TimeLabelsCountdownAndTheClocksWrap)
{
    EXPECT_EQ(gameplay::PkTimeText(125, 220), "2 : 05    3 : 40"); // phase 5: remaining first
    EXPECT_EQ(gameplay::PkTimeText(220, 125), "3 : 40    2 : 05"); // phase 6: the song first
    struct SCase {
        int song;
        uint32_t elapsed;
        int shown;
    };
    for (const SCase& c : {SCase{220, 0, 220}, SCase{220, 95999, 125}, SCase{220, 220000, 0},
                           SCase{220, 221000, 220}, SCase{220, 4000000000u, 220}})
        EXPECT_EQ(gameplay::PkCountdown(c.song, c.elapsed), c.shown) << c.elapsed;
    EXPECT_TRUE(gameplay::PkStartReached(5, 0xFFFFFFF0u));  // the clock wrapped past the start
    EXPECT_FALSE(gameplay::PkStartReached(0xFFFFFFF0u, 5)); // the start lies past the wrap
    EXPECT_FALSE(gameplay::PkStartReached(100, 100)); // reached the frame after
    EXPECT_TRUE(gameplay::PkStartReached(101, 100));
    EXPECT_FALSE(gameplay::PkStartReached(99, 100));
    EXPECT_EQ(gameplay::PkSideIdleCategory(0), 0u);
    EXPECT_EQ(gameplay::PkSideIdleCategory(10), 64u);
    EXPECT_EQ(gameplay::PkSideIdleCategory(15), 65u);
}

TEST_F(GameplayPkPlay, PairMovesEaseATenthAFrameAndSnapAfterASecond)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    CPlayProbe* st = Start();
    CDancer* d = st->GetDancer(1);
    d->m_vBasePos = {0, 0, 0};
    d->m_fHeading = 0;
    const CDancer::Vector3 other = st->GetDancer(0)->m_vBasePos;
    // Seat 1 with seat 5, which has no slot: only seat 1's dancer moves.
    st->m_pk.moveSeats[0][0] = 1;
    st->m_pk.moveSeats[0][1] = 5;
    const float target[4] = {100, 10, -50, 90};
    std::copy(std::begin(target), std::end(target), st->m_pk.moveTargets[0]);
    st->m_pk.moveStart = m_fx.clock->now;
    st->StepPkPairMoves();
    EXPECT_FLOAT_EQ(d->m_vBasePos.x, 10.0f);
    EXPECT_FLOAT_EQ(d->m_vBasePos.y, 1.0f);
    EXPECT_FLOAT_EQ(d->m_vBasePos.z, -5.0f);
    EXPECT_FLOAT_EQ(d->m_fHeading, 9.0f);
    st->StepPkPairMoves();
    EXPECT_FLOAT_EQ(d->m_vBasePos.x, 19.0f);
    m_fx.clock->now += 1000;
    st->StepPkPairMoves();
    EXPECT_FLOAT_EQ(d->m_vBasePos.x, 100.0f);
    EXPECT_FLOAT_EQ(d->m_vBasePos.z, -50.0f);
    EXPECT_FLOAT_EQ(d->m_fHeading, 90.0f);
    EXPECT_EQ(st->m_pk.moveSeats[0][0], -1);
    EXPECT_EQ(st->m_pk.moveSeats[0][1], -1);
    EXPECT_FLOAT_EQ(st->GetDancer(0)->m_vBasePos.x, other.x);
}

TEST_F(GameplayPkPlay, ScoreBoardRanksTiesByTheLowerSlotAndClearsTheEmptyRows)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    CPlayProbe* st = Start();
    const int scores[4] = {500, 900, 500, 100};
    for (int k = 0; k < 4; ++k)
        st->GetDancer(k)->m_nScore = scores[k];
    // Rows past the four seated players lose what an earlier board left there.
    for (const char* name : {"nick4", "nick5", "score4", "score5"})
        if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName(name)))
            label->SetText("old");
    st->RefreshPkScoreBoard();
    EXPECT_EQ(st->ScoreRank(1), 0);
    EXPECT_EQ(st->ScoreRank(0), 1); // equal to slot 2, the lower slot first
    EXPECT_EQ(st->ScoreRank(2), 2);
    EXPECT_EQ(st->ScoreRank(3), 3);
    auto* row = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("nick0"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetText(), "P1");
    EXPECT_EQ(row->GetTextColor(), 0xFFFFAE11u);
    EXPECT_EQ(LabelText("score1"), "500");
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName("nick1"))->GetTextColor(), 0xFFFEFF96u);
    for (const char* name : {"nick4", "nick5", "score4", "score5"}) {
        ASSERT_NE(GetCtlByName(name), nullptr) << name;
        EXPECT_EQ(LabelText(name), "") << name;
    }
}

TEST_F(GameplayPkPlay, OnlyWatchersOfARunningRoundShoutQuickLines)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    CPlayProbe* st = Start();
    st->m_nPlayPhase = CStateGameplay::PLAY_PLAYING;
    ClearSent();
    st->SendQuickCommand(3); // slot 0 duels the first round
    EXPECT_TRUE(SentIds().empty());
    st->m_pk.duel[0] = st->GetDancer(2); // another pair: slot 0 watches now
    st->m_pk.duel[1] = st->GetDancer(3);
    st->SendQuickCommand(3);
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{4031, 3011}));
    EXPECT_EQ(Sent(4031), (std::vector<std::vector<uint8_t>>{{3}}));
    ClearSent();
    st->SendQuickCommand(4); // still busy with the first line
    EXPECT_TRUE(SentIds().empty());
}

TEST_F(GameplayPkPlay, AMatchRunsFromLoadingThroughBothRoundsToTheRoom)
{
    testsupport::WriteStatisFiles(m_fx.cwd.Path());
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    for (int s = 0; s < 4; ++s) {
        m_fx.room->seatTexts[s] = m_fx.room->seatPlayers[s]->m_name;
        m_fx.room->seatBytesA[s] = m_fx.room->seatPlayers[s]->m_roomTeam;
    }
    CPlayProbe* st = Start();
    ASSERT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_READY);
    ClearSent();
    auto startAt = [&](uint16_t id) {
        const uint32_t start = m_fx.clock->now + 300;
        Deliver(id, [start](CMsg& m) { m.Write<uint32_t>(start); });
    };
    auto count = [&](uint16_t id) { return Sent(id).size(); };

    // Round 0: the local player (slot 0) duels slot 2 and reports its segments.
    startAt(4028);
    ASSERT_TRUE(Frames(st, [st] { return st->GetPlayPhase() == CStateGameplay::PLAY_PLAYING; }, 400));
    // The other duellist's relayed progress while the round runs.
    Deliver(4015, [](CMsg& m) {
        m.Write<uint8_t>(2).Write<uint32_t>(1).Write<float>(2.0f).Write<uint32_t>(777).Write<int32_t>(900);
        for (int i = 0; i < 4; ++i)
            m.Write<uint16_t>(1);
    });
    EXPECT_EQ(st->GetDancer(2)->m_nScore, 777);
    ASSERT_TRUE(Frames(st, [st] { return st->GetPlayPhase() == CStateGameplay::PLAY_END; }, 600));
    EXPECT_GE(count(4014), 4u);
    // Both duel ends.
    Deliver(4020, [](CMsg& m) { m.Write<uint8_t>(0); });
    Deliver(4020, [](CMsg& m) { m.Write<uint8_t>(2); });
    EXPECT_EQ(st->m_pk.resultShown, 1);
    ASSERT_TRUE(Frames(st, [&] { return count(4021) == 1; }, 400));

    // Round 1: slots 1 and 3; the local player watches.
    startAt(4022);
    EXPECT_EQ(st->m_pk.index, 1);
    EXPECT_EQ(st->m_pk.duel[0], st->GetDancer(1));
    EXPECT_EQ(st->m_pk.duel[1], st->GetDancer(3));
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO);
    ASSERT_TRUE(Frames(st, [st] { return st->GetPlayPhase() == CStateGameplay::PLAY_PLAYING; }, 400));
    EXPECT_TRUE(st->RoundNote(1)->IsKeyInputBlocked());
    const size_t reports = count(4014);
    Deliver(4020, [](CMsg& m) { m.Write<uint8_t>(1); });
    Deliver(4020, [](CMsg& m) { m.Write<uint8_t>(3); });
    EXPECT_EQ(st->m_pk.matchOver, 1);

    // The ending on stage, then the results dialog filled by 4018.
    ASSERT_TRUE(Frames(st, [st] { return st->GetStatisticDlg() != nullptr; }, 2000));
    EXPECT_EQ(count(4014), reports); // a watcher reports nothing
    songendfx::SBytes body;
    using gameplaypk::PkResultRow;
    body.U32(4).Cat(PkResultRow(0, 1, 900)).Cat(PkResultRow(1, 2, 800)).Cat(PkResultRow(2, 1, 700));
    body.Cat(PkResultRow(3, 2, 600));
    body.U32(0).U8(0);
    CMsg results(4018, body.b.data(), body.b.size());
    m_fx.current->OnNetMsg(&results);
    ASSERT_TRUE(Frames(st, [&] { return st->GetStatisticDlg()->GetRevealedRows() == 4; }, 400));
    m_fx.Click("ok");
    ASSERT_TRUE(st->GetStatisticDlg()->IsLeaving());
    m_fx.ui->StopFade();
    ASSERT_TRUE(Frames(st, [&] { return st->GetStatisticDlg() == nullptr; }, 5));
    EXPECT_EQ(st->GetNextState(), 6);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_LEAVING);
}

// Whether a PK draw of the state draws round `round`'s note panel: the panel's draw ends with the
// press edges of the held lanes, which start their key flashes (nothing else starts one between
// two frames). A flash lasts until the panel's next draw, so each look holds a lane of its own.
bool DrawsPanelOf(CPlayProbe* st, int round, int lane)
{
    CNewNote* note = st->RoundNote(round);
    note->SetLaneHeld(lane, true);
    note->ClearPressEdge(lane);
    EXPECT_FALSE(note->IsKeyFlashing(lane));
    st->RenderPk();
    const bool drawn = note->IsKeyFlashing(lane);
    note->SetLaneHeld(lane, false);
    return drawn;
}

// The current round's note panel is drawn while its round runs, and no longer once the last
// round is over (the match's real rounds from 4028 through both pairs' ends).
TEST_F(GameplayPkPlay, TheRoundsNotePanelIsDrawnUntilTheLastRoundEnds)
{
    testsupport::WriteStatisFiles(m_fx.cwd.Path());
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    CPlayProbe* st = Start();
    ASSERT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_READY);
    auto startAt = [&](uint16_t id) {
        const uint32_t start = m_fx.clock->now + 300;
        Deliver(id, [start](CMsg& m) { m.Write<uint32_t>(start); });
    };
    auto playing = [st] { return st->GetPlayPhase() == CStateGameplay::PLAY_PLAYING; };

    // Round 0: the local player duels; its round's panel is drawn, the next round's is not.
    startAt(4028);
    ASSERT_TRUE(Frames(st, playing, 400));
    EXPECT_TRUE(DrawsPanelOf(st, 0, 0));
    EXPECT_FALSE(DrawsPanelOf(st, 1, 1));
    ASSERT_TRUE(Frames(st, [st] { return st->GetPlayPhase() == CStateGameplay::PLAY_END; }, 600));
    Deliver(4020, [](CMsg& m) { m.Write<uint8_t>(0); });
    Deliver(4020, [](CMsg& m) { m.Write<uint8_t>(2); });
    ASSERT_TRUE(Frames(st, [&] { return Sent(4021).size() == 1; }, 400));

    // Round 1, the last: the second round's panel.
    startAt(4022);
    ASSERT_TRUE(Frames(st, playing, 400));
    ASSERT_EQ(st->m_pk.index, 1);
    EXPECT_TRUE(DrawsPanelOf(st, 1, 2));

    // Both ends of the last round end the match: no panel any more, on the ending's frames
    // either.
    Deliver(4020, [](CMsg& m) { m.Write<uint8_t>(1); });
    Deliver(4020, [](CMsg& m) { m.Write<uint8_t>(3); });
    ASSERT_EQ(st->m_pk.matchOver, 1);
    EXPECT_FALSE(DrawsPanelOf(st, 1, 3));
    Frames(st, [] { return false; }, 20);
    EXPECT_FALSE(DrawsPanelOf(st, 1, 4));
    // A round change after the match's end moves the round index to the round count: still none.
    startAt(4022);
    ASSERT_EQ(st->m_pk.index, st->m_pk.count);
    EXPECT_FALSE(DrawsPanelOf(st, 1, 5));
}

} // namespace gameplaypkplay
