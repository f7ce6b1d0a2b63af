// The interaction motion table: twenty rows in index order, each card's rows numbered from 1,
// the index of a card and number by the card's base, and the pairs that name no row.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "state/room/InterMotionTable.h"

namespace intermotiontabletest {

using namespace intermotion;

TEST(InterMotionTable, TwentyRowsWithTheirCardsAndNumbers)
{
    // Rows 0..8 are numbered 1..3 within their card; every other row is its card's only one.
    const uint32_t cards[kRows] = {101181, 101181, 101181, 101182, 101182, 101182, 101180, 101180, 101180, 101190,
                                   101191, 101192, 101195, 101196, 101197, 100894, 100893, 101255, 101291, 101292};
    std::set<std::pair<uint32_t, int>> pairs;
    for (int i = 0; i < kRows; ++i) {
        EXPECT_EQ(kTable[i].card, cards[i]) << i;
        EXPECT_EQ(kTable[i].number, i < 9 ? i % 3 + 1 : 1) << i;
        EXPECT_TRUE(pairs.insert({kTable[i].card, kTable[i].number}).second) << i;
        EXPECT_EQ(FindRow(kTable[i].card, kTable[i].number), i);
        EXPECT_EQ(IndexOf(kTable[i].card, kTable[i].number, -7), i);
    }
    EXPECT_STREQ(kTable[0].name, "贴面舞步");
    EXPECT_STREQ(kTable[7].name, "扛起");
    EXPECT_STREQ(kTable[18].name, "就是欺负你");
    EXPECT_STREQ(kTable[19].name, "你最漂亮");
    EXPECT_EQ(kTable[7].rule, kMaleInviter);
    EXPECT_TRUE(kTable[7].role2.bySecondSex);
    EXPECT_EQ(kTable[17].role1.category, 113);
    EXPECT_EQ(kTable[17].role2.category, 112);
    EXPECT_EQ(kTable[17].partner.kind, kNotMoved);
    EXPECT_EQ(kTable[15].partner.maleOffset, -28);
    EXPECT_EQ(kTable[16].partner.femaleOffset, -40);
}

TEST(InterMotionTable, PairsOfNoRowAndCardsOfNone)
{
    struct SCase {
        uint32_t card;
        uint8_t number;
        int row;
        int index;
    };
    const SCase cases[] = {
        {101181, 0, -1, -1}, {101181, 4, -1, 3}, {101190, 2, -1, 10}, {101292, 255, -1, 273},
        {12345, 1, -1, 5},   {0, 0, -1, 5},      {101255, 1, 17, 17},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(FindRow(c.card, c.number), c.row) << c.card << "/" << int(c.number);
        // The index follows the card's base without looking at the number; a card of no row
        // keeps the current index.
        EXPECT_EQ(IndexOf(c.card, c.number, 5), c.index) << c.card << "/" << int(c.number);
    }
}

} // namespace intermotiontabletest
