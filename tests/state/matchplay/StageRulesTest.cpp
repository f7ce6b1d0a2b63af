// The stage match's rules as tables: the stage score (weights, the floor at 0), the computer
// dancer's score (T = 0, no notes, truncation), the two bars and the marker (S = K at the middle,
// the opening 1 : 1, the computer ahead, life at the floor, T at or past 68 N, a negative
// target), the schedule (due or not, other rounds in front, past rounds dropped), the round's
// winners and the final flag.
#include <gtest/gtest.h>

#include <vector>

#include "state/matchplay/stage/StageRules.h"

namespace stagerulestest {

using namespace stage;

TEST(StageRules, StageScoreWeightsAndFloor)
{
    struct {
        SGradeCounts c;
        int32_t score;
    } rows[] = {
        {{1, 0, 0, 0, 0}, 50},
        {{0, 1, 0, 0, 0}, 40},
        {{0, 0, 1, 0, 0}, 20},
        {{0, 0, 0, 1, 0}, 0}, // -10: floor
        {{2, 1, 1, 3, 4}, 100 + 40 + 20 - 30 + 72},
        {{0, 0, 0, 0, 0}, 0},
        {{0, 0, 0, 2000000000, 0}, 0},
        {{2000000000, 2000000000, 0, 0, 0}, 2147483647}, // kept within i32
    };
    for (const auto& r : rows)
        EXPECT_EQ(StageScore(r.c), r.score) << r.c.grade4 << " " << r.c.badOrMiss;
}

TEST(StageRules, ComputerScoreGrowsEvenlyToTheTarget)
{
    struct {
        int32_t target, judged, notes, score;
    } rows[] = {
        {0, 10, 100, 0},      // T = 0: the computer dancer stays at 0
        {1000, 0, 100, 0},    {1000, 1, 3, 333}, // truncated
        {1000, 100, 100, 1000}, {999, 2, 3, 666},
        {1000, 5, 0, 0},      // no notes: nothing divided
        {-500, 5, 10, 0},     // a negative target counts as none
    };
    for (const auto& r : rows)
        EXPECT_EQ(ComputerScore(r.target, r.judged, r.notes), r.score) << r.target << " " << r.judged;
}

TEST(StageRules, BarsAndMarker)
{
    // Bar A at x 100, 200 wide; marker 10 wide: x0 = 95.
    struct {
        const char* name;
        int32_t n, t, s, k;
        bool out;
        bool a, b;
        int64_t range, position;
        float marker;
    } rows[] = {
        {"S = K", 10, 100, 300, 300, false, true, false, 4 * 580, 2 * 580, 95 + 100},
        {"opening 1 : 1", 10, 100, 1, 1, false, true, false, 2320, 1160, 195},
        {"player ahead", 10, 100, 700, 100, false, true, false, 2320, 1760, 95 + 150},
        {"player far ahead", 10, 100, 9000, 0, false, true, false, 2320, 2320, 95 + 200},
        {"T = 0, S = 0", 10, 0, 0, 0, false, true, false, 2720, 1360, 95},
        {"computer ahead", 10, 100, 20, 60, false, false, true, 200, 60, 95 + 60},
        {"computer far ahead", 10, 100, 0, 500, false, false, true, 200, 0, 95},
        {"life at the floor", 10, 100, 500, 0, true, false, true, 1, 0, 95},
        {"T = 68 N", 10, 680, 0, 0, false, true, false, 1, 1, 95 + 200},
        {"T past 68 N", 10, 5000, 10, 0, false, true, false, 1, 1, 95 + 200},
        {"negative target", 10, -50, 0, 0, false, true, false, 2720, 1360, 95},
        {"no notes", 0, 0, 5, 0, false, true, false, 1, 1, 95 + 200},
    };
    for (const auto& r : rows) {
        const SStageBars bars = StageBars(r.n, r.t, r.s, r.k, r.out, 100.0f, 200.0f, 10.0f);
        EXPECT_EQ(bars.showA, r.a) << r.name;
        EXPECT_EQ(bars.showB, r.b) << r.name;
        EXPECT_EQ(bars.range, r.range) << r.name;
        EXPECT_EQ(bars.position, r.position) << r.name;
        EXPECT_FLOAT_EQ(bars.markerX, r.marker) << r.name;
    }
}

TEST(StageRules, ScheduleTakesTheCurrentRoundsDueEntries)
{
    std::vector<SScheduleEntry> schedule = {{0, 7, 60}, {0, 8, 30}, {1, 9, 50}};
    EXPECT_EQ(TakeScheduledEffect(schedule, 0, 61), -1); // not yet due
    EXPECT_EQ(TakeScheduledEffect(schedule, 0, 60), 7);
    EXPECT_EQ(TakeScheduledEffect(schedule, 0, 10), 8);  // one a call
    EXPECT_EQ(TakeScheduledEffect(schedule, 0, 10), -1); // round 1's waits
    EXPECT_EQ(schedule.size(), 1u);
    // Out of order: an entry of round 2 in front does not hold back round 1's.
    schedule = {{2, 3, 90}, {1, 4, 40}, {0, 5, 20}};
    EXPECT_EQ(TakeScheduledEffect(schedule, 1, 40), 4);
    EXPECT_EQ(schedule.size(), 1u) << "round 0's entry is past and dropped";
    EXPECT_EQ(TakeScheduledEffect(schedule, 2, 100), -1);
    EXPECT_EQ(TakeScheduledEffect(schedule, 2, 90), 3);
    EXPECT_TRUE(schedule.empty());
}

TEST(StageRules, WinnersAndTheFinalFlag)
{
    EXPECT_TRUE(HumanWins(0, 0)) << "T = 0: every human dancer wins";
    EXPECT_TRUE(HumanWins(500, 500));
    EXPECT_FALSE(HumanWins(499, 500));
    EXPECT_TRUE(ComputerWins({100, 499}, 500));
    EXPECT_FALSE(ComputerWins({100, 500}, 500));
    EXPECT_TRUE(ComputerWins({}, 0));
    EXPECT_FALSE(FinalDialog(false, 3, false));
    EXPECT_TRUE(FinalDialog(false, 4, false));
    EXPECT_TRUE(FinalDialog(true, 0, false));
    EXPECT_TRUE(FinalDialog(false, 1, true));
}

} // namespace stagerulestest
