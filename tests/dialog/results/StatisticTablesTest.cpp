// The results dialogs' tables: hit rates and grades, the three bars with their edge levels,
// prices, award items, level tasks, button row digits and the play-time steps.
#include <gtest/gtest.h>

#include <climits>

#include "dialog/results/StatisticTables.h"
#include "state/PlayTimeSteps.h"

namespace statistables {

TEST(StatisticTables, HitRatesAndGrades)
{
    const struct {
        int32_t perfect, cool, bad, miss;
        float rate;
        int frame;
    } cases[] = {
        {10, 0, 0, 0, 100.0f, 0},
        {4, 3, 1, 0, 87.5f, 4},
        {99, 0, 0, 901, 9.9f, 20},
        {0, 0, 0, 0, 0.0f, 20},      // nothing judged
        {95, 0, 5, 0, 95.0f, 1},     // a threshold reached exactly
        {10, 0, 0, 90, 10.0f, 19},
        // Counts near the 32-bit limit: the sum neither wraps nor reaches zero.
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, 50.0f, 15},
        {INT_MAX, 1, 0, -INT_MAX - 1, 0.0f, 20},
    };
    for (const auto& c : cases) {
        const float rate = statis::HitRate(c.perfect, c.cool, c.bad, c.miss);
        if (c.perfect == INT_MAX && c.miss < 0) {
            // perfect + cool + miss = 0: no judged notes.
            EXPECT_EQ(rate, 0.0f);
            continue;
        }
        EXPECT_NEAR(rate, c.rate, 1e-4f) << c.perfect << "/" << c.miss;
        EXPECT_EQ(statis::GradeFrame(rate), c.frame) << c.rate;
    }
    const float* t = statis::GradeThresholds();
    EXPECT_EQ(t[0], 95.0f);
    EXPECT_EQ(t[18], 10.0f);
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(statis::GradeFrame(t[i]), i + 1);
}

TEST(StatisticTables, BarsAtTheirEdges)
{
    EXPECT_EQ(statis::PetExpNeed(1), 30);
    EXPECT_EQ(statis::PetExpNeed(39), 1620);
    EXPECT_EQ(statis::PetExpNeed(200), 1620); // past the table: its last entry
    EXPECT_EQ(statis::PetBarValue(0, 5), 100); // level 0 needs nothing: full
    EXPECT_EQ(statis::PetBarValue(1, 15), 50);
    EXPECT_EQ(statis::PetBarValue(2, 500), 100); // clamped
    EXPECT_EQ(statis::DegreeLevelStart(10), 28800);
    EXPECT_EQ(statis::DegreeBarValue(0, 10), 50);
    EXPECT_EQ(statis::DegreeBarValue(1, 80), 100);
    EXPECT_EQ(statis::DegreeBarValue(10, 28800), 100); // last level, no divide by zero
    EXPECT_EQ(statis::DegreeBarValue(10, 28000), 100);
    EXPECT_EQ(statis::DegreeBarValue(12, 0), 100);
    EXPECT_EQ(statis::HunterBarValue(50, 0), 100);
    EXPECT_EQ(statis::HunterBarValue(50, 200), 25);
    EXPECT_EQ(statis::HunterBarValue(-5, 200), 0);
}

TEST(StatisticTables, PricesAwardsColoursTasksAndDigits)
{
    EXPECT_EQ(statis::EventPrice(1, 0), 20000);
    EXPECT_EQ(statis::EventPrice(3, 1), 1000);
    EXPECT_EQ(statis::EventPrice(3, 2), 12);
    EXPECT_EQ(statis::EventPrice(4, 0), 0);
    EXPECT_EQ(statis::EventPrice(1, 3), 0);
    EXPECT_EQ(statis::EventPrice(-1, 0), 0);
    const int32_t awards[] = {0, 100905, 100906, 1120001, 1120002, 0};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(statis::AwardItem(k), awards[k]);
    EXPECT_EQ(statis::TeamNameColour(0), 0xFFFFFECFu);
    EXPECT_EQ(statis::TeamNameColour(3), 0xFF53C8FFu);
    EXPECT_EQ(statis::TeamNameColour(4), 0u);
    const char* first = nullptr;
    const char* second = nullptr;
    int withEntry = 0;
    for (int level = 0; level <= 120; ++level)
        withEntry += statis::LevelTask(level, &first, &second);
    EXPECT_EQ(withEntry, 29);
    ASSERT_TRUE(statis::LevelTask(9, &first, &second));
    EXPECT_EQ(second, nullptr); // level 9 keeps its second line
    EXPECT_FALSE(statis::LevelTask(2, &first, &second));
    EXPECT_EQ(statis::RowDigit("redbaoS3", 7), 2);
    EXPECT_EQ(statis::RowDigit("redbaoS7", 7), -1);
    EXPECT_EQ(statis::RowDigit("redbaoS0", 7), -1);
    EXPECT_EQ(statis::RowDigit("redbao", 7), -1);
    EXPECT_EQ(statis::RowDigit("GiftRose6", 8), 5);
    EXPECT_EQ(statis::LastRowDigit("GiftChocolate1"), 0);
    EXPECT_EQ(statis::LastRowDigit(""), -1);
}

TEST(StatisticTables, PlayTimeStepsAnnounceEachLevelOnce)
{
    // (quarter hours, last shown) -> text.
    const struct {
        uint32_t q, last;
        int kind;
    } cases[] = {
        {4, 0, 4},  {7, 4, -1}, {8, 4, 3},  {12, 8, 2}, {13, 12, -1}, {13, 8, 2},
        {14, 12, 1}, {15, 14, -1}, {16, 14, 1}, {20, 16, 0}, {25, 20, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayTimeReminderKind(c.q, c.last), c.kind) << c.q << " after " << c.last;
}

} // namespace statistables
