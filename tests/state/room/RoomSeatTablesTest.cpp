// The seat dancers' tables: onlooker places and turns, the idle categories of the three paths,
// the large wings, the action effects, the team colours, the actors' scene numbers; the title
// rule; the head-effort table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/player/PlayerInfo.h"
#include "data/room/HeadEffortTable.h"
#include "state/room/RoomSeatTables.h"
#include "state/room/RoomTitleRule.h"

namespace roomseattablestest {

using namespace roomseats;

// Checks one seat against one table. The height must be 0 in each case, so callers give only x and
// z, and the table and seat go into the message because many rows share these lines.
void ExpectPlace(EOnlookerTable table, int seat, float x, float z)
{
    const plat::math::Vector3 p = OnlookerPlace(table, seat);
    EXPECT_FLOAT_EQ(p.x, x) << table << "/" << seat;
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    EXPECT_FLOAT_EQ(p.z, z) << table << "/" << seat;
}

TEST(RoomSeatTables, OnlookerPlacesOfTheKnownSeats)
{
    // Seats 6 and 10 are also the ends of the line used for seat 8 below: halfway between them is
    // (-132.5, -16), so a change to either place moves that expectation too.
    ExpectPlace(kPresetPlaces, 6, -123, 2);
    ExpectPlace(kPresetPlaces, 10, -142, -34);
    ExpectPlace(kPresetPlaces, 15, 144, -111);
    ExpectPlace(kStyle12to13Places, 10, 0.5f, 356);
    ExpectPlace(kHouse2Places, 6, 130, 180);
    ExpectPlace(kStyle1MalePlaces, 15, 165, -124);
    ExpectPlace(kOtherFemalePlaces, 10, -151, -41);
    // Every seat of the other tables; the women's and the men's places differ at seats 7, 10
    // and 11 of the other styles.
    ExpectPlace(kOtherFemalePlaces, 7, 3, 13);
    ExpectPlace(kOtherMalePlaces, 7, 3, 12);
    ExpectPlace(kOtherFemalePlaces, 11, -178, -71);
    ExpectPlace(kStyle1MalePlaces, 14, 124, -158);
    ExpectPlace(kOtherMalePlaces, 14, 98, -99);
    ExpectPlace(kStyle9to11Places, 13, -165, -168);
    ExpectPlace(kHouse3Places, 9, -66, 166);
    ExpectPlace(kHouse1Places, 12, 7, 161);
    // The preset table's seats between lie on the line between their known neighbours; a
    // playing seat has no place.
    ExpectPlace(kPresetPlaces, 8, (-123 + -142) / 2.0f, (2 + -34) / 2.0f);
    // Seats 3 and 16 lie on either side of the onlooker seats tested here; both give the zero
    // vector instead of failing.
    ExpectPlace(kPresetPlaces, 3, 0, 0);
    ExpectPlace(kPresetPlaces, 16, 0, 0);
}

TEST(RoomSeatTables, OnlookerTableByRoom)
{
    struct SCase {
        bool house;
        uint8_t kind, style, sex;
        EOnlookerTable table;
    };
    // The rows fix the order of the tests. Kind 2 picks the house table only when the house flag
    // is set: with the flag clear and style 9, the style decides. A house of kind 7 also falls
    // back to its style. Sex splits style 1 and the remaining styles, where even 200 finds a
    // table.
    const SCase cases[] = {
        {true, 2, 0, 1, kHouse2Places},         {true, 7, 12, 1, kStyle12to13Places}, {false, 2, 9, 0, kStyle9to11Places},
        {false, 0, 13, 0, kStyle12to13Places},  {false, 0, 1, 1, kStyle1MalePlaces},  {false, 0, 1, 0, kStyle1FemalePlaces},
        {false, 0, 0, 1, kOtherMalePlaces},     {false, 0, 200, 0, kOtherFemalePlaces},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(OnlookerTableOf(c.house, c.kind, c.style, c.sex), c.table) << int(c.style);
}

TEST(RoomSeatTables, OnlookerTurns)
{
    float angle = 0;
    EXPECT_TRUE(OnlookerTurn(6, false, &angle));
    // The turns are radians: -0.680678 is -39 degrees, 1.902409 is 109 and 0.872665 is 50.
    EXPECT_FLOAT_EQ(angle, -0.680678f);
    EXPECT_TRUE(OnlookerTurn(15, false, &angle));
    EXPECT_FLOAT_EQ(angle, 1.902409f);
    // Seat 10 has a turn only when the flag is true. The flag alone is not enough, as seat 9 shows
    // below.
    EXPECT_FALSE(OnlookerTurn(10, false, &angle));
    EXPECT_TRUE(OnlookerTurn(10, true, &angle));
    EXPECT_FLOAT_EQ(angle, 0.872665f);
    EXPECT_FALSE(OnlookerTurn(9, true, &angle));
}

TEST(RoomSeatTables, PresetIdleCategories)
{
    EXPECT_EQ(PresetIdleCategory(0, 1), 17);
    // 0 is a real category, so callers must test for -1 to learn that there is none. Both
    // arguments are bounded: 4 is accepted as the first, 5 is not.
    EXPECT_EQ(PresetIdleCategory(0, 0), 0);
    EXPECT_EQ(PresetIdleCategory(1, 3), 3);
    EXPECT_EQ(PresetIdleCategory(4, 2), 83);
    EXPECT_EQ(PresetIdleCategory(0, 5), -1) << "past the five presets";
    EXPECT_EQ(PresetIdleCategory(5, 0), -1);
}

// One flag set (or two) -> the category each path's order gives.
TEST(RoomSeatTables, IdleCategoriesByPath)
{
    struct SCase {
        std::vector<int> flags;
        uint32_t seat, pet, redress;
    };
    // The position in a path's order decides, not the flag number: 3 with 2 gives 105, while 2
    // alone gives 107. With 0, 7 and 29 set, the seats skip flag 0 because of 7 and reach 29 for
    // 54, while the other two paths stop at flag 0 with 45.
    const SCase cases[] = {
        {{}, 0, 0, 0},
        {{0}, 45, 45, 45},
        {{0, 7}, 0, 45, 45},       // the seats' flag 0 counts only while flag 7 is clear
        {{0, 7, 29}, 54, 45, 45},
        {{8}, 48, 46, 48},         // the pet's flag 8 goes with 9
        {{8, 11}, 50, 46, 48},     // the re-dress tests 8 before 11
        {{22}, 125, 125, 0},       // the re-dress has no row for 22
        {{3, 2}, 105, 105, 105},
        {{2}, 107, 107, 107},
        {{17, 18}, 134, 134, 132}, // the re-dress tests 18 before 17
    };
    for (const SCase& c : cases) {
        // Cleared anew for each case, so no flag leaks into the next one. The highest usable flag
        // is 29; a larger number in a case would write past the array.
        uint8_t flags[30] = {};
        for (int f : c.flags)
            flags[f] = 1;
        EXPECT_EQ(IdleCategoryOf(kSeatIdleOrder, flags), c.seat) << c.flags.size();
        EXPECT_EQ(IdleCategoryOf(kPetIdleOrder, flags), c.pet);
        EXPECT_EQ(IdleCategoryOf(kRedressIdleOrder, flags), c.redress);
    }
    EXPECT_EQ(IdleOrderLength(kSeatIdleOrder) + 1, 26u) << "25 flag rows and the row of none";
    EXPECT_EQ(IdleOrderLength(kRedressIdleOrder), 17u);
}

TEST(RoomSeatTables, LargeWingsActionEffectsTeamsAndScenes)
{
    EXPECT_TRUE(IsLargeWings(21141));
    EXPECT_TRUE(IsLargeWings(910101));
    EXPECT_FALSE(IsLargeWings(21140));
    CPlayerInfo p;
    // No slot may match an effect row here, so that the level alone decides the first results: 10
    // gives none, 196 gives 16.
    for (int32_t& id : p.m_wornItems)
        id = 0x7FFFFFFF;
    p.m_level = 10;
    EXPECT_EQ(ActionEffectOf(p), -1);
    p.m_level = 196;
    EXPECT_EQ(ActionEffectOf(p), 16);
    p.m_level = 0xFFFF;
    EXPECT_EQ(ActionEffectOf(p), -1) << "an unknown level is no high level";
    // The level stays at 0xFFFF from here on and gives nothing itself, so the effects below come
    // from the items alone.
    p.m_room.extraItem = 101258;
    EXPECT_EQ(ActionEffectOf(p), 25);
    p.m_wornItems[16] = 26401;
    EXPECT_EQ(ActionEffectOf(p), 25) << "the extra item's row comes before the later rings";
    // The checks build on the same player: this item in slot 16 outranks the extra item, and 21044
    // in slot 4 then outranks both.
    p.m_wornItems[16] = 24895;
    EXPECT_EQ(ActionEffectOf(p), 20);
    p.m_wornItems[4] = 21044;
    EXPECT_EQ(ActionEffectOf(p), 13);
    EXPECT_TRUE(KeepsActionEffect(p));
    // Clearing slot 4 leaves 24895, which still has an effect (20) but is not kept: having an
    // effect and keeping it are separate rules.
    p.m_wornItems[4] = 0x7FFFFFFF;
    EXPECT_FALSE(KeepsActionEffect(p)) << "24895 is not kept by preset 254";
    EXPECT_EQ(TeamColour(1), 0xFFFFA500u);
    EXPECT_EQ(TeamColour(9), 0xFFFFFECFu);
    // This call and the next differ only in the flag, which alone turns 40 into 46.
    EXPECT_EQ(ActorSceneOf(true, 2, 9), 40);
    EXPECT_EQ(ActorSceneOf(false, 2, 9), 46);
    EXPECT_EQ(ActorSceneOf(false, 0, 101), 255);
    EXPECT_EQ(ActorSceneOf(false, 0, 77), 52);
}

TEST(RoomTitleRule, TextsAndColours)
{
    struct SCase {
        uint8_t title;
        const char* text;
        uint32_t colour, outline;
    };
    const SCase cases[] = {
        {0, "", 0, 0},
        {255, "", 0, 0},
        {90, "", 0, 0},
        {15, "", 0, 0}, // past the level titles (logged)
        {1, "新新人类", 0xFF9CF558u, 0xFF000000u},
        {20, "不显示", 0xFFFFC871u, 0xFF000000u},
        {101, "入门舞者", 0xFF98BAFFu, 0xFF001E8Cu},
        {120, "不显示", 0xFFFF7487u, 0xFF6D001Au}, // table 6, not entry 20 of table 5
        {163, "MVP情人", 0xFFFF7487u, 0xFF6D001Au},
    };
    for (const SCase& c : cases) {
        const SRoomTitle t = RoomTitleOf(c.title);
        EXPECT_EQ(t.text, c.text) << int(c.title);
        // A colour of 0 in a row means the title is uncoloured. This works because the real
        // colours all have a non-zero top byte.
        EXPECT_EQ(t.coloured, c.colour != 0) << int(c.title);
        if (t.coloured) {
            EXPECT_EQ(t.textColour, c.colour) << int(c.title);
            EXPECT_EQ(t.outlineColour, c.outline) << int(c.title);
        }
    }
}

TEST(HeadEffortTable, DefaultsLaterLinesAndLookUpsThatAddNothing)
{
    CHeadEffortTable table;
    // The second number is the key and the third the picture. The later line for 7 replaces the
    // whole entry instead of merging: its fourth and fifth values fall back to -1 and 1, not to
    // the 2 and 3 of the first line. Both line endings are mixed in on purpose.
    const std::string text = "1 7 501 2 3\r\n"
                             "9 8\n"
                             "\n"
                             "4 7 502\n"
                             "x y\n";
    table.Parse(text.data(), text.size());
    const SHeadEffortEntry* seven = table.Find(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->pictureItem, 502) << "the later line wins";
    EXPECT_EQ(seven->first, 4);
    EXPECT_EQ(seven->fourth, -1) << "the line ended early";
    EXPECT_EQ(seven->fifth, 1);
    const SHeadEffortEntry* eight = table.Find(8);
    ASSERT_NE(eight, nullptr);
    EXPECT_EQ(eight->pictureItem, -1);
    // A line without numbers is badge 0 with the defaults.
    ASSERT_NE(table.Find(0), nullptr);
    // The three entries are 7, 8 and 0; the repeated 7 and the blank line add no further one.
    EXPECT_EQ(table.GetSize(), 3u);
    EXPECT_EQ(table.Find(12345), nullptr);
    EXPECT_EQ(table.GetSize(), 3u) << "a look-up adds nothing";
}

} // namespace roomseattablestest
