// The match room's seat rules without a screen: the title tables and their colours, the level
// line, onlooker places and idles, status icons, the dress slot of a category, 3024's dress
// list on a record (the hand costume against flag 1 in both orders, the slot copy given back),
// and the labels' drawing order.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "data/player/PlayerInfo.h"
#include "data/room/MatchTitleTables.h"
#include "state/matchroom/MatchSeatRules.h"
#include "ui/IconTableLookup.h"

namespace matchseatrules_test {

using namespace matchseats;

TEST(MatchTitles, RowsCountTheirTexts)
{
    size_t n = 0;
    const SMatchTitleRow* rows = MatchTitleRows(&n);
    ASSERT_EQ(n, 8u);
    const size_t counts[8] = {12, 7, 14, 13, 12, 15, 4, 4};
    for (size_t i = 0; i < n; ++i) {
        EXPECT_EQ(rows[i].count, counts[i]) << "row " << i;
        EXPECT_STREQ(rows[i].names[0], "不显示") << "row " << i;
    }
    // The love row has no "情圣"; the MVP row keeps its two blanks.
    EXPECT_STREQ(rows[3].names[12], "死了都要爱");
    EXPECT_STREQ(rows[7].names[1], "人见人爱  ");
}

struct STitleCase {
    uint8_t title;
    const char* text; // null: empty
    uint32_t colour, outline;
};
class MatchTitleCases : public ::testing::TestWithParam<STitleCase> {};

TEST_P(MatchTitleCases, TextAndColours)
{
    const STitleCase& c = GetParam();
    const SMatchTitle t = MatchTitleOf(c.title);
    if (!c.text) {
        EXPECT_EQ(t.text, nullptr) << int(c.title);
        return;
    }
    ASSERT_NE(t.text, nullptr) << int(c.title);
    EXPECT_STREQ(t.text, c.text);
    EXPECT_EQ(t.textColour, c.colour);
    EXPECT_EQ(t.outlineColour, c.outline);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, MatchTitleCases,
    ::testing::Values(STitleCase{0, nullptr, 0, 0}, STitleCase{255, nullptr, 0, 0},
                      STitleCase{20, "不显示", 0xffffc871u, 0xff000000u}, STitleCase{120, "不显示", 0xffff7487u, 0xff6d001au},
                      STitleCase{11, "真*鬼舞圣人", 0xff9cf558u, 0xff000000u},
                      STitleCase{12, nullptr, 0, 0}, // past its row's texts
                      STitleCase{72, "死了都要爱", 0xffff88f5u, 0xff000000u}, STitleCase{73, nullptr, 0, 0},
                      STitleCase{90, nullptr, 0, 0}, // in no row
                      STitleCase{111, "国际巨星", 0xff98baffu, 0xff001e8cu},
                      STitleCase{143, "财神降临", 0xffff7487u, 0xff6d001au},
                      STitleCase{161, "人见人爱  ", 0xffff7487u, 0xff6d001au}));

// 180 and above go to the title icon table: 185 is entry 5 of the first icon row.
TEST(MatchTitles, FromOneHundredEightyThroughTheIconTable)
{
    STitleHolder holder;
    holder.titleByte = 185;
    const STitleHolder* h = &holder;
    const int32_t table = CIconTableLookup::kAnyTable;
    const STitleEntry* entry = CIconTableLookup(h, table).GetEntry();
    const SMatchTitle t = MatchTitleOf(185);
    if (!entry) {
        EXPECT_EQ(t.text, nullptr);
        return;
    }
    ASSERT_NE(t.text, nullptr);
    EXPECT_STREQ(t.text, entry->name);
    EXPECT_EQ(t.textColour, 0xffff7487u);
    EXPECT_EQ(t.outlineColour, 0xff6d001au);
    // 180 is the lookup's too, not the MVP row's.
    holder.titleByte = 180;
    const STitleEntry* first = CIconTableLookup(h, table).GetEntry();
    EXPECT_EQ(MatchTitleOf(180).text, first ? first->name : nullptr);
}

TEST(MatchSeatRules, LevelText)
{
    EXPECT_EQ(LevelText(196), "LV: S1");
    EXPECT_EQ(LevelText(0xFFFF), "???");
    EXPECT_EQ(LevelText(195), "LV: 195");
    EXPECT_EQ(LevelText(1), "LV: 1");
}

TEST(MatchSeatRules, OnlookerPlacesIdlesAndIcons)
{
    const plat::math::Vector3 p8 = OnlookerPlace(8);
    EXPECT_FLOAT_EQ(p8.x, -70);
    EXPECT_FLOAT_EQ(p8.z, 202);
    EXPECT_FLOAT_EQ(OnlookerPlace(10).x, 0.5f);
    EXPECT_FLOAT_EQ(OnlookerPlace(2).x, 0);
    EXPECT_FLOAT_EQ(OnlookerPlace(16).z, 0);
    const uint8_t presets[] = {0, 1, 2, 3, 4, 254, 255};
    const uint32_t playing[] = {0, 17, 17, 0, 17, 0, 0};
    const uint32_t onlooker[] = {3, 17, 17, 3, 17, 3, 3};
    for (size_t i = 0; i < sizeof presets; ++i) {
        EXPECT_EQ(IdleCategory(presets[i], false), playing[i]) << int(presets[i]);
        EXPECT_EQ(IdleCategory(presets[i], true), onlooker[i]) << int(presets[i]);
    }
    const SStatusIcon icons[4] = {StatusIconOf(1), StatusIconOf(2), StatusIconOf(3), StatusIconOf(4)};
    const int want[4][2] = {{1, 1}, {2, 0}, {3, 3}, {4, 2}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(icons[k].icon, want[k][0]);
        EXPECT_EQ(icons[k].frame, size_t(want[k][1]));
    }
    EXPECT_EQ(StatusIconOf(5).icon, 0);
}

TEST(MatchSeatRules, DressSlotOfACategory)
{
    const std::pair<int32_t, int> cases[] = {{12, 12}, {51, 1}, {151, 1}, {57, 7}, {157, 7}, {50, 2}, {150, 2},
                                             {58, 11}, {102, 2}, {0, 0},  {20, 20}, {21, -1}, {-1, -1}, {65, -1}};
    for (const auto& [category, slot] : cases)
        EXPECT_EQ(DressSlotOf(category), slot) << category;
}

// Categories of the fixture's items; anything else has no dress entry.
int32_t CategoryOf(int32_t item)
{
    static const std::map<int32_t, int32_t> categories = {
        {16569, 4}, {8448, 2}, {17379, 8}, {30001, 12}, {30002, 51}, {30003, 151}, {30004, 57}, {30005, 157}};
    const auto it = categories.find(item);
    return it == categories.end() ? -1 : it->second;
}

CPlayerInfo Record()
{
    CPlayerInfo r;
    r.m_gender = 1;
    for (int32_t& part : r.m_baseParts)
        part = kNoItem;
    for (int32_t& worn : r.m_wornItems)
        worn = kNoItem;
    std::memset(r.m_itemFlags, 0, sizeof r.m_itemFlags);
    return r;
}

TEST(MatchSeatRules, HandCostumeKeepsFlagOneClearInEitherOrder)
{
    // 16569 is the hand costume (flag 8), 8448 an item of flag 1.
    ASSERT_TRUE(IsItemOfFlag(7, 16569));
    ASSERT_TRUE(IsItemOfFlag(0, 8448));
    for (const std::vector<int32_t>& list : {std::vector<int32_t>{16569, 8448}, std::vector<int32_t>{8448, 16569}}) {
        CPlayerInfo r = Record();
        ApplyDressList(r, list, &CategoryOf);
        EXPECT_EQ(r.m_itemFlags[0], 0) << list[0];
        EXPECT_EQ(r.m_itemFlags[7], 1) << list[0];
        EXPECT_EQ(r.m_wornItems[4], 16569);
        EXPECT_EQ(r.m_wornItems[2], 8448);
    }
    // A flag-1 item alone keeps its flag; flags of the cleared set go, others stay.
    CPlayerInfo r = Record();
    r.m_itemFlags[3] = 1;  // flag 4, cleared
    r.m_itemFlags[10] = 1; // flag 11, kept
    ApplyDressList(r, {8448}, &CategoryOf);
    EXPECT_EQ(r.m_itemFlags[0], 1);
    EXPECT_EQ(r.m_itemFlags[3], 0);
    EXPECT_EQ(r.m_itemFlags[10], 1);
}

TEST(MatchSeatRules, MountAfterHandCostumeGivesTheSlotItsCopy)
{
    CPlayerInfo r = Record();
    r.m_baseParts[4] = 900005;
    ApplyDressList(r, {16569, 17379}, &CategoryOf);
    EXPECT_EQ(r.m_wornItems[4], 900005);
    EXPECT_EQ(r.m_itemFlags[7], 0) << "flag 8 cleared";
    EXPECT_EQ(r.m_itemFlags[9], 1) << "flag 10 set";
    EXPECT_EQ(r.m_wornItems[8], 17379);
}

TEST(MatchSeatRules, CategorySlotsAndDefaults)
{
    CPlayerInfo r = Record();
    ApplyDressList(r, {30001, 30002, 30004, 99999}, &CategoryOf);
    EXPECT_EQ(r.m_wornItems[12], 30001);
    EXPECT_EQ(r.m_wornItems[1], 30002);
    EXPECT_EQ(r.m_wornItems[7], 30004);
    // 99999 has no dress entry and sets no slot; the empty body slots take the defaults.
    EXPECT_EQ(r.m_wornItems[0], 900001);
    EXPECT_EQ(r.m_wornItems[3], 900004);
    EXPECT_EQ(r.m_wornItems[9], kNoItem);
    CPlayerInfo w = Record();
    w.m_gender = 0;
    ApplyDressList(w, {30003, 30005}, &CategoryOf);
    EXPECT_EQ(w.m_wornItems[1], 30003);
    EXPECT_EQ(w.m_wornItems[7], 30005);
    EXPECT_EQ(w.m_wornItems[0], 900007);
}

TEST(MatchSeatRules, DrawOrderEmptySeatsFirstThenFarthest)
{
    int order[kSeats];
    bool has[kSeats] = {};
    float depth[kSeats] = {};
    for (int i = 0; i < kSeats; ++i)
        order[i] = i;
    has[0] = has[3] = has[5] = has[9] = true;
    depth[0] = 100;
    depth[3] = 300;
    depth[5] = 200;
    depth[9] = 200; // equal to seat 5: keeps its place after it
    SortDrawOrder(order, has, depth);
    const int tail[4] = {3, 5, 9, 0};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(order[12 + k], tail[k]) << k;
    for (int k = 0; k < 12; ++k)
        EXPECT_FALSE(has[order[k]]) << k;
    // From last frame's order: equal depths keep it.
    int again[kSeats];
    std::memcpy(again, order, sizeof order);
    std::swap(again[13], again[14]); // 9 before 5
    SortDrawOrder(again, has, depth);
    EXPECT_EQ(again[13], 9);
    EXPECT_EQ(again[14], 5);
}

} // namespace matchseatrules_test
