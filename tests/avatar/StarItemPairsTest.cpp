/*
 * Parses four star dress lines, matches them against a small catalogue and checks the two pair
 * lists and the lookups built on them. The dress table and the lists are shared state: the table
 * must be filled before the lists are built, and both are emptied at the end.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "avatar/DressTable.h"
#include "avatar/StarItemPairs.h"

TEST(StarItemPairs, BuiltFromTheKindMapsAndFoundByEitherId)
{
    CDressTable& stars = GetStarDressTable();
    const std::string text = "30 s_man_hand.msh\n10 s_manstar_coat.msh\n20 s_womanstar_hair.msh\n40 s_manstar_pant.msh\n";
    ParseDressFile(EDressFile::Star, text.data(), text.size(), stars);
    const std::map<int32_t, SStarCatalogItem> catalog = {
        {10, {"coat", 7, 5010}},
        {20, {std::string(80, 'n'), 8, 5020}},
        {30, {"hand", 9, 5030}},
    };
    BuildStarItemPairs([&](int32_t id, SStarCatalogItem& item) {
        auto it = catalog.find(id);
        if (it == catalog.end())
            return false;
        item = it->second;
        return true;
    });
    ASSERT_EQ(GetStarItemPairsA().size(), 2u); // 40 is not in the catalogue
    EXPECT_EQ(GetStarItemPairsA()[0].m_nItemId, 10);
    EXPECT_EQ(GetStarItemPairsA()[0].m_nKind, 1);
    EXPECT_EQ(GetStarItemPairsA()[0].m_dwValue, 7u);
    EXPECT_EQ(GetStarItemPairsA()[1].m_nKind, 5);
    ASSERT_EQ(GetStarItemPairsB().size(), 1u);
    // The 80-character name is cut to 55.
    EXPECT_EQ(std::string(GetStarItemPairsB()[0].m_szName), std::string(55, 'n'));

    EXPECT_EQ(GetStarPairOfItem(20), 5020);
    EXPECT_EQ(GetStarPairOfItem(40), 0);
    EXPECT_EQ(GetItemIdOfStarPair(5030), 30);
    // This lookup takes pair ids only, so item id 30 finds nothing, whereas the name lookup below
    // accepts either id.
    EXPECT_EQ(GetItemIdOfStarPair(30), 0);
    EXPECT_STREQ(GetStarPairName(10), "coat");
    EXPECT_STREQ(GetStarPairName(5010), "coat");
    EXPECT_STREQ(GetStarPairName(99), "");

    BuildStarItemPairs(nullptr);
    EXPECT_TRUE(GetStarItemPairsA().empty());
    stars.Clear();
}
