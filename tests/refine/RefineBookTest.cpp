// The refine dialog's knowledge of the player's alchemy: the material list (2140) from bytes
// written by hand, the views and their order, the recipes' flags, the grid cells, the list and
// detail lines.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "dialog/refine/RefineBook.h"
#include "net/Msg.h"
#include "RefineMsgs.h"

namespace refinebooktest {

using refinetest::MaterialList;

TEST(RefineMaterials, HasMaterialsForCountsEveryNeedTimesTheMultiplier)
{
    // The slots are indexed by kind here: 0 is wheat, 2 the honey and 19 the powder, the three
    // needs of recipe 30.
    std::vector<CRefineItemSlot> owned = MakeRefineMaterials();
    CRefineTable rice(30, 1); // wheat 20, chrysanthemum honey 20, phantom powder 20
    owned[0].m_count = 20;
    owned[2].m_count = 20;
    owned[19].m_count = 20;
    rice.Evaluate(owned);
    EXPECT_TRUE(rice.m_complete);
    EXPECT_TRUE(rice.HasMaterialsFor(owned, 1));
    EXPECT_FALSE(rice.HasMaterialsFor(owned, 2));
    // 60 is the exact limit for three, 3 x 20. Taking one powder away (59) must refuse three,
    // though 59 still covers the 40 needed for two.
    owned[0].m_count = owned[2].m_count = owned[19].m_count = 60;
    EXPECT_TRUE(rice.HasMaterialsFor(owned, 3));
    owned[19].m_count = 59;
    EXPECT_FALSE(rice.HasMaterialsFor(owned, 3));
    EXPECT_TRUE(rice.HasMaterialsFor(owned, 2));
    // Recipes run from 0 to 48, so 99 names none, and the answer has to be false rather than
    // "nothing lacking".
    EXPECT_FALSE(CRefineTable(99, 1).HasMaterialsFor(owned, 1));
}

TEST(RefineBook, MaterialListFillsTheViewsSortedByGroupThenAmount)
{
    CRefineBook book;
    // Kind 255 is skipped, kind 27 is outside the list and skipped too.
    CMsg msg = MaterialList(12, {{0, 30}, {1, 5}, {3, 2}, {255, 9}, {27, 7}, {26, 4}, {20, 2}});
    // The second argument is the gender. With 1, recipe 0 gets the id 23304 checked at the end;
    // with 0 it would be 23300.
    book.ApplyMaterialList(&msg, 1);
    EXPECT_EQ(book.m_completedCount, 12);
    EXPECT_EQ(book.Owned(0), 30);
    EXPECT_EQ(book.Owned(20), 2);
    // The four views hold 7 + 7 + 8 + 5 = 27 slots, as many as the kinds 0 to 26. Kinds the
    // message doesn't name are listed too, with amount 0.
    EXPECT_EQ(book.View(CRefineBook::VIEW_INGREDIENT).size(), 7u);
    EXPECT_EQ(book.View(CRefineBook::VIEW_PART).size(), 7u);
    EXPECT_EQ(book.View(CRefineBook::VIEW_SPECIAL).size(), 8u);
    EXPECT_EQ(book.View(CRefineBook::VIEW_STONE).size(), 5u);
    std::vector<int> kinds;
    for (const CRefineItemSlot* s : book.View(CRefineBook::VIEW_INGREDIENT))
        kinds.push_back(s->m_kind);
    // Group 0 (2 holds 0, 1 holds 5, 0 holds 30), group 1 (4 holds 0, 3 holds 2), group 2.
    EXPECT_EQ(kinds, (std::vector<int>{2, 1, 0, 4, 3, 5, 6}));
    EXPECT_EQ(book.View(CRefineBook::VIEW_SPECIAL).back()->m_kind, 26); // no group: last
    // Kind 20 holds 2 and the other stones none, yet it stays first. Sorting by amount alone would
    // move it to the end.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(book.View(CRefineBook::VIEW_STONE)[i]->m_kind, 20 + i);
    EXPECT_EQ(book.m_recipes.size(), 49u);
    EXPECT_EQ(book.m_recipes[0].m_itemId, 23304u);
}

TEST(RefineBook, TruncatedListKeepsThePairsBeforeTheEnd)
{
    CRefineBook book;
    // Completed count 3, then 200 announced pairs, of which only (0, 5) is whole. Kind 1 has lost
    // its amount, so it must stay at 0, and reading has to stop at the body's end whatever the
    // count says.
    const uint8_t body[] = {3, 200, 0, 5, 1};
    CMsg msg(2140, body, sizeof(body));
    book.ApplyMaterialList(&msg, 0);
    EXPECT_EQ(book.Owned(0), 5);
    EXPECT_EQ(book.Owned(1), 0);
}

TEST(RefineBook, ProgressUsesTheSinglePrecisionFactorAndStopsAt99)
{
    // The factor lies slightly above two: 25 gives 51 where doubling gives 50, and 48 gives 97. 49
    // finished recipes reach 99, and a count beyond the recipes, such as 200, is held there.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 2}, {24, 48}, {25, 51}, {48, 97}, {49, 99}, {200, 99}};
    for (auto [count, position] : cases)
        EXPECT_EQ(CRefineBook::ProgressFor(static_cast<uint8_t>(count)), position) << count;
}

TEST(RefineBook, CellsShowPicturesOnlyForRevealedRecipes)
{
    CRefineBook book;
    // 20 each of kinds 0, 2 and 19 complete recipe 30, while the single glass (kind 7) covers only
    // a part of recipe 0.
    CMsg msg = MaterialList(0, {{0, 20}, {2, 20}, {19, 20}, {7, 1}});
    book.ApplyMaterialList(&msg, 0);
    // 30 complete: shared id, male flag, empty board.
    SRefineCellLook rice = book.CellLook(30, 0);
    EXPECT_TRUE(rice.showPicture);
    EXPECT_EQ(rice.pictureId, 101148u);
    EXPECT_EQ(rice.pictureMale, 1);
    EXPECT_FALSE(rice.upBoard);
    EXPECT_TRUE(rice.emptyBoard);
    // 0 partly owned (glass): the female id and flag, the up board.
    SRefineCellLook hair = book.CellLook(0, 0);
    EXPECT_TRUE(hair.showPicture);
    EXPECT_EQ(hair.pictureId, 23300u);
    EXPECT_EQ(hair.pictureMale, 0);
    EXPECT_TRUE(hair.upBoard);
    EXPECT_FALSE(hair.emptyBoard);
    // The gender is taken from each call and not from the list: the book was filled with 0 and
    // still answers 23304 for 1.
    EXPECT_EQ(book.CellLook(0, 1).pictureId, 23304u);
    // 48 needs only friend badges: nothing owned, question mark and empty board.
    SRefineCellLook mushroom = book.CellLook(48, 1);
    EXPECT_FALSE(mushroom.showPicture);
    EXPECT_TRUE(mushroom.emptyBoard);
    // Shared ids keep the male picture for either gender.
    for (int product : {28, 30, 31, 32, 33, 39, 40, 46, 48})
        EXPECT_GT(RefineItemId(product, 0), 100000u) << product;
}

TEST(RefineBook, UsedUpMaterialKeepsItsRecipeRevealed)
{
    CRefineBook book;
    CMsg msg = MaterialList(0, {{7, 1}});
    book.ApplyMaterialList(&msg, 1);
    // The only glass goes, so recipe 0 no longer has any material. Being revealed must outlast
    // both the deduction and the new evaluation, or the picture would turn into a question mark
    // while the player watches. A fresh list from the server starts over, as the second half
    // shows.
    book.Deduct(7, 1);
    book.EvaluateAll();
    EXPECT_TRUE(book.CellLook(0, 1).showPicture);
    CMsg again = MaterialList(0, {});
    book.ApplyMaterialList(&again, 1);
    EXPECT_FALSE(book.CellLook(0, 1).showPicture);
}

TEST(RefineBook, LinesAndTheirColours)
{
    CRefineItemSlot wheat(0);
    // Three amounts give three looks: 30, 1 and none. The empty one also sets keepShadow.
    wheat.m_count = 30;
    SRefineLine line = CRefineBook::ListLine(wheat);
    EXPECT_EQ(line.text, "小麦    X30");
    EXPECT_EQ(line.color, 0xFF7A902Du);
    EXPECT_EQ(line.shadow, 0xFFE9FAC8u);
    CRefineItemSlot milk(3);
    milk.m_count = 1;
    EXPECT_EQ(CRefineBook::ListLine(milk).color, 0xFFD54167u);
    milk.m_count = 0;
    EXPECT_EQ(CRefineBook::ListLine(milk).color, 0xFF929292u);
    EXPECT_TRUE(CRefineBook::ListLine(milk).keepShadow);

    CRefineBook book;
    // The amounts cover each state of a need of 20: 5 is partly there, 20 is enough, and the
    // powder is missing altogether.
    CMsg msg = MaterialList(0, {{0, 5}, {2, 20}});
    book.ApplyMaterialList(&msg, 1);
    const CRefineTable& rice = book.m_recipes[30];
    struct {
        // Index into the recipe's needs, which stand in the order wheat, honey, powder. The first
        // two rows use the same need, so only the flag turns its text from white to grey.
        int need;
        bool after;
        const char* text;
        uint32_t color, shadow;
    } const cases[] = {
        {0, false, "小麦5/20", 0xFFFFFFFF, 0xFF858585},  {0, true, "小麦5/20", 0xFFB8B8B8, 0xFF858585},
        {1, false, "菊花蜜20/20", 0xFFFFFEC9, 0xFF956301}, {2, false, "幻影粉末0/20", 0xFFB8B8B8, 0xFF858585},
    };
    for (const auto& c : cases) {
        SRefineLine d = book.DetailLine(rice.m_needs[c.need], c.after);
        EXPECT_EQ(d.text, c.text);
        EXPECT_EQ(d.color, c.color) << c.text;
        EXPECT_EQ(d.shadow, c.shadow) << c.text;
    }
}

} // namespace refinebooktest
