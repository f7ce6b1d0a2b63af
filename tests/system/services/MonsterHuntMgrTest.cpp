// The hunting service beyond its balls: hunter titles and the band of the own points, the
// taming and catalogue requests against bytes written out by hand, the monster pets' motion
// names and look, the catalogue's start-up binding of the room session's hunt link, and the
// panel's and results dialog's entries it fills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MonsterHuntTestSupport.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/pet/MonsterCatalogueLinks.h"
#include "dialog/results/StatisticOwner.h"
#include "system/services/MonsterHuntLinks.h"
#include "system/services/MonsterHuntMgr.h"

namespace monsterhuntmgrtest {

using monsterhunttest::CHuntServices;
using monsterhunttest::SSentMsg;

// The own-title and own-range calls take no points argument; they read them from the player
// registered here as the own one. That player must therefore exist before such a call.
class MonsterHuntMgrTitles : public ::testing::Test {
protected:
    MonsterHuntMgrTitles()
    {
        CPlayerInfo me;
        std::snprintf(me.m_name, sizeof me.m_name, "me");
        m_players.AddOrUpdatePlayer(me, true, true);
    }
    // Writes into the stored record, so one registration serves every row of the table.
    void SetOwnPoints(int32_t points) { m_players.GetOwnInfo()->m_hunterPoints = points; }

    CPlayerInfoMgr m_players;
    CMonsterHuntMgr m_hunt;
};

TEST_F(MonsterHuntMgrTitles, TitlesAndBandsByPoints)
{
    // The rows sit on both sides of the band limits: the lower limit belongs to the band and the
    // upper one to the next, so 239 is still in 0 to 240 while 240 opens 240 to 960. Negative
    // points fall into the lowest band.
    struct SRow {
        int32_t points;
        const char* title;
        int32_t low, high; // -7: untouched
    } rows[] = {
        {-5, "", 0, 240},
        {0, "", 0, 240},
        {239, "", 0, 240},
        {240, "见习火枪手", 240, 960},
        {959, "见习火枪手", 240, 960},
        {960, "初级狩猎者", 960, 3600},
        {3600, "雇佣猎头", 3600, 11400},
        {11399, "雇佣猎头", 3600, 11400},
        {11400, "职业赏金猎人", 11400, 32400},
        {32399, "职业赏金猎人", 11400, 32400},
        {32400, "王牌赏金猎人", -7, -7},
        {INT32_MAX, "王牌赏金猎人", -7, -7},
    };
    for (const SRow& row : rows) {
        // The old text shows that an empty title really overwrites the string.
        std::string title = "old";
        EXPECT_EQ(*m_hunt.GetHunterTitle(&title, &row.points), row.title) << row.points;
        SetOwnPoints(row.points);
        EXPECT_EQ(*m_hunt.GetOwnHunterTitle(&title), row.title) << row.points;
        // Starting from "x" proves that the empty title writes its terminator.
        char buf[32] = "x";
        EXPECT_STREQ(m_hunt.CopyOwnHunterTitle(buf, sizeof buf), row.title);
        int32_t low = -7, high = -7;
        // The highest title has no next limit, so for it the call leaves both arguments as they
        // were, here at -7.
        m_hunt.GetOwnRankRange(&low, &high);
        EXPECT_EQ(low, row.low) << row.points;
        EXPECT_EQ(high, row.high) << row.points;
    }
    // A null buffer is returned as null, with nothing copied.
    EXPECT_EQ(m_hunt.CopyOwnHunterTitle(nullptr, 8), nullptr);
    std::string s;
    EXPECT_EQ(*CMonsterHuntMgr::MakeString(&s, "abc"), "abc");
    // Null text yields an empty string and replaces the "abc" left by the call before.
    EXPECT_EQ(*CMonsterHuntMgr::MakeString(&s, nullptr), "");
}

TEST(MonsterHuntMgr, RequestsAgainstBytes)
{
    // Has to come before any request: its constructor installs the recording client that the
    // requests end up in.
    CHuntServices services;
    CMonsterHuntMgr hunt;
    const uint8_t index = 5;
    hunt.SendTame(&index);
    const std::string name = "Bo";
    // The name follows the index byte as a 16-bit length, low byte first, and then its characters
    // without a terminator: 02 00 'B' 'o'.
    hunt.SendTameWithName(&index, &name);
    hunt.RequestCatalog();
    const std::vector<SSentMsg> expected = {
        {12307, {0x05}, 1},
        {12307, {0x05, 0x02, 0x00, 'B', 'o'}, 1},
        {12309, {}, 1},
    };
    // Sent also empties the record, so one call has to take everything to be compared.
    EXPECT_EQ(services.Sent(), expected);
}

TEST(MonsterHuntMgr, MotionNamesAndLook)
{
    // A name is the species, an underscore and the motion's file name; a kind without one stops
    // after the underscore. 284 and -228 are 28 + 256 and 28 - 256: cut to one byte both would
    // pass for the dance motion, so the full value has to be compared.
    struct SRow {
        int32_t kind, species;
        const char* name;
    } rows[] = {
        {28, 1000150, "1000150_dance.mot"}, {1, 1000150, "1000150_"},     {0, 1000145, "1000145_wait.mot"},
        {25, 1000167, "1000167_beatk.mot"}, {284, 1000150, "1000150_"},   {-228, 1000150, "1000150_"},
    };
    for (const SRow& row : rows) {
        std::string out;
        EXPECT_EQ(*CMonsterHuntMgr::GetMotionFileName(&out, &row.kind, &row.species), row.name) << row.kind;
    }
    CPetInfo pet;
    pet.m_kind = 1000150;
    // A dress item set beforehand shows that the look clears slot 0 and does not just fill slot 1,
    // which gets 1000150 + 50891 = 1051041.
    pet.m_dress2[0] = 5;
    CMonsterHuntMgr::ApplyMonsterLook(&pet);
    EXPECT_EQ(pet.m_dress2[0], kNoItem);
    EXPECT_EQ(pet.m_dress2[1], 1000150 + 50891);
    CMonsterHuntMgr::ApplyMonsterLook(nullptr);
}

TEST(MonsterHuntMgr, TheCatalogueBindsTheRoomsHuntLink)
{
    // The room is declared outside the inner block so that it outlives the manager and its link
    // can be checked afterwards.
    CRoomSession room;
    {
        CMonsterHuntMgr hunt;
        hunt.BuildCatalog();
        EXPECT_EQ(room.huntLink.GetSource(), &hunt.GetCatalog());
        // 4011's hunt values: monster 3 with a life of 250.
        room.huntLink.Select(3, 250);
        ASSERT_NE(room.huntLink.GetMonster(), nullptr);
        EXPECT_EQ(room.huntLink.GetMonster()->m_kind, 1000147);
        EXPECT_EQ(room.huntLink.GetMonster()->m_stage, 1);
        EXPECT_EQ(room.huntLink.GetMonsterLife(), 250);
        // GetCount answers the species here, not a quantity, and GetMax the full life.
        EXPECT_EQ(room.huntLink.GetCount(), 1000147);
        EXPECT_EQ(room.huntLink.GetMax(), 250);
        room.huntLink.Decrease(100);
        EXPECT_EQ(room.huntLink.GetCurrent(), 150);
        // 300 is above the maximum of 250, so the gauge ignores it and stays at 250 - 100 = 150.
        room.huntLink.SetCurrent(300);
        EXPECT_EQ(room.huntLink.GetCurrent(), 150);
        // An unknown monster changes nothing; a life of 0 makes no gauge and leaves no monster.
        room.huntLink.Select(24, 90);
        room.huntLink.Select(-1, 90);
        room.huntLink.Select(70000, 90);
        EXPECT_EQ(room.huntLink.GetMonsterLife(), 250);
        room.huntLink.Select(6, 0);
        EXPECT_EQ(room.huntLink.GetHeld(), nullptr);
        EXPECT_EQ(room.huntLink.GetMonster(), nullptr);
        // Without a gauge the current value reads -1, which keeps it apart from a gauge at 0.
        EXPECT_EQ(room.huntLink.GetCurrent(), -1);
        // The species is still taken over from monster 6, although no monster and no gauge are
        // held.
        EXPECT_EQ(room.huntLink.GetCount(), 1000150);
        // No seated player: nothing changes.
        room.huntLink.SelectForRoom(room, 3);
        EXPECT_EQ(room.huntLink.GetHeld(), nullptr);
    }
    // The service is gone: the link no longer names its catalogue.
    EXPECT_EQ(room.huntLink.GetSource(), nullptr);
}

TEST(MonsterHuntMgr, PanelAndResultsEntries)
{
    CHuntServices services;
    CPlayerInfoMgr players;
    CPlayerInfo me;
    std::snprintf(me.m_name, sizeof me.m_name, "me");
    // 1000 points lie in the band 960 to 3600, so the next title needs 3600; the results dialog's
    // entry is checked against this below.
    me.m_hunterPoints = 1000;
    players.AddOrUpdatePlayer(me, true, true);
    CMonsterHuntMgr hunt;
    hunt.BuildCatalog();
    // Fills the entries of both the catalogue panel and the results dialog. They are reached
    // through global accessors, so the test has to unlink them at its end or they would stay set
    // for later tests.
    LinkMonsterCatalogue(true);
    SMonsterCatalogueLinks& panel = MonsterCatalogueLinks();
    ASSERT_TRUE(panel.entries && panel.size && panel.nextTarget && panel.titleName && panel.requestList && panel.tame);
    EXPECT_EQ(panel.size(), 23);
    // Carries 22 degrees for 23 monsters: -1 for monster 1, 0 for monsters 2 to 21 and 120 for
    // monster 22.
    CMsg answer(12310);
    for (int16_t d : {int16_t(-1), int16_t(0), int16_t(0), int16_t(0), int16_t(0), int16_t(0), int16_t(0),
                      int16_t(0), int16_t(0), int16_t(0), int16_t(0), int16_t(0), int16_t(0), int16_t(0), int16_t(0),
                      int16_t(0), int16_t(0), int16_t(0), int16_t(0), int16_t(0), int16_t(0), int16_t(120)})
        answer.Write(d);
    answer.Clear();
    hunt.OnNetMsg(&answer);
    // Offset 20 starts at monster 21, and only three of the four entries asked for exist; page[1]
    // is monster 22.
    const std::vector<SMonsterEntry> page = panel.entries(20, 4);
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[1].kind, 22);
    EXPECT_EQ(page[1].number, 22);
    EXPECT_EQ(page[1].state, 2);
    // The progress is passed on uncapped, even above the 100 needed.
    EXPECT_EQ(page[1].progress, 120);
    EXPECT_EQ(page[1].needed, 100);
    EXPECT_EQ(page[1].name, "核桃夹子小列兵（银）");
    EXPECT_EQ(page[1].petKind, 1000166);
    EXPECT_EQ(page[1].monsterClass, 2);
    EXPECT_EQ(page[1].lookSpecies, 1000166);
    EXPECT_EQ(page[1].lookStage, 1);
    EXPECT_EQ(page[2].state, 0); // not in the answer
    EXPECT_EQ(panel.entries(0, 1).front().state, 0);
    EXPECT_EQ(panel.nextTarget(1000), 3600);
    // 40000 is past the last limit, 32400, so no target is left and 0 is returned.
    EXPECT_EQ(panel.nextTarget(40000), 0);
    EXPECT_EQ(panel.titleName(3600), "雇佣猎头");
    panel.requestList();
    const std::string name = "Zo";
    panel.tame(7, &name);
    // A null name sends the index byte alone, the same body as SendTame gives.
    panel.tame(7, nullptr);
    const std::vector<SSentMsg> expected = {
        {12309, {}, 1},
        {12307, {0x07, 0x02, 0x00, 'Z', 'o'}, 1},
        {12307, {0x07}, 1},
    };
    EXPECT_EQ(services.Sent(), expected);
    ASSERT_TRUE(StatisticLinks().huntPointsNeeded);
    // Takes no argument: the 3600 comes from the own player's 1000 points.
    EXPECT_EQ(StatisticLinks().huntPointsNeeded(), 3600);
    LinkMonsterCatalogue(false);
    EXPECT_FALSE(MonsterCatalogueLinks().entries);
    EXPECT_FALSE(StatisticLinks().huntPointsNeeded);
}

} // namespace monsterhuntmgrtest
