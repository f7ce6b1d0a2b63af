// The item bag's constant tables: counts, the entries the bag's handlers compare with, the shared
// title lists and the kind table.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "dialog/itembag/ItemBagTexts.h"

namespace item_bag_texts_test {

TEST(ItemBagTexts, CategoryNamesInPanelOrder)
{
    struct Case {
        size_t index;
        const char* name;
    };
    // Samples from the start, middle and end of the table; index 37 is the last of the 38 names,
    // so a name added or lost in between shifts a later sample.
    const Case cases[] = {{0, "喇叭"}, {1, "雷达"}, {7, "特效"}, {18, "称号卡"}, {24, "同居房间改名卡"}, {37, "背景卡"}};
    for (const Case& c : cases)
        EXPECT_STREQ(kEquipCategoryNames[c.index], c.name) << c.index;
    EXPECT_EQ(std::size(kEquipCategoryNames), 38u);
}

TEST(ItemBagTexts, EveryCardHasMatchingTitleAndConditionCounts)
{
    struct Case {
        uint32_t card;
        size_t count;
    };
    const Case cases[] = {{100935, 12}, {100936, 7}, {100937, 14}, {100938, 14},
                          {100942, 12}, {100943, 15}, {100958, 4},  {100959, 4}};
    for (const Case& c : cases) {
        const STitleCard* card = FindTitleCard(c.card);
        // Stops here on a missing card, since the checks below read through the pointer.
        ASSERT_NE(card, nullptr) << c.card;
        EXPECT_EQ(card->count, c.count) << c.card;
        EXPECT_EQ(card->titles->count, c.count) << c.card;
        // Titles and conditions run in parallel: entry 0 is the choice of showing no title, and
        // its condition is "none".
        EXPECT_STREQ(card->titles->names[0], "不显示");
        EXPECT_STREQ(card->conditions[0], "无");
    }
    // This id lies in the gap between 100938 and 100942, so the lookup has to match exactly.
    EXPECT_EQ(FindTitleCard(100939), nullptr);
}

TEST(ItemBagTexts, TitleListsAreTheRoomsOwn)
{
    // Compares pointers, not texts: a copy with the same words would fail. Cards 100958 and 100959
    // take lists 7 and 6, against the order of their ids.
    EXPECT_EQ(kLevelTitles.names, kTitleNames[0].names);
    EXPECT_EQ(FindTitleCard(100958)->titles, &kTitleNames[7]);
    EXPECT_EQ(FindTitleCard(100959)->titles, &kTitleNames[6]);
    EXPECT_STREQ(kMvpLoverTitles.names[1], "人见人爱 "); // the blank stays
    EXPECT_STREQ(kFestivalTitles.names[3], "财神降临");
    // Index 11 is the last of the twelve level conditions, as 14 below is the last of fifteen.
    EXPECT_STREQ(kLevelConditions[11], "人物等级达到180级");
    EXPECT_STREQ(kFlowerConditions[3], "获得1314个巧克力/玫瑰即可开启");
    EXPECT_STREQ(kRedPacketConditions[1], "赠送200个红包即可开启");
    EXPECT_STREQ(kFameConditions[14], "知名度达到80级");
    EXPECT_STREQ(kCharmConditions[1], "默认");
}

TEST(ItemBagTexts, KindTableHasEachIdOnceWithAValidCategory)
{
    std::set<uint32_t> ids;
    std::set<int32_t> categories;
    for (const SItemKindEntry& e : kItemKindEntries) {
        // insert gives false in second when the id is already in the set, which catches a
        // duplicate.
        EXPECT_TRUE(ids.insert(e.itemId).second) << e.itemId;
        EXPECT_GE(e.category, 0);
        EXPECT_LT(e.category, 38);
        categories.insert(e.category);
    }
    EXPECT_EQ(ids.size(), 118u);
    EXPECT_EQ(categories.size(), 23u); // 15 categories have no ids
    struct Case {
        uint32_t id;
        int32_t category;
    };
    const Case cases[] = {{100140, 0}, {100141, 1}, {100041, 3}, {101221, 9}, {202008, 12}, {100998, 20}, {101030, 23}};
    for (const Case& c : cases) {
        // Without this flag an id that is absent from the table would pass unchecked.
        bool found = false;
        for (const SItemKindEntry& e : kItemKindEntries)
            if (e.itemId == c.id) {
                found = true;
                EXPECT_EQ(e.category, c.category) << c.id;
            }
        EXPECT_TRUE(found) << c.id;
    }
}

} // namespace item_bag_texts_test
