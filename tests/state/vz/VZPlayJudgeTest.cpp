// State 13's judgements and messages: the pure tables (crazy gauge, burst, combo, sounds,
// expressions, the results' order), the activity status list, the server's messages on a state
// with dancers (4081 in the scoring modes, 4085, 4095, 3007, 4083 with and before its dialog,
// 2116, 3006), the local judgement's words, burst and crazy gauge with its release 4084, and
// the UI effects' chains.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlByName.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/effects/EftBase.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "avatar/AvatarModel.h"
#include "avatar/DancerVZ.h"
#include "data/ActivityPrizeTable.h"
#include "dialog/results/StatisticDlgVZ.h"
#include "dialog/results/StatisticOwner.h"
#include "note/replay/ReplayRecorder.h"
#include "state/vz/mode/VZMode.h"
#include "state/vz/play/VZPlayJudgeTables.h"
#include "system/services/RecentNameList.h"
#include "ui/QelUIMgr.h"
#include "support/starter/StatisLayouts.h"
#include "VZPlayFixture.h"

namespace vzplayjudgetest {

using vzplayfixture::CVZPlayFixture;
using namespace vzplay;

// ---- tables -------------------------------------------------------------------------------

TEST(VZPlayJudgeTables, CrazyGauge)
{
    // One gauge value with the three things derived from it: the level, the number of letters lit
    // and the target of the gauge line.
    struct SCase {
        int32_t value;
        int32_t level;
        int letters;
        int32_t line;
    };
    // Neighbouring values pin the thresholds: 5999 is still level 0 and 6000 is level 1, and 2999
    // lights no letter while 3000 lights one. The line agrees with value / 220 rounded down and
    // held at 99: 21779 gives 98, 21781 gives 99, and 22200, which would give 100, stays at 99.
    const SCase cases[] = {
        {0, 0, 0, 0},         {2999, 0, 0, 13},     {3000, 0, 1, 13},     {5999, 0, 1, 27},
        {6000, 1, 1, 27},     {6700, 1, 2, 30},     {11999, 1, 3, 54},    {12000, 2, 3, 54},
        {14500, 2, 4, 65},    {18100, 2, 5, 82},    {19399, 2, 5, 88},    {19400, 3, 5, 88},
        {21779, 3, 5, 98},    {21781, 3, 5, 99},    {22200, 3, 5, 99},    {50000, 3, 5, 99},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(GaugeLevel(c.value), c.level) << c.value;
        EXPECT_EQ(GaugeLetters(c.value), c.letters) << c.value;
        EXPECT_EQ(GaugeLineTarget(c.value), c.line) << c.value;
    }
    EXPECT_EQ(GaugePoints(kGradePerfect), 4500);
    EXPECT_EQ(GaugePoints(kGradeGreat), 3000);
    EXPECT_EQ(GaugePoints(kGradeCool), 1500);
    EXPECT_EQ(GaugePoints(kGradeBad), 500);
    EXPECT_EQ(GaugePoints(kGradeMiss), 0);
    // A grade outside the table adds nothing.
    EXPECT_EQ(GaugePoints(9), 0);
}

TEST(VZPlayJudgeTables, BurstPlaces)
{
    const std::vector<SBurstPlace> four = BurstPlaces(kGradePerfect, 4, 1);
    ASSERT_EQ(four.size(), 4u);
    // The keys stand 34 units apart, from -47 to 55.
    const float xs[4] = {-47, -13, 21, 55};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(four[size_t(i)].x, xs[i]);
        EXPECT_EQ(four[size_t(i)].y, -204);
    }
    // A miss ignores both the key count and the candidate: five keys of candidate 2 still give one
    // place.
    const std::vector<SBurstPlace> miss = BurstPlaces(kGradeMiss, 5, 2);
    ASSERT_EQ(miss.size(), 1u);
    EXPECT_EQ(miss[0].x, -128);
    EXPECT_EQ(miss[0].y, -152);
    EXPECT_EQ(BurstPlaces(kGradeGreat, 12, 0).size(), size_t(kBurstInstances)) << "12 keys, 11 instances";
    EXPECT_TRUE(BurstPlaces(kGradeCool, 0, 0).empty());
    EXPECT_TRUE(BurstPlaces(7, 3, 0).empty());
}

TEST(VZPlayJudgeTables, ComboSoundsAndExpressions)
{
    // The combo shows the streak less one, so a streak of 1 has nothing to show, 2 shows a single
    // 1, and 11 shows 10 as tens 1 and units 0.
    EXPECT_FALSE(ComboShow(1).visible);
    const SComboShow two = ComboShow(2);
    EXPECT_TRUE(two.visible && two.setDigits && two.single);
    EXPECT_EQ(two.first, 1);
    const SComboShow eleven = ComboShow(11);
    EXPECT_TRUE(eleven.setDigits && !eleven.single);
    EXPECT_EQ(eleven.tens, 1);
    EXPECT_EQ(eleven.units, 0);
    // A streak of 101 would need three digits. The combo stays visible, but the digits are not
    // set, so the caller leaves the old ones standing.
    const SComboShow many = ComboShow(101);
    EXPECT_TRUE(many.visible);
    EXPECT_FALSE(many.setDigits);
    EXPECT_EQ(JudgeSounds(kGradePerfect, 1), std::vector<int>{220});
    // From the second perfect in a row a pair of sounds replaces the single one.
    EXPECT_EQ(JudgeSounds(kGradePerfect, 2), (std::vector<int>{223, 222}));
    EXPECT_EQ(JudgeSounds(kGradeGreat, 9), std::vector<int>{219});
    EXPECT_EQ(JudgeSounds(kGradeCool, 0), std::vector<int>{218});
    EXPECT_EQ(JudgeSounds(kGradeBad, 0), std::vector<int>{217});
    EXPECT_EQ(JudgeSounds(kGradeMiss, 0), std::vector<int>{216});
    EXPECT_TRUE(JudgeSounds(5, 0).empty());
    EXPECT_STREQ(ExpressionPicture(1), "PlayingExp\\laugh.an");
    EXPECT_STREQ(ExpressionPicture(4), "PlayingExp\\surprise.an");
    // Valid expressions run from 1 to 4; the numbers on either side give null, so a caller has to
    // test the result before using it.
    EXPECT_EQ(ExpressionPicture(0), nullptr);
    EXPECT_EQ(ExpressionPicture(5), nullptr);
}

TEST(VZPlayJudgeTables, ResultOrder)
{
    // Teams 2 (placed 1) and 1 (placed 2) and 3 (placed 3): the placed-1 team first.
    const std::vector<SResultKey> teams = {{1, 2, 500}, {2, 1, 900}, {1, 2, 700}, {3, 3, 100}, {2, 1, 800}};
    EXPECT_EQ(ResultOrder(teams), (std::vector<int>{1, 4, 2, 0, 3}));
    // Without teams: places ascend, equal places by falling score; team rows are not listed.
    const std::vector<SResultKey> solo = {{0, 3, 10}, {0, 1, 5}, {0, 2, 7}, {0, 2, 9}, {1, 1, 99}};
    EXPECT_EQ(ResultOrder(solo), (std::vector<int>{1, 3, 2, 0}));
}

// ---- the activity status list --------------------------------------------------------------

std::vector<int32_t> Kinds(const CActivityPrizeTable& t)
{
    // Reduces the list to its kinds in list order, so one comparison checks both the contents and
    // the order.
    std::vector<int32_t> out;
    for (const SActivityStatus& s : t.GetStatusList())
        out.push_back(s.kind);
    return out;
}

TEST(ActivityPrizeTable, StatusRules)
{
    CActivityPrizeTable t;
    // Kind 1 is added beside 0 and then replaced by 3, because the list holds one odd record at a
    // time; the even record 0 stays.
    for (int32_t kind : {0, 1, 3})
        t.ApplyStatus({kind, kind * 10, 0, 0});
    EXPECT_EQ(Kinds(t), (std::vector<int32_t>{0, 3}));
    // Kind 2 takes the place of the whole list, the odd record included.
    t.ApplyStatus({2, 0, 4, 5});
    EXPECT_EQ(Kinds(t), std::vector<int32_t>{2});
    EXPECT_FALSE(t.ApplyStatus({-3, 0, 0, 0})) << "negative odd kinds are ignored";
    // A negative even kind is accepted, unlike -3, and it too clears what was there.
    t.ApplyStatus({-4, 0, 0, 0});
    EXPECT_EQ(Kinds(t), std::vector<int32_t>{-4});
    t.Clear();
    t.ApplyStatus({1, 0, 0, 0});
    t.ApplyStatus({5, 0, 0, 0});
    EXPECT_EQ(Kinds(t), std::vector<int32_t>{5}) << "an odd record replaces an odd one";
}

TEST(ActivityPrizeTable, OneListForBothSongsEmptiedBySongAndReadByTheResults)
{
    CVZPlayFixture fx(0);
    CActivityPrizeTable table;
    // Connects the results dialog's global links to the activity table.
    LinkActivityPrizeTable(true);
    fx.m_fx.room->SetRoomKind(0);
    auto* st = fx.EnterReady();
    // The body depends on the kind: below 2 an int32 value follows, otherwise two bytes. Writing
    // the wrong shape would make the message too short or leave bytes over.
    auto send = [&](int32_t kind, int32_t value) {
        CMsg m(2097);
        m.Write<int32_t>(kind);
        if (kind < 2)
            m.Write<int32_t>(value);
        else
            m.Write<uint8_t>(1).Write<uint8_t>(2);
        st->OnNetMsg(&m);
    };
    // The list goes from {0} to {0, 1}, then to {0, 3} as one odd record replaces the other, and
    // kind 2 finally replaces them all.
    send(0, 70);
    send(1, 71);
    send(3, 0);
    send(2, 0);
    EXPECT_EQ(Kinds(table), std::vector<int32_t>{2});
    // The first of the two bytes arrives in field a.
    EXPECT_EQ(table.GetStatusList()[0].a, 1);
    // Kind 0 displaces the kind 2 record, which is why only 0 and 1 are found after the append.
    send(0, 70);
    // The normal song appends to the same list.
    table.Append({1, 33, 0, 0});
    EXPECT_EQ(Kinds(table), (std::vector<int32_t>{0, 1}));
    // The results dialog's deferred event: the value of the room's kind.
    int32_t value = 0;
    ASSERT_TRUE(StatisticLinks().deferredEvent);
    EXPECT_TRUE(StatisticLinks().deferredEvent(&value));
    // The room is of kind 0, so the value of record 0 is returned and not the 33 of record 1.
    EXPECT_EQ(value, 70);
    // Starting a song empties the table, and with it the dialog's event goes away.
    fx.m_fx.room->BeginSong();
    EXPECT_TRUE(table.GetStatusList().empty());
    EXPECT_FALSE(StatisticLinks().deferredEvent(&value));
    // The kind announces an int32 that never follows.
    CMsg cut(2097);
    cut.Write<int32_t>(1);
    st->OnNetMsg(&cut);
    EXPECT_TRUE(table.GetStatusList().empty()) << "a body cut short changes nothing";
    // The links are global while the table is local to this test, so they are undone before it
    // goes out of scope.
    LinkActivityPrizeTable(false);
    EXPECT_FALSE(StatisticLinks().deferredEvent);
}

// ---- the state with dancers -----------------------------------------------------------------

using vzplayfixture::CDancing;

// Builds a judgement message of 26 bytes. The body carries no field names, so the order and width
// of each write must match what the state reads. The defaults, special 0 and level 6, describe an
// ordinary move of variant 0.
CMsg Judge(uint8_t seat, uint8_t grade, int32_t gain, uint8_t streak, uint8_t special = 0, uint8_t level = 6,
           int16_t move = 7, int16_t bar = 3, float offset = 0.25f)
{
    CMsg m(4081);
    m.Write<uint8_t>(seat).Write<uint8_t>(0).Write<uint8_t>(0).Write<uint8_t>(special);
    m.Write<uint8_t>(0).Write<uint8_t>(0).Write<uint8_t>(0).Write<uint16_t>(0);
    m.Write<int16_t>(move).Write<int32_t>(gain).Write<uint8_t>(level).Write<uint8_t>(grade);
    m.Write<int16_t>(bar).Write<uint8_t>(streak).Write<uint8_t>(0).Write<uint8_t>(0).Write<float>(offset);
    return m;
}

TEST(VZPlayMessages, JudgementRecordIsReadAsWrittenByHand)
{
    CVZPlayFixture fx(0);
    auto* st = fx.EnterReady<CDancing>();
    // seat 1, then the fields out by hand: special 0, move 0x0102, gain 0x00000064, level 6,
    // grade 1, bar 0x0009, streak 3, offset 0.5f.
    const uint8_t body[] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x01, 0x64, 0, 0, 0, 6, 1, 0x09, 0, 3, 0, 0,
                            0x00, 0x00, 0x00, 0x3F};
    CMsg m(4081);
    // Bytes typed by hand do not pass through the Judge helper, so a wrong field order shared by
    // helper and reader cannot go unnoticed. Numbers are little-endian: 02 01 is 0x0102, and 00 00
    // 00 3F is 0.5f.
    m.WriteData(body, sizeof body);
    st->OnNetMsg(&m);
    ASSERT_EQ(st->m_vPendingMoves.size(), 1u);
    const auto& move = st->m_vPendingMoves[0];
    EXPECT_EQ(move.seat, 1);
    EXPECT_EQ(move.moveId, 0x0102);
    EXPECT_EQ(move.bar, 9);
    EXPECT_EQ(move.barOffset, 0.5f);
    EXPECT_EQ(move.variant, 0);
    EXPECT_EQ(st->GetDancer(1)->m_nScore, 100);
    // The two display lists run in parallel: the same index gives a grade and the seat it belongs
    // to.
    EXPECT_EQ(st->m_vOtherJudge, std::vector<uint8_t>{1});
    EXPECT_EQ(st->m_vOtherSeat, std::vector<uint8_t>{1});
    EXPECT_EQ(st->rankings, 1);
}

TEST(VZPlayMessages, ScoresByModeAndTeams)
{
    struct SCase {
        uint8_t mode;
        uint8_t teamMode;
        bool counted;
    };
    // Mode 3 is listed twice because there the scores count only once the team mode is set.
    for (const SCase c : {SCase{0, 0, true}, SCase{3, 0, false}, SCase{3, 1, true}, SCase{9, 0, true}}) {
        CVZPlayFixture fx(c.mode, {0, 1});
        // Seat 0 stands on side A and seat 1 on side B; 255 marks the unused places.
        fx.m_fx.room->vzTeamBytesA[0] = 0;
        fx.m_fx.room->vzTeamBytesA[1] = 255;
        fx.m_fx.room->vzTeamBytesA[2] = 255;
        fx.m_fx.room->vzTeamBytesB[0] = 1;
        fx.m_fx.room->vzTeamBytesB[1] = 255;
        fx.m_fx.room->vzTeamBytesB[2] = 255;
        auto* st = fx.EnterReady<CDancing>();
        // Set after entering, so that it overrides whatever team mode the state chose for itself
        // on the way to ready.
        st->SetTeamMode(c.teamMode);
        CMsg a = Judge(0, kGradePerfect, 300, 1);
        CMsg b = Judge(1, kGradeGreat, 200, 0);
        CMsg a2 = Judge(0, kGradeCool, 50, 0);
        for (CMsg* m : {&a, &b, &a2})
            st->OnNetMsg(m);
        // Seat 0 is judged twice, 300 + 50, so the score has to add up and not just take the last
        // gain.
        EXPECT_EQ(st->GetDancer(0)->m_nScore, c.counted ? 350 : 0) << int(c.mode);
        EXPECT_EQ(st->GetDancer(1)->m_nScore, c.counted ? 200 : 0) << int(c.mode);
        // The last gain is recorded even in the case where no score is counted.
        EXPECT_EQ(st->GetDancer(0)->m_nLastGain, 50);
        if (c.mode == 9) {
            EXPECT_EQ(st->m_nTeamScore[0], 350);
            EXPECT_EQ(st->m_nTeamScore[1], 200);
            auto* sideA = dynamic_cast<Ctl2D::CCtlNumLabel*>(GetCtlByName("PKscore1_team1"));
            ASSERT_TRUE(sideA);
            // m_target is where the label will end, so the total can be checked without running
            // the frames that roll it there.
            EXPECT_EQ(sideA->m_target, 350) << "the side's labels roll to the side's total";
        } else if (c.counted) {
            ASSERT_TRUE(st->Screen().myScore);
            EXPECT_EQ(st->Screen().myScore->m_target, 350) << "the own score rolls to the running total";
        }
        // Moves are queued in every case listed, whether or not the score counts.
        EXPECT_EQ(st->m_vPendingMoves.size(), 3u);
    }
}

TEST(VZPlayMessages, AMissDancesAndQueuesNoMove)
{
    CVZPlayFixture fx(0);
    auto* st = fx.EnterReady<CDancing>();
    CMsg miss = Judge(1, kGradeMiss, 0, 0);
    st->OnNetMsg(&miss);
    EXPECT_TRUE(st->m_vPendingMoves.empty());
    EXPECT_TRUE(st->m_vOtherJudge.empty()) << "a miss is not shown by the frame";
    // A special byte of 3 is stored as a flag of 1 and gives variant 2, although level 6 alone
    // would give variant 0.
    CMsg special = Judge(1, kGradeBad, 5, 0, 3, 6);
    st->OnNetMsg(&special);
    ASSERT_EQ(st->m_vPendingMoves.size(), 1u);
    EXPECT_EQ(st->m_vPendingMoves[0].special, 1);
    EXPECT_EQ(st->m_vPendingMoves[0].variant, 2);
    // No special byte this time: the level by itself leads to the same variant.
    CMsg low = Judge(1, kGradeGreat, 5, 0, 0, 4);
    st->OnNetMsg(&low);
    EXPECT_EQ(st->m_vPendingMoves.back().variant, 2) << "a level byte below 6";
}

TEST(VZPlayMessages, ASeatWindowShowsTheGradeAndTheCombo)
{
    CVZPlayFixture fx(0);
    auto* st = fx.EnterReady<CDancing>();
    // A reference into the screen, so each check below sees the state after the latest message.
    const SJudgeWords& w = st->Screen().seat[1].words;
    ASSERT_TRUE(w.combo && w.digits[0] && w.digits[1] && w.digits[2] && w.word[0].window && w.word[1].window);
    CMsg great = Judge(1, kGradeGreat, 0, 0);
    st->OnNetMsg(&great);
    EXPECT_TRUE(w.word[1].window->IsVisible());
    EXPECT_TRUE(w.word[1].scaleIn->IsRunning());
    // A streak of 1 shows the word but not yet a combo.
    CMsg p1 = Judge(1, kGradePerfect, 0, 1);
    st->OnNetMsg(&p1);
    EXPECT_FALSE(w.word[1].window->IsVisible()) << "the other words are hidden";
    EXPECT_TRUE(w.word[0].window->IsVisible());
    EXPECT_FALSE(w.combo->IsVisible());
    CMsg p2 = Judge(1, kGradePerfect, 0, 2);
    st->OnNetMsg(&p2);
    EXPECT_TRUE(w.combo->IsVisible());
    EXPECT_TRUE(w.digits[0]->IsVisible());
    EXPECT_EQ(w.digits[0]->GetShownValue(), 1);
    // Streak 11 shows 10, so the single digit gives way to the pair.
    CMsg p11 = Judge(1, kGradePerfect, 0, 11);
    st->OnNetMsg(&p11);
    EXPECT_FALSE(w.digits[0]->IsVisible());
    EXPECT_EQ(w.digits[1]->GetShownValue(), 1);
    EXPECT_EQ(w.digits[2]->GetShownValue(), 0);
    // The digits still read 1 and 0 from the message before; only the combo itself remains on.
    CMsg p101 = Judge(1, kGradePerfect, 0, 101);
    st->OnNetMsg(&p101);
    EXPECT_TRUE(w.combo->IsVisible());
    EXPECT_EQ(w.digits[1]->GetShownValue(), 1) << "above 100 the digits stay";
    // The own seat's judgement from the server shows nothing over the own dancer.
    const SJudgeWords& own = st->Screen().seat[0].words;
    CMsg mine = Judge(0, kGradeCool, 0, 0);
    st->OnNetMsg(&mine);
    EXPECT_FALSE(own.word[2].window->IsVisible());
}

TEST(VZPlayMessages, SeatsWithoutDancersOnlyRecordAndRank)
{
    CVZPlayFixture fx(0);
    auto* st = fx.EnterReady<CDancing>();
    // Seat 3 is a dancer's seat with nobody in it, 9 lies beyond the dancers' seats, and 200 is
    // far outside the room. None of them has a dancer that could be moved or scored.
    for (uint8_t seat : {uint8_t(3), uint8_t(9), uint8_t(200)}) {
        CMsg m = Judge(seat, kGradePerfect, 500, 5);
        st->OnNetMsg(&m);
        CMsg bonus(4085);
        bonus.Write<uint8_t>(1).Write<uint8_t>(seat).Write<int32_t>(9).Write<uint8_t>(2).Write<uint8_t>(1);
        st->OnNetMsg(&bonus);
    }
    EXPECT_TRUE(st->m_vPendingMoves.empty());
    EXPECT_TRUE(st->m_vShowDancers.empty());
    // Three seats with two messages each: the ranking is refreshed even when no dancer was found.
    EXPECT_EQ(st->rankings, 6);
    EXPECT_EQ(st->m_vOtherSeat.size(), 3u) << "the display lists still take them";
}

TEST(VZPlayMessages, BonusesStageEffectsAndExpressions)
{
    CVZPlayFixture fx(0);
    auto* st = fx.EnterReady<CDancing>();
    CMsg m(4085);
    // The count promises three records, but the last one stops after its gain. The two complete
    // ones are applied and the broken one is not, so seat 1 ends at 10 and not at 15.
    m.Write<uint8_t>(3);
    m.Write<uint8_t>(0).Write<int32_t>(40).Write<uint8_t>(2).Write<uint8_t>(1);
    m.Write<uint8_t>(1).Write<int32_t>(10).Write<uint8_t>(1).Write<uint8_t>(9);
    m.Write<uint8_t>(1).Write<int32_t>(5); // cut short
    st->OnNetMsg(&m);
    EXPECT_EQ(st->GetDancer(0)->m_nScore, 40);
    EXPECT_EQ(st->GetDancer(1)->m_nScore, 10);
    // The byte after the gain decides: 2 in the first record puts dancer 0 on the list, 1 in the
    // second does not.
    EXPECT_EQ(st->m_vShowDancers, std::vector<int32_t>{0});
    EXPECT_EQ(st->m_bStageRestartPending, 1);
    EXPECT_EQ(st->GetDancer(0)->m_strExpression, "PlayingExp\\laugh.an");
    EXPECT_TRUE(st->GetDancer(1)->m_strExpression.empty()) << "expression 9 shows nothing";
    EXPECT_EQ(st->Screen().myScore->m_target, 40);
    // The ranking is refreshed once for the message and not once per record.
    EXPECT_EQ(st->rankings, 1);
}

TEST(VZPlayMessages, TheCompanionsJudgementInThePetMode)
{
    CVZPlayFixture fx(7);
    auto* st = fx.EnterReady<CDancing>();
    CMsg m(4095);
    // The companion's message differs from the dancer's 4081: seat, move, grade and bar come
    // first, then the gain and the offset.
    m.Write<uint8_t>(0).Write<int16_t>(4).Write<uint8_t>(0).Write<uint8_t>(kGradeGreat).Write<int16_t>(6);
    m.Write<uint8_t>(0).Write<int32_t>(70).Write<float>(0.0f);
    st->OnNetMsg(&m);
    CDancerVZ* d = st->GetDancer(0);
    EXPECT_EQ(d->m_nScore, 70);
    // The companion's gain goes into the dancer's total and is also summed on its own.
    EXPECT_EQ(d->m_nScoreSumB, 70);
    EXPECT_EQ(d->m_bCompanionJudged, 1);
    EXPECT_EQ(d->m_bCompanionDancing, 1);
    ASSERT_EQ(st->m_vPendingMoves.size(), 1u);
    // Variant 1 tells the companion's move from the dancer's own in the shared queue.
    EXPECT_EQ(st->m_vPendingMoves[0].variant, 1);
    EXPECT_EQ(st->Screen().myPetScore->m_target, 70);
    // The dancer's own judgement sends the companion back to following.
    CMsg own = Judge(0, kGradeCool, 1, 0);
    st->OnNetMsg(&own);
    EXPECT_EQ(d->m_bCompanionJudged, 0);
    EXPECT_EQ(d->m_bCompanionDancing, 0);
    EXPECT_EQ(d->m_bCompanionFollow, 1);
}

TEST(VZPlayMessages, APlayerLeaves)
{
    CVZPlayFixture fx(0, {0, 1, 2});
    auto* st = fx.EnterReady<CDancing>();
    // Kept before anyone leaves, so that the same dancer can be recognised in its new slot.
    CDancerVZ* third = st->GetDancer(2);
    CMsg other(3007);
    // Dancers sit in slots 0, 1 and 2. When seat 1 leaves, the dancer of slot 2 moves to slot 1
    // and the count drops to 2, so the map entry of seat 2 has to change from 2 to 1; left alone
    // it would point past the end.
    other.Write<uint8_t>(1);
    st->OnNetMsg(&other);
    EXPECT_EQ(st->GetDancerCount(), 2u);
    EXPECT_EQ(st->GetDancer(1), third) << "the last dancer moves into the freed slot";
    // 255 in the map means that the seat has no dancer.
    EXPECT_EQ(st->SeatMap(1), 255);
    EXPECT_EQ(st->SeatMap(2), 1);
    EXPECT_EQ(fx.m_fx.room->seatPlayers[1], nullptr);
    EXPECT_EQ(st->GetLocalIndex(), 0);
    EXPECT_EQ(st->rankings, 1);
    // The own seat: the hall at once, and no dancer left to the frames that follow.
    CMsg own(3007);
    // The own seat takes another path than a stranger's: the local dancer and index are cleared in
    // the same call that picks the next state.
    own.Write<uint8_t>(0);
    st->OnNetMsg(&own);
    EXPECT_EQ(st->GetLocalDancer(), nullptr);
    EXPECT_EQ(st->GetLocalIndex(), 255);
    EXPECT_EQ(st->GetNextState(), CStateGamePlay_VZ::kStateHall);
    EXPECT_EQ(st->GetPlayPhase(), CStateGamePlay_VZ::PLAY_LEFT);
}

TEST(VZPlayMessages, OnlookersAreListedAndALeaverGoes)
{
    // Seats 7 and 12 lie beyond the dancers' seats, so their players get a line in the onlookers'
    // list instead of a dancer.
    CVZPlayFixture fx(0, {0, 1, 7, 12});
    auto* st = fx.EnterReady<CDancing>();
    const vzplay::SScreenRefs& r = st->Screen();
    ASSERT_TRUE(r.looker[0] && r.looker[1] && r.looker[2] && r.lookerTitle);
    EXPECT_EQ(r.looker[0]->GetText(), "P7");
    EXPECT_EQ(r.looker[1]->GetText(), "P12");
    EXPECT_EQ(r.looker[2]->GetText(), "");
    EXPECT_TRUE(r.lookerTitle->IsVisible());
    for (uint8_t seat : {uint8_t(7), uint8_t(12)}) {
        CMsg leave(3007);
        leave.Write<uint8_t>(seat);
        st->OnNetMsg(&leave);
    }
    EXPECT_EQ(r.looker[0]->GetText(), "");
    EXPECT_FALSE(r.lookerTitle->IsVisible()) << "no onlooker left";
    // Onlookers leaving must not touch the dancers' slots.
    EXPECT_EQ(st->GetDancerCount(), 2u);
}

TEST(VZPlayMessages, ASecondStartIsDroppedAndFriendsAreListedOnce)
{
    CVZPlayFixture fx(0);
    CRecentNameList names;
    names.m_vNames = {"ann", "bo"};
    auto* st = fx.EnterReady<CDancing>();
    CMsg list(2032);
    st->OnNetMsg(&list);
    CMsg start(4028);
    // The start lies 100 seconds ahead of the fake clock.
    start.Write<uint32_t>(fx.m_fx.clock->now + 100000);
    st->OnNetMsg(&start);
    EXPECT_EQ(st->FriendNames(), (std::vector<std::string>{"ann", "bo"})) << "the start lists them once more: no copies";
    EXPECT_EQ(st->GetDancer(0)->m_bDanceStart[0], 1);
    const uint32_t value = st->GetStartValue();
    // Had the second start been taken, the start value would have changed and the running dance
    // would have lost its timing.
    CMsg again(4028);
    again.Write<uint32_t>(5);
    st->OnNetMsg(&again);
    EXPECT_EQ(st->GetStartValue(), value);
}

CMsg Results(const std::vector<std::pair<uint8_t, uint8_t>>& seatPlaces, uint8_t closing)
{
    CMsg m(4083);
    m.Write<uint32_t>(uint32_t(seatPlaces.size()));
    for (const auto& [seat, place] : seatPlaces) {
        m.Write<uint8_t>(seat);
        // Each field gets its own number, so a value read from the wrong place stands out. The
        // last one is the score: 1000 plus the seat makes the higher seat the better of two in the
        // same team.
        for (int32_t v : {10, 9, 8, 7, 6, 5, 1000 + seat})
            m.Write<int32_t>(v);
        m.Write<uint8_t>(place).Write<uint16_t>(1).Write<uint16_t>(2);
        m.Write<int32_t>(11).Write<int32_t>(12).Write<uint8_t>(0).Write<int32_t>(13).Write<uint8_t>(0);
        m.Write<uint8_t>(0).Write<int32_t>(16).Write<int32_t>(0).Write<int32_t>(18);
        m.Write<uint8_t>(0);
    }
    // The closing byte follows the rows and is later read back through GetResultByte.
    m.Write<uint8_t>(closing);
    return m;
}

std::string RowName(int row)
{
    auto* nick = dynamic_cast<Ctl2D::CCtlLabel*>(GetCtlByName(("nick" + std::to_string(row)).c_str()));
    // A question mark tells a label that is missing from one that is merely empty.
    return nick ? nick->GetText() : "?";
}

TEST(VZPlayMessages, TeamResultsFillTheDialogPlacedOneFirst)
{
    // The results may arrive before the dialog exists or after it. In the early pass the state has
    // to hold them and fill the dialog when it is handed over; both passes must end with the same
    // rows.
    for (bool early : {false, true}) {
        CVZPlayFixture fx(3, {0, 1, 2, 3});
        CRoomSession& room = *fx.m_fx.room;
        const uint8_t teams[4] = {1, 2, 1, 2};
        for (int s = 0; s < 4; ++s)
            room.seatBytesA[s] = teams[s];
        auto* st = fx.EnterReady<CDancing>();
        st->SetTeamMode(1);
        // Team 2 is placed 1: seats 1 and 3 first.
        CMsg results = Results({{0, 2}, {1, 1}, {2, 2}, {3, 1}}, 7);
        if (early)
            st->OnNetMsg(&results);
        // The dialog's layouts have to be on disk before the dialog is built.
        testsupport::WriteStatisFiles(fx.m_fx.cwd.Path());
        auto dlg = std::make_unique<CStatisticDlg_VZ>(st, 0);
        dlg->SetOwnerSeat(0);
        dlg->Run();
        st->SetResultDialog(std::move(dlg));
        if (!early)
            st->OnNetMsg(&results);
        EXPECT_EQ(st->GetResultByte(), 7) << early;
        // Team 2 holds place 1 with seats 1 and 3, and 1003 beats 1001, so P3 leads P1. Team 1
        // follows in the same way, with 1002 before 1000.
        EXPECT_EQ(RowName(1), "P3") << early;
        EXPECT_EQ(RowName(2), "P1") << early;
        EXPECT_EQ(RowName(3), "P2") << early;
        EXPECT_EQ(RowName(4), "P0") << early;
        st->Unload();
    }
}

TEST(VZPlayMessages, AnEmptyGiftListFadesBackToTheRoom)
{
    CVZPlayFixture fx(0);
    auto* st = fx.EnterReady<CDancing>();
    // A count of zero skips the matcher altogether and goes straight to the fade.
    CMsg gifts(2116);
    gifts.Write<uint32_t>(0);
    st->OnNetMsg(&gifts);
    EXPECT_TRUE(fx.m_fx.ui->IsFading());
    EXPECT_EQ(st->GetNextState(), CStateGamePlay_VZ::kStateRoom);
    EXPECT_EQ(st->matched, 0);
    // A list with records runs the matcher once; a long name is cut on a character boundary.
    CMsg one(2111);
    one.Write<uint32_t>(300);
    // Sends 300 records so that the list has to stop at kMaxGifts.
    for (int i = 0; i < 300; ++i) {
        one.Write<uint32_t>(100965);
        one << "一二三四五六七八九" << "to";
        one.Write<uint8_t>(1);
    }
    st->OnNetMsg(&one);
    // The same list arriving again must not start the matcher a second time.
    st->OnNetMsg(&one);
    EXPECT_EQ(st->matched, 1);
    EXPECT_EQ(st->m_vGifts.size(), CStateGamePlay_VZ::kMaxGifts);
    EXPECT_EQ(std::strlen(st->m_vGifts[0].first), 16u);
    EXPECT_EQ(st->m_vGifts[0].count, 1);
}

TEST(VZPlayMessages, AnOnlookerLeavesForTheHall)
{
    // Local seat 8 is not a dancer's seat, so this player only watches.
    CVZPlayFixture fx(0, {0, 1}, 8);
    auto* st = fx.EnterReady<CDancing>();
    // The key only sends the request. The state stays until the server answers 3006 with 0; any
    // other value, like the 1 below, refuses and nothing fades.
    st->OnShortCutKey(16, 8, 0);
    EXPECT_EQ(fx.SentIds().back(), CStateGamePlay_VZ::kMsgLeaveRoom);
    CMsg refused(3006);
    refused.Write<uint32_t>(1);
    st->OnNetMsg(&refused);
    EXPECT_FALSE(fx.m_fx.ui->IsFading());
    CMsg ok(3006);
    ok.Write<uint32_t>(0);
    st->OnNetMsg(&ok);
    EXPECT_TRUE(fx.m_fx.ui->IsFading());
    EXPECT_EQ(st->GetNextState(), CStateGamePlay_VZ::kStateHall);
}

// ---- the local judgement --------------------------------------------------------------------

void LocalJudge(CStateGamePlay_VZ& st, int32_t grade, uint8_t streak, int keys, int candidate)
{
    // The key count goes above the low byte: 4 keys of candidate 1 are 1025, and 12 keys of
    // candidate 0 are 3072.
    const int32_t packed = keys * 256 + candidate;
    st.OnLocalJudge(&grade, &streak, &packed);
}

TEST(VZPlayLocalJudge, WordsComboAndBurst)
{
    CVZPlayFixture fx(0);
    auto* st = fx.EnterReady<CDancing>();
    const SJudgeWords& w = st->Screen().words;
    // The grades follow one another without a reset, so each pass also proves that the word of the
    // pass before was hidden.
    for (int g = 0; g < 5; ++g) {
        LocalJudge(*st, g, 0, 4, 1);
        for (int other = 0; other < 5; ++other)
            EXPECT_EQ(w.word[other].window->IsVisible(), other == g) << g;
        EXPECT_TRUE(w.word[g].scaleIn->IsRunning());
    }
    LocalJudge(*st, kGradePerfect, 2, 4, 1);
    EXPECT_TRUE(w.combo->IsVisible());
    EXPECT_EQ(w.digits[0]->GetShownValue(), 1);
    const float xs[4] = {-47, -13, 21, 55};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(st->GetEffect(i).GetEffectId(), 64) << i;
        EXPECT_EQ(st->GetEffect(i).GetPosition().x, xs[i]);
        EXPECT_EQ(st->GetEffect(i).GetPosition().y, -204);
        EXPECT_EQ(st->GetEffect(i).GetScale().x, 60);
    }
    // Instances without a key are idle and report -1.
    EXPECT_EQ(st->GetEffect(4).GetEffectId(), -1);
    LocalJudge(*st, kGradeGreat, 0, 12, 0);
    for (int i = 0; i < CStateGamePlay_VZ::kEffects; ++i)
        EXPECT_EQ(st->GetEffect(i).GetEffectId(), 64) << "12 keys on the 11 instances";
    LocalJudge(*st, kGradeMiss, 0, 0, 0);
    EXPECT_EQ(st->GetEffect(0).GetPosition().x, -128);
    // The twelve keys before had all instances running; the miss keeps only the first one and
    // stops the rest.
    EXPECT_EQ(st->GetEffect(1).GetEffectId(), -1);
    LocalJudge(*st, 9, 0, 3, 0);
    EXPECT_EQ(st->GetEffect(0).GetEffectId(), -1) << "a grade outside the table shows nothing";
}

TEST(VZPlayLocalJudge, TheCrazyGaugeAndItsRelease)
{
    CVZPlayFixture fx(5);
    auto* st = fx.EnterReady<CDancing>();
    // The gauge fills only at levels 10 and 11.
    st->GetMode()->SetLevel(10);
    const vzplay::SScreenRefs& r = st->Screen();
    struct SCase {
        int32_t before;
        int32_t grade;
        int32_t level;
        int letters;
    };
    // Each start value lies one judgement short of a threshold: 1499 + 4500 = 5999 stays at level
    // 0, while 1500 + 4500 = 6000 reaches level 1. The other pairs do the same around 12000 with a
    // great, and around 19400 with a cool and a bad.
    for (const SCase c : {SCase{1499, 0, 0, 1}, SCase{1500, 0, 1, 1}, SCase{11999 - 3000, 1, 1, 3},
                          SCase{12000 - 3000, 1, 2, 3}, SCase{19399 - 1500, 2, 2, 5}, SCase{19400 - 500, 3, 3, 5}}) {
        st->m_nSkillGauge = c.before;
        // Cleared each time, so the level can only come from the new gauge value and not from the
        // case before.
        st->m_nSkillLevel = 0;
        LocalJudge(*st, c.grade, 0, 1, 0);
        EXPECT_EQ(st->m_nSkillLevel, c.level) << c.before;
        int shown = 0;
        for (Ctl2D::CCtlBase* l : r.crazy.letters)
            shown += l->IsVisible();
        EXPECT_EQ(shown, c.letters) << c.before;
        EXPECT_TRUE(r.crazyMain->IsVisible());
    }
    // 17279 + 4500 = 21779, the last tested value for which the line stops at 98.
    st->m_nSkillGauge = 21779 - 4500;
    LocalJudge(*st, kGradePerfect, 0, 1, 0);
    EXPECT_EQ(r.gaugeLine->m_target, 98);
    st->m_nSkillGauge = 21781 - 4500;
    LocalJudge(*st, kGradePerfect, 0, 1, 0);
    EXPECT_EQ(r.gaugeLine->m_target, 99);
    // A miss never adds; a level outside 10 and 11 leaves the gauge alone.
    const int32_t before = st->m_nSkillGauge;
    LocalJudge(*st, kGradeMiss, 0, 0, 0);
    EXPECT_EQ(st->m_nSkillGauge, before);
    st->GetMode()->SetLevel(9);
    LocalJudge(*st, kGradePerfect, 0, 1, 0);
    EXPECT_EQ(st->m_nSkillGauge, before);
    // The release: 4084 {i32 gauge}, flag 0.
    const size_t sent = fx.m_net->m_sent.size();
    const bool finale = true;
    const int32_t great = kGradeGreat;
    // A finale that is hit sends the gauge to the server; the grade decides between this and the
    // reset tried further down.
    st->OnCrazyJudge(&finale, &great, nullptr);
    ASSERT_EQ(fx.m_net->m_sent.size(), sent + 1);
    const CMsg& release = fx.m_net->m_sent.back();
    EXPECT_EQ(release.GetID(), 4084);
    uint8_t expected[4];
    std::memcpy(expected, &before, 4);
    // The size is checked first, because memcmp reads four bytes from the body.
    ASSERT_EQ(release.GetBodySize(), 4u);
    EXPECT_EQ(std::memcmp(release.GetBody(), expected, 4), 0);
    EXPECT_EQ(fx.m_net->m_flags.back(), 0);
    EXPECT_EQ(st->m_bSkillUsed, 1);
    EXPECT_EQ(st->m_nSkillGauge, before) << "the value stays until the reset";
    // A missed finale resets.
    const int32_t miss = kGradeMiss;
    st->OnCrazyJudge(&finale, &miss, nullptr);
    EXPECT_EQ(st->m_nSkillGauge, 0);
    EXPECT_FALSE(r.crazyMain->IsVisible());
    // The missed finale clears the gauge on this side only; no further message goes out.
    EXPECT_EQ(fx.m_net->m_sent.size(), sent + 1);
}

TEST(VZPlayLocalJudge, AnOnlookerAndThePetModesKeepTheirShow)
{
    CVZPlayFixture fx(0, {0, 1}, 8);
    auto* st = fx.EnterReady<CDancing>();
    LocalJudge(*st, kGradePerfect, 3, 2, 0);
    EXPECT_FALSE(st->Screen().words.word[0].window->IsVisible()) << "an onlooker judges nothing";
    // Both pet modes build the companion's screen in addition to the usual words, so the window of
    // the perfect word must still exist.
    for (uint8_t mode : {uint8_t(7), uint8_t(8)}) {
        CVZPlayFixture pet(mode);
        auto* ps = pet.EnterReady<CDancing>();
        EXPECT_TRUE(ps->Screen().petShow) << int(mode);
        EXPECT_TRUE(ps->Screen().words.word[0].window);
    }
}

// ---- the UI effects' chains ---------------------------------------------------------------

void End(CStateGamePlay_VZ& st, Ctl2D::CEftBase* e)
{
    ASSERT_TRUE(e);
    // The state recognises an effect by its address, passed as an integer. Calling the handler
    // directly ends an effect at once, so a chain can be walked link by link without running
    // frames.
    st.OnUIEffectEnd(reinterpret_cast<uintptr_t>(e));
}

TEST(VZPlayChains, APerfectWordRunsToItsEnd)
{
    CVZPlayFixture fx(0);
    auto* st = fx.EnterReady<CDancing>();
    const SJudgeWord& p = st->Screen().words.word[kGradePerfect];
    // A streak of 3 also brings up the combo, which has to outlast the word at the end of the
    // chain.
    LocalJudge(*st, kGradePerfect, 3, 1, 0);
    End(*st, p.scaleIn);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(p.starWindow[k]->IsVisible()) << k;
        EXPECT_TRUE(p.starPicture[k]->IsVisible());
        EXPECT_TRUE(p.starIn[k]->IsRunning());
        EXPECT_FALSE(p.starOut[k]->IsRunning());
    }
    // Stars 1 and 2 end before star 0 on purpose: this shows that star 0 alone carries the chain
    // on.
    End(*st, p.starIn[1]);
    End(*st, p.starIn[2]);
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(p.starOut[k]->IsRunning()) << "stars 1 and 2 start nothing";
    End(*st, p.starIn[0]);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(p.starOut[k]->IsRunning());
    // Again the first star speaks for all three: its end hides every star window and starts the
    // word's own way out.
    End(*st, p.starOut[0]);
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(p.starWindow[k]->IsVisible());
    EXPECT_TRUE(p.alphaOut->IsRunning());
    EXPECT_TRUE(p.scaleOut->IsRunning());
    EXPECT_TRUE(p.window->IsVisible());
    End(*st, p.alphaOut);
    EXPECT_TRUE(p.window->IsVisible()) << "the fade beside it ends without a rule";
    // The end of the scaling hides the word's window, not that of the fade.
    End(*st, p.scaleOut);
    EXPECT_FALSE(p.window->IsVisible());
    EXPECT_TRUE(st->Screen().words.combo->IsVisible()) << "the combo stays";
    // A player window's Miss: its one star.
    const SJudgeWord& m = st->Screen().seat[1].words.word[kGradeMiss];
    CMsg miss = Judge(1, kGradeMiss, 0, 0);
    st->OnNetMsg(&miss);
    End(*st, m.scaleIn);
    EXPECT_TRUE(m.starWindow[0]->IsVisible());
    End(*st, m.starIn[0]);
    End(*st, m.starOut[0]);
    EXPECT_FALSE(m.starWindow[0]->IsVisible());
    End(*st, m.scaleOut);
    EXPECT_FALSE(m.window->IsVisible());
}

TEST(VZPlayChains, TheFinishingBannersTenSteps)
{
    CVZPlayFixture fx(0);
    auto* st = fx.EnterReady<CDancing>();
    const SBanner& b = st->Screen().finish;
    const bool ready = true;
    st->OnFinishMove(&ready, nullptr, nullptr);
    EXPECT_TRUE(b.window->IsVisible());
    EXPECT_TRUE(b.scaleIn->IsRunning());
    End(*st, b.scaleIn);
    // Each of the ten steps starts the next one. The check that the next is still idle stops at k
    // = 8, since k + 1 would leave the array at 9.
    for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(b.trans[k]->IsRunning()) << k;
        if (k < 9)
            EXPECT_FALSE(b.trans[k + 1]->IsRunning()) << k;
        End(*st, b.trans[k]);
    }
    // The tenth step starts three effects at once.
    EXPECT_TRUE(b.transOut->IsRunning() && b.scaleOut->IsRunning() && b.alphaOut->IsRunning());
    // Here the fade closes the window, whereas a judgement word is closed by its scaling.
    End(*st, b.alphaOut);
    EXPECT_FALSE(b.window->IsVisible());
}

TEST(VZPlayChains, TheGaugeResetsWithoutARelease)
{
    CVZPlayFixture fx(6);
    auto* st = fx.EnterReady<CDancing>();
    st->GetMode()->SetLevel(11);
    const vzplay::SScreenRefs& r = st->Screen();
    // Two perfects bring 2 * 4500 = 9000, which is level 1, so the reset further down really has a
    // level picture to change back.
    LocalJudge(*st, kGradePerfect, 0, 1, 0);
    LocalJudge(*st, kGradePerfect, 0, 1, 0);
    EXPECT_EQ(st->m_nSkillGauge, 9000);
    const size_t sent = fx.m_net->m_sent.size();
    const SCrazyRefs& c = r.crazy;
    // Written in the order in which the effects start one another: twice two scalings and a
    // movement, then the last two scalings.
    Ctl2D::CEftBase* const chain[8] = {c.scaleSmall[0], c.scaleSmall[1], c.transSmall[0], c.scaleSmall[2],
                                       c.scaleSmall[3], c.transSmall[1], c.scaleSmall[4], c.scaleSmall[5]};
    for (int k = 0; k < 8; ++k) {
        End(*st, chain[k]);
        // The eighth effect has no successor in the array; it hands over to the movement of the
        // whole gauge.
        EXPECT_TRUE((k < 7 ? chain[k + 1] : r.crazyMoveMain)->IsRunning()) << k;
    }
    // The end of this movement resets the gauge, the letters, the level picture and the line, and
    // nothing is sent to the server.
    End(*st, r.crazyMoveMain);
    EXPECT_EQ(st->m_nSkillGauge, 0);
    EXPECT_EQ(fx.m_net->m_sent.size(), sent) << "no 4084";
    EXPECT_FALSE(r.crazyMain->IsVisible());
    EXPECT_TRUE(r.levelPicture[0]->IsVisible());
    EXPECT_FALSE(r.levelPicture[1]->IsVisible());
    for (Ctl2D::CCtlBase* l : c.letters)
        EXPECT_FALSE(l->IsVisible());
    EXPECT_EQ(r.gaugeLine->GetPos(), r.gaugeLine->m_minimum);
    // The release's chain: the moves' words, then ten moves.
    const bool finale = true;
    const int32_t perfect = 0;
    // Starts the other chain, which shows its words although the gauge is already back at 0.
    st->OnCrazyJudge(&finale, &perfect, nullptr);
    EXPECT_TRUE(c.crazy->IsVisible() && c.move->IsVisible());
    // The end of this entrance swaps the first pair of words for the second and starts the first
    // of the ten moves.
    End(*st, c.moveIn[1]);
    EXPECT_FALSE(c.crazy->IsVisible());
    EXPECT_TRUE(c.crazy1->IsVisible() && c.move1->IsVisible());
    // Each move has to be running before it is ended, which proves that the one before started it.
    // The end of the tenth takes the words away.
    for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(c.crazyMove[k]->IsRunning()) << k;
        End(*st, c.crazyMove[k]);
    }
    EXPECT_FALSE(c.crazy1->IsVisible());
}

} // namespace vzplayjudgetest
