// The worm field against the runtime generator's values written out by hand (seed 1 gives 41,
// 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464, 5705, 28145, ...), and its rules
// over many seeds and all three difficulties.
#include <gtest/gtest.h>

#include "dialog/minigame/WormField.h"
#include "system/base/RuntimeRand.h"

namespace {

using namespace wormfield;

TEST(WormField, TheFirstRowFollowsTheDraws)
{
    // Easy: m = r % 5 + 3, step = r % 4 + 1. Column 6: m 4, step 4 (6 % 4 != 0); 10: m 7, step 1;
    // 11: m 7, step 1; 12: m 6, step 3 -> a worm; 15: m 5, step 1 -> a worm; 16: m 3, step 2.
    RuntimeSrand(1);
    const SField f = Place(ForDifficulty(1));
    ASSERT_EQ(f.columns, 90);
    for (int c = 0; c < 18; ++c)
        EXPECT_EQ(f.At(0, c), c == 12 || c == 15 ? 1 : 0) << c;
}

TEST(WormField, ShufflingSwapsAColumnOfAPairOnADrawAbove50)
{
    SField f;
    f.columns = 5;
    f.cells.assign(30, 0);
    for (int c = 0; c < 5; ++c)
        f.cells[size_t(c)] = 1; // row 0 full, row 3 empty
    RuntimeSrand(1);
    ShuffleHalves(f);
    // Draws + 1: 42, 68, 35, 1, 70: columns 1 and 4 swap.
    const uint8_t row0[5] = {1, 0, 1, 1, 0}, row3[5] = {0, 1, 0, 0, 1};
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(f.At(0, c), row0[c]) << c;
        EXPECT_EQ(f.At(3, c), row3[c]) << c;
    }
}

TEST(WormField, EveryFieldKeepsItsRules)
{
    for (uint8_t difficulty = 1; difficulty <= 3; ++difficulty)
        for (uint32_t seed : {1u, 2u, 77u, 1000u, 123456u, 0xFFFFFFFFu}) {
            SCOPED_TRACE(std::to_string(difficulty) + " seed " + std::to_string(seed));
            const SDifficulty& d = ForDifficulty(difficulty);
            RuntimeSrand(seed);
            SField placed = Place(d);
            const SField built = Build(d, seed);
            ASSERT_EQ(built.columns, d.columns);
            ASSERT_EQ(built.cells.size(), size_t(6 * d.columns));
            EXPECT_EQ(built.lastColumn, placed.lastColumn);
            int last = 0, worms = 0;
            for (int c = 0; c < built.columns; ++c) {
                int inColumn = 0, placedInColumn = 0;
                for (int r = 0; r < 6; ++r) {
                    inColumn += built.At(r, c);
                    placedInColumn += placed.At(r, c);
                }
                EXPECT_LE(inColumn, 1) << c;
                EXPECT_EQ(inColumn, placedInColumn) << "the shuffle keeps a column's worm " << c;
                if (c < kFirstColumn)
                    EXPECT_EQ(inColumn, 0) << c;
                if (inColumn) {
                    last = c;
                    ++worms;
                }
            }
            EXPECT_EQ(built.lastColumn, last);
            EXPECT_GT(worms, 5);
        }
    // A difficulty outside 1-3 plays easy.
    EXPECT_EQ(ForDifficulty(0).columns, 90);
    EXPECT_EQ(ForDifficulty(7).columns, 90);
    EXPECT_EQ(ForDifficulty(3).columns, 150);
}

} // namespace
