// The rounds of a PK or family match: the start of play, the local duellist's reports (bytes
// written out by hand), the out report with 4019, the round's result and its 4021, the next
// round before and after the result, 4020, a player leaving, the relayed progress with the
// sides' totals, the local judgements and who may walk; and the bad input they refuse.
#include "GameplayPkFixture.h"

#include <algorithm>
#include <array>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "state/gameplay/GameplayRoomValues.h"
#include "state/gameplay/pk/PkTables.h"
#include "system/base/LogMgr.h"
#include "system/base/LogTarget.h"

namespace gameplaypkrounds {

using gameplaypk::CPkProbe;
using gameplaypk::CPkRoom;
using Bytes = std::vector<uint8_t>;

// Appends the lowest byte first whatever the host's byte order, so 0x12345678 becomes 78 56 34 12.
// Expected bodies are built with these helpers and not with CMsg, so a mistake in the message
// writer can't hide in both sides of a comparison.
void Put32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(v >> (8 * i)));
}
void Put16(Bytes& b, uint16_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
// Copies the bit pattern instead of converting the value: a cast to uint32_t would turn 1.8f into
// 1. The memcpy also avoids reading a float through an integer pointer, which the language does
// not allow.
uint32_t FloatBits(float f)
{
    uint32_t v = 0;
    std::memcpy(&v, &f, 4);
    return v;
}
// The report as the server reads it: segment, time, four counts, combo, life, 0.
Bytes Report(uint32_t segment, float time, std::array<uint16_t, 4> counts, uint32_t combo, int32_t life)
{
    // The fields follow each other without padding: 4 + 4 + 4 * 2 + 4 + 4 + 4 = 28 bytes. The
    // tests compare the whole vector, so a missing, extra or swapped field fails as surely as a
    // wrong value.
    Bytes b;
    Put32(b, segment);
    Put32(b, FloatBits(time));
    for (uint16_t c : counts)
        Put16(b, c);
    Put32(b, combo);
    // A negative life keeps its two's complement bits, so -150 goes out as 6A FF FF FF.
    Put32(b, uint32_t(life));
    Put32(b, 0);
    return b;
}

// Writes the body of a relayed 4015, 25 bytes in this order: seat, segment, time, score, life,
// then four 16-bit values fixed at 1. Unlike the report a client sends, it names its seat and
// carries a score.
void Progress(CMsg& m, uint8_t seat, uint32_t segment, float time, uint32_t score, int32_t life)
{
    m.Write<uint8_t>(seat).Write<uint32_t>(segment).Write<float>(time).Write<uint32_t>(score).Write<int32_t>(life);
    for (int i = 0; i < 4; ++i)
        m.Write<uint16_t>(1);
}

class GameplayPkRounds : public gameplaypk::GameplayPk {};

TEST_F(GameplayPkRounds, StartOfPlayOpensEveryDancerBySide)
{
    // Both modes run the same steps; only the expected motion category differs, 7 for mode 1 and
    // 58 for mode 7. The room is destroyed at the end of each turn, so its seats are released
    // before the next one takes them.
    for (uint8_t mode : {uint8_t(1), uint8_t(7)}) {
        CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0, mode);
        CPkProbe* st = Match();
        st->m_nPlayPhase = CStateGameplay::PLAY_INTRO; // not waiting: dropped
        Deliver(4028, [](CMsg& m) { m.Write<uint32_t>(1234); });
        EXPECT_EQ(st->m_nStartValue, 0u);
        st->m_nPlayPhase = CStateGameplay::PLAY_READY;
        Deliver(4028, [](CMsg& m) { m.Write<uint32_t>(1234); });
        EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO);
        EXPECT_EQ(st->m_nStartValue, 1234u);
        const int category = mode == 7 ? 58 : 7;
        // Each entry is seat, category and side. With four players the side is slot / 2, so slots
        // 0 and 1 get 0 and slots 2 and 3 get 1; watchers open too, not just the first pair.
        const std::vector<std::array<int, 3>> want = {
            {0, category, 0}, {1, category, 0}, {2, category, 1}, {3, category, 1}};
        EXPECT_EQ(SeatMotions(*st), want) << int(mode);
        EXPECT_EQ(EventKinds(*st).front(), 18);
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(st->GetDancer(s)->m_bIntroMark[1], 1);
        EXPECT_FALSE(m_fx.Ctl("normalgame")->IsVisible());
        EXPECT_TRUE(m_fx.Ctl("win2")->IsVisible());
    }
}

TEST_F(GameplayPkRounds, TheDuellistReportsWhatItsSegmentEarned)
{
    struct SRow {
        std::array<uint16_t, 4> counts;
        // The first and third counts are kept, over the sum of all four: {8, 0, 1, 1} gives 9 /
        // 10. A low ratio is not paid out in part: {8, 2, 0, 0} would be 0.8 but earns 0, while
        // 0.9 still counts in full.
        float share; // of the duration of segment + 2
        uint8_t plimo;
        uint16_t id;
    } rows[] = {
        {{9, 1, 0, 0}, 0.9f, 0, 4014},  // (9 + 0) / 10
        {{0, 0, 0, 0}, 1.0f, 2, 4106},  // no judgements: all of it
        {{5, 0, 5, 0}, 1.0f, 1, 4014},  // a plimo byte other than 0 and 2 still reports
        {{8, 0, 1, 1}, 0.9f, 0, 4014},
        {{8, 2, 0, 0}, 0.0f, 0, 4014},
    };
    for (const SRow& row : rows) {
        CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
        CPkProbe* st = Match();
        GameplayRoomValues().plimoFlag = row.plimo; // read when the report goes out
        ASSERT_TRUE(st->PkRounds().localInDuel);
        // Eight bytes are the four 16-bit counts. They are set directly, so the step sees exactly
        // these judgements.
        std::memcpy(st->m_pk.counts, row.counts.data(), 8);
        st->GetMyDancer()->m_nMaxCombo = 17;
        st->GetMyDancer()->m_nLife = 640;
        st->StepPkReport();
        const auto sent = Sent(row.id);
        ASSERT_EQ(sent.size(), 1u) << row.id;
        // The report names segment 0, the one just danced, although the step has already moved on
        // to segment 1. The time is the share of a 2 second segment: 2.0 * 0.9 = 1.8.
        EXPECT_EQ(sent[0], Report(0, 2.0f * row.share, row.counts, 17, 640));
        EXPECT_EQ(st->CurrentSegment(), 1u);
        EXPECT_EQ(st->m_nSegmentMs, 4 * 750);
        const uint16_t counts[4] = {row.counts[0], row.counts[1], row.counts[2], row.counts[3]};
        // The ratio outlives the counts it came from. The step must therefore compute it before it
        // clears them for the next segment, or every segment would look like one without
        // judgements.
        EXPECT_FLOAT_EQ(st->PkRounds().keptRatio, gameplay::PkSegmentRatio(counts));
        EXPECT_EQ(st->PkRounds().counts[0], 0);
        // This value lives outside the room and the state, so it is put back by hand; a 2 left
        // behind would make a later report go out as 4106 instead of 4014.
        GameplayRoomValues().plimoFlag = 0;
    }
}

TEST_F(GameplayPkRounds, TheLastReportsNameTheCountAndTheDanceEnds)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    CPkProbe* st = Match();
    st->m_nPlayPhase = CStateGameplay::PLAY_PLAYING;
    // Two segments ahead of this one is kSegments, one past the last index. No such segment has a
    // duration, so the time is 0 even though a segment without judgements would otherwise earn all
    // of it.
    st->m_nCurSegment = gameplaypk::kSegments - 2;
    st->StepPkReport();
    st->StepPkReport();
    const auto sent = Sent(4014);
    ASSERT_EQ(sent.size(), 2u);
    // The segment field holds the count kSegments here, not the current segment kSegments - 2. The
    // life of 1000 is what a dancer starts with.
    EXPECT_EQ(sent[0], Report(gameplaypk::kSegments, 0.0f, {0, 0, 0, 0}, 0, 1000));
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_END);
}

TEST_F(GameplayPkRounds, WatchersOnlyPaceTheStage)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 1); // slot 1 waits for round 1
    CPkProbe* st = Match();
    ASSERT_FALSE(st->PkRounds().localInDuel);
    // The other side's duellist (seat 2) reported segment 0: it dances segment 2 when it comes.
    Deliver(4015, [](CMsg& m) { Progress(m, 2, 0, 1.5f, 300, 900); });
    EXPECT_EQ(st->SyncMark(2), CStateGameplay::SYNC_WAITING);
    // For a watcher the step advances the segment but sends nothing. A report for segment 0 is
    // danced at 0 + 2, so the mark must still be waiting after this first step and change only
    // with the second.
    st->StepPkReport();
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
    EXPECT_EQ(st->SyncMark(2), CStateGameplay::SYNC_WAITING);
    st->StepPkReport();
    EXPECT_EQ(st->CurrentSegment(), 2u);
    EXPECT_EQ(st->SyncMark(2), CStateGameplay::SYNC_BEHIND);
    // The queued dance was taken when its segment came. With no further report from seat 2 the
    // queue is empty, which is why the mark reads behind.
    EXPECT_TRUE(st->m_queSlotDance[2].empty());
}

TEST_F(GameplayPkRounds, TheDuellistOutReportsOnce)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    CPkProbe* st = Match();
    std::memcpy(st->m_pk.counts, std::array<uint16_t, 4>{1, 2, 3, 4}.data(), 8);
    st->GetMyDancer()->m_nMaxCombo = 3;
    // One point above the limit: a life of -149 is still in play, so the first call must send
    // nothing.
    st->GetMyDancer()->m_nLife = -149;
    st->ReportPkGameOver();
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
    st->GetMyDancer()->m_nLife = -160;
    // Exactly -150 already counts as out.
    st->GetDancer(2)->m_nLife = -150; // the other duellist: finished, nothing sent for it
    st->ReportPkGameOver();
    st->ReportPkGameOver();
    EXPECT_EQ(SentIds(), (std::vector<uint16_t>{4014, 4019}));
    // The life is clamped to -150 although the dancer stands at -160. As in the last regular
    // reports, the segment field is the count and the time is 0. The 4014 goes before the 4019, so
    // the final counts arrive ahead of the out message.
    EXPECT_EQ(Sent(4014)[0], Report(gameplaypk::kSegments, 0.0f, {1, 2, 3, 4}, 3, -150));
    EXPECT_TRUE(Sent(4019)[0].empty());
    EXPECT_EQ(st->GetMyDancer()->m_bFinished, 1);
    EXPECT_EQ(st->GetDancer(2)->m_bFinished, 1);
}

TEST_F(GameplayPkRounds, TheRoundResultPlaysWinAndLoseOrTwoLosses)
{
    struct SRow {
        uint8_t mode;
        int32_t scoreA, scoreB, lifeA;
        // The expected motion categories: 8 for the winner (57 in mode 7) and 9 for the loser.
        // Equal values give 9 to both. In the last row slot 0 has 900 points but is out, so 0 is
        // compared with 400 and it loses.
        int wantA, wantB;
    } rows[] = {
        {1, 500, 400, 1000, 8, 9}, {1, 400, 500, 1000, 9, 8},  {1, 450, 450, 1000, 9, 9},
        {7, 500, 400, 1000, 57, 9}, {1, 900, 400, -150, 9, 8}, // out: its value is 0
    };
    for (const SRow& row : rows) {
        CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0, row.mode);
        CPkProbe* st = Match();
        st->GetDancer(0)->m_nScore = row.scoreA;
        st->GetDancer(0)->m_nLife = row.lifeA;
        st->GetDancer(2)->m_nScore = row.scoreB;
        st->ShowRoundResult();
        st->ShowRoundResult(); // once a round
        // Only the two duellists move; slots 1 and 3 are watching. A second result in the same
        // round would add two more entries and break the comparison.
        const std::vector<std::array<int, 3>> want = {{0, row.wantA, 255}, {2, row.wantB, 255}};
        EXPECT_EQ(SeatMotions(*st), want) << row.scoreA << " " << row.scoreB;
        EXPECT_EQ(st->RoundNote(0)->GetState(), 5);
        // 4021 once both are back in their idles.
        EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
        // One idle dancer is not enough: the message waits for the slower of the two. The last
        // call, with both idle again, checks that it goes out once a round.
        st->GetDancer(0)->m_bIdle = 1;
        st->ReportRoundShown();
        EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
        st->GetDancer(2)->m_bIdle = 1;
        st->ReportRoundShown();
        st->ReportRoundShown();
        EXPECT_EQ(SentIds(), std::vector<uint16_t>{4021});
    }
}

TEST_F(GameplayPkRounds, ANextRoundBeforeTheResultPreparesItself)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 3);
    CPkProbe* st = Match();
    ASSERT_FALSE(st->PkRounds().localInDuel);
    // Round 0 is still running and its result was never shown, so the 4022 handler itself has to
    // close the old round before it sets up the next one.
    st->m_nPlayPhase = CStateGameplay::PLAY_PLAYING;
    st->m_nCurSegment = 4;
    Deliver(4022, [](CMsg& m) { m.Write<uint32_t>(777); });
    const gameplay::SPkRounds& r = st->PkRounds();
    EXPECT_EQ(r.index, 1);
    EXPECT_EQ(r.duel[0], st->GetDancer(1));
    EXPECT_EQ(r.duel[1], st->GetDancer(3));
    // Slot 3 belongs to round 3 mod 2 = 1, so the local player turns from watcher into duellist
    // with this message.
    EXPECT_TRUE(r.localInDuel);
    // The old pair counts its round as finished.
    EXPECT_EQ(r.finished[0], 1);
    EXPECT_EQ(r.finished[1], 1);
    EXPECT_EQ(st->GetDancer(0)->m_bFinished, 1);
    EXPECT_EQ(st->RoundNote(0)->GetState(), 5);
    EXPECT_EQ(st->CurrentSegment(), 0u);
    EXPECT_EQ(st->m_nSegmentMs, 4 * 750);
    EXPECT_EQ(st->m_nStartValue, 777u);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_INTRO);
    // The new pair stands on the duel spots of round 1 (rows 7 and 9).
    EXPECT_EQ(st->GetDancer(1)->m_vBasePos.x, -50);
    EXPECT_EQ(st->GetDancer(3)->m_fHeading, 30);
    auto* name2 = dynamic_cast<Ctl2D::CCtlLabel*>(m_fx.Ctl("CurPlayer2Name"));
    ASSERT_NE(name2, nullptr);
    EXPECT_EQ(name2->GetText(), "P3");
    std::vector<int> kinds = EventKinds(*st);
    EXPECT_EQ(kinds.front(), 10);
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 2), 2);
    // The round's engine tells the state of its judgements.
    EXPECT_EQ(st->RoundNote(1)->judgementListeners.size(), 1u);
    // Past the last round the match is over and the song's phase ends.
    Deliver(4022, [](CMsg& m) { m.Write<uint32_t>(778); });
    EXPECT_TRUE(r.matchOver);
    // The index stays on the last round instead of becoming 2, so it still names an existing note
    // and pair.
    EXPECT_EQ(r.index, 1);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_END);
    EXPECT_EQ(st->RoundNote(1)->GetState(), 5);
}

TEST_F(GameplayPkRounds, DuelEndsCountForTheirSideAndEndTheMatch)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    CPkProbe* st = Match();
    st->m_nPlayPhase = CStateGameplay::PLAY_PLAYING;
    const gameplay::SPkRounds& r = st->PkRounds();
    // Seat 1 is seated but belongs to round 1, so its end must not count for side A while slots 0
    // and 2 are duelling.
    Deliver(4020, [](CMsg& m) { m.Write<uint8_t>(1); }); // a watcher: only the match test
    EXPECT_EQ(r.finished[0] + r.finished[1], 0);
    Deliver(4020, [](CMsg& m) { m.Write<uint8_t>(2); });
    EXPECT_EQ(r.finished[1], 1);
    EXPECT_EQ(st->GetDancer(2)->m_bFinished, 1);
    // Two ends for side A and one for side B are set by hand. One more from seat 2 brings both
    // sides to two, the number of rounds, and that ends the match.
    st->m_pk.finished[0] = 2;
    st->m_pk.finished[1] = 1;
    Deliver(4020, [](CMsg& m) { m.Write<uint8_t>(2); });
    EXPECT_TRUE(r.matchOver);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_END);
    // The match's end stops the engines of both rounds, including the one that never started here.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(st->RoundNote(i)->GetState(), 5);
}

TEST_F(GameplayPkRounds, ALeavingDuellistEndsItsSidesRound)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    CPkProbe* st = Match();
    Deliver(3007, [](CMsg& m) { m.Write<uint8_t>(2); });
    const gameplay::SPkRounds& r = st->PkRounds();
    // The leaver's place in the pair becomes null, so code that walks the pair must allow for a
    // missing duellist. Its side's round is counted as finished at once, since no 4020 will come
    // from a player who is gone.
    EXPECT_EQ(r.duel[1], nullptr);
    EXPECT_EQ(r.finished[1], 1);
    EXPECT_EQ(r.finished[0], 0);
    EXPECT_EQ(st->GetDancer(2), nullptr);
    EXPECT_EQ(st->GetPlayerCount(), 3);
    EXPECT_FALSE(st->NameLabel(2)->IsVisible());
    EXPECT_EQ(m_fx.room->seatPlayers[2], nullptr);
    EXPECT_STREQ(pk.Player(2).m_name, "P2"); // the record is its owner's
    // Again: nothing more leaves.
    Deliver(3007, [](CMsg& m) { m.Write<uint8_t>(2); });
    // A repeated leave finds no dancer in the slot and must not lower the player count or raise
    // the finished count a second time.
    EXPECT_EQ(st->GetPlayerCount(), 3);
    EXPECT_EQ(r.finished[1], 1);
    EXPECT_EQ(EventKinds(*st), (std::vector<int>{1, 1}));
}

TEST_F(GameplayPkRounds, RelayedProgressMovesTheDuellistsAndRollsTheSides)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    CPkProbe* st = Match();
    Deliver(4015, [](CMsg& m) { Progress(m, 2, 0, 1.5f, 300, 900); });
    Deliver(4015, [](CMsg& m) { Progress(m, 3, 0, 1.5f, 200, 800); }); // a watcher of side B
    EXPECT_EQ(st->GetDancer(2)->m_nScore, 300);
    EXPECT_EQ(st->GetDancer(2)->m_nLife, 900);
    EXPECT_EQ(st->SyncMark(2), CStateGameplay::SYNC_WAITING);
    EXPECT_EQ(st->SyncMark(3), CStateGameplay::SYNC_NONE); // watchers do not dance
    auto* teamB = dynamic_cast<Ctl2D::CCtlNumLabel*>(m_fx.Ctl("PKscore2_team2"));
    ASSERT_NE(teamB, nullptr);
    EXPECT_TRUE(teamB->IsVisible());
    EXPECT_FALSE(m_fx.Ctl("PKscore2_team1")->IsVisible());
    // A side's total adds up all its players, the watcher included: 300 + 200 = 500. The number
    // label is given this as its target and rolls towards it.
    EXPECT_EQ(teamB->m_target, 500);
    EXPECT_EQ(teamB->m_rollEnabled, 1);
    // The own report stores the score only.
    Deliver(4015, [](CMsg& m) { Progress(m, 0, 0, 1.5f, 50, -30); });
    EXPECT_EQ(st->GetDancer(0)->m_nScore, 50);
    EXPECT_EQ(st->GetDancer(0)->m_nLife, 1000);
    // While the round's result shows, reports wait.
    st->m_pk.resultShown = 1;
    Deliver(4015, [](CMsg& m) { Progress(m, 2, 1, 1.5f, 999, 900); });
    EXPECT_EQ(st->GetDancer(2)->m_nScore, 300);
}

TEST_F(GameplayPkRounds, LocalJudgementsOfTheDuellist)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    CPkProbe* st = Match();
    CDancer* me = st->GetMyDancer();
    // The index is 4 minus the class, held at 3: class 4 takes 10, class 3 takes 5, class 2 takes
    // -10, and classes 1 and 0 share -40.
    const int32_t deltas[4] = {10, 5, -10, -40};
    std::memcpy(st->m_nLifeDelta, deltas, sizeof deltas);
    me->m_nLife = 500;
    me->m_nGaugeMax = 400;
    struct SRow {
        int cls;
        int count;     // the report count it raises
        int32_t life;  // change
        int32_t gauge; // change
    } rows[] = {{4, 0, 10, 2}, {3, 1, 5, 1}, {2, 2, -10, 0}, {1, 3, -40, 0}, {0, 3, -40, 0}};
    // The rows build on each other and must stay in this order. The combo is 1 after class 4 and 2
    // after class 3, then class 2 resets it to 0, while the best combo keeps the 2.
    for (const SRow& row : rows) {
        const int32_t life = me->m_nLife, gauge = me->m_nGauge;
        const uint16_t before = st->PkRounds().counts[row.count];
        int cls = row.cls;
        st->OnJudge(&cls);
        EXPECT_EQ(me->m_nLife - life, row.life) << row.cls;
        EXPECT_EQ(me->m_nGauge - gauge, row.gauge) << row.cls;
        EXPECT_EQ(st->PkRounds().counts[row.count], before + 1) << row.cls;
        EXPECT_EQ(me->m_nCombo, row.cls >= 3 ? (row.cls == 4 ? 1u : 2u) : 0u);
    }
    EXPECT_EQ(me->m_nJudgeCount[0], 1u);
    EXPECT_EQ(me->m_nJudgeCount[1], 1u);
    EXPECT_EQ(me->m_nJudgeCount[2], 1u);
    EXPECT_EQ(me->m_nMaxCombo, 2u);
    // The combo messages by the round engine's combo count.
    struct SCombo {
        int combo;
        std::vector<uint16_t> ids;
        Bytes body;
    } combos[] = {
        {49, {4044}, {4, 0}},   {149, {4044}, {5, 0}},  {349, {4044}, {6, 0}}, {549, {4044}, {7, 0}},
        {799, {4035, 4044}, {4, 0}}, {99, {4035}, {0, 0}}, {499, {4035}, {4, 0}}, {50, {}, {}},
    };
    for (const SCombo& c : combos) {
        ClearSent();
        // The messages depend on the round engine's combo, not on the dancer's own, which simply
        // keeps growing through this loop. Only exact values trigger: 49 sends a message, 50 sends
        // none.
        st->RoundNote(0)->SetCombo(c.combo);
        int cls = 4;
        st->OnJudge(&cls);
        EXPECT_EQ(SentIds(), c.ids) << c.combo;
        // Only the first message's body is compared; for 799 that is the 4035, and the 4044 after
        // it is checked by its id and order alone.
        if (!c.ids.empty())
            EXPECT_EQ(Sent(c.ids[0])[0], c.body) << c.combo;
    }
    // A watcher's judgements change nothing.
    CDancer* other = st->GetDancer(1);
    // Pointing the local dancer at slot 1, which is not in round 0's pair, makes the local player
    // a watcher without building another match.
    st->m_pMyDancer = other;
    ClearSent();
    const uint32_t combo = other->m_nCombo;
    int cls = 4;
    st->OnJudge(&cls);
    EXPECT_EQ(other->m_nCombo, combo);
}

TEST_F(GameplayPkRounds, WatchersWalkWhileTheRoundRuns)
{
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 1);
    CPkProbe* st = Match();
    st->m_nPlayPhase = CStateGameplay::PLAY_INTRO;
    EXPECT_FALSE(st->CanSeatWalk(1)); // round 0 before the music
    st->m_nPlayPhase = CStateGameplay::PLAY_PLAYING;
    EXPECT_TRUE(st->CanSeatWalk(1));
    EXPECT_FALSE(st->CanSeatWalk(0)); // a duellist
    EXPECT_FALSE(st->CanSeatWalk(4)); // no dancer
    // The lock is not a plain yes or no: 2 forbids walking while 3 allows it.
    st->GetDancer(1)->m_bLifeLocked = 2;
    EXPECT_FALSE(st->CanSeatWalk(1));
    st->GetDancer(1)->m_bLifeLocked = 3;
    EXPECT_TRUE(st->CanSeatWalk(1));
    // Phase 3 is left out on purpose and checked below: it is the one ending phase in this range
    // that lets the dancer walk.
    for (int phase : {1, 2, 4, 5, 6, 7, 8, 9}) {
        st->m_pk.endingPhase = phase;
        EXPECT_FALSE(st->CanSeatWalk(1)) << phase;
    }
    st->m_pk.endingPhase = 3;
    EXPECT_TRUE(st->CanSeatWalk(1));
    st->m_pk.endingPhase = 0;
    st->m_nPlayPhase = CStateGameplay::PLAY_INTRO;
    // The same play phase refused the walk in round 0; from round 1 on it is allowed. Setting only
    // the index leaves the pair at slots 0 and 2, so slot 1 still counts as a watcher.
    st->m_pk.index = 1;
    EXPECT_TRUE(st->CanSeatWalk(1));
    // The walk request goes out for a seat that may walk.
    st->RequestWalk(2);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{4033});
}

TEST_F(GameplayPkRounds, BadInputIsLoggedAndChangesNothing)
{
    // The log has to exist before the bad messages arrive, since its default target counts the
    // events compared below.
    CLogMgr log((m_fx.cwd.Path() + "/pk-log.xml").c_str());
    const auto warnings = [&log] { return log.GetDefaultTarget()->GetEventCount(); };
    CPkRoom pk(m_fx.cwd.Path(), *m_fx.room, 4, 0);
    CPkProbe* st = Match();
    struct SRow {
        uint16_t id;
        Bytes body;
    } rows[] = {
        {4015, {7, 0, 0, 0, 0}},     // seat above 5 (and cut)
        {4015, {2, 0, 0}},           // cut
        {4020, {9}},                 // seat above 5
        {4020, {4}},                 // a seat without a slot
        {4020, {}},                  // cut
        {4022, {1, 2}},              // cut
        {3007, {16}},                // seat 16
        {3007, {}},                  // cut
        {4028, {1}},                 // cut
    };
    for (const SRow& row : rows) {
        const unsigned before = warnings();
        CMsg m(row.id, row.body.data(), row.body.size());
        st->OnNetMsg(&m);
        // Exactly one event for each message: the handler must stop at the first problem. The
        // first row has both a bad seat and a cut body, yet logs once.
        EXPECT_EQ(warnings() - before, 1u) << row.id;
    }
    // A full 4015 of seat 4 (no slot) too.
    Deliver(4015, [](CMsg& m) { Progress(m, 4, 0, 1.0f, 1, 1); });
    // The state is still as the match set it up: first round, no side finished, four players,
    // waiting for the start, and nothing sent in answer.
    EXPECT_EQ(st->PkRounds().index, 0);
    EXPECT_EQ(st->PkRounds().finished[0] + st->PkRounds().finished[1], 0);
    EXPECT_EQ(st->GetPlayerCount(), 4);
    EXPECT_EQ(st->GetPlayPhase(), CStateGameplay::PLAY_READY);
    EXPECT_EQ(SentIds(), std::vector<uint16_t>{});
}

} // namespace gameplaypkrounds
