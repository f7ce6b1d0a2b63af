// The own item bag (7018) in the own house with the server's bytes written out here: the value,
// the counters, the items in use by position kind, item 100985, the partner-team and monster-
// hunting flags inside their ranges only, and the own avatar dressed again (also after 7001).
#include <climits>

#include "avatar/RoomAvatar.h"
#include "data/player/PartnerTeamMgr.h"
#include "state/myhouse/MyHouseFixture.h"
#include "system/services/MonsterHuntMgr.h"

namespace myhousebagtest {
namespace {

using namespace myhousetest;

struct SEntry {
    int16_t kind;
    int32_t item;
    int16_t count;
    uint8_t inUse;
};

Bytes Bag(int32_t value, const std::vector<SEntry>& entries, int32_t count = -1)
{
    Bytes b;
    I32(b, value);
    U8(b, 0);
    I32(b, count < 0 ? int32_t(entries.size()) : count);
    for (const SEntry& e : entries)
        ItemEntry(b, e.kind, e.item, e.count, e.inUse);
    return b;
}

class MyHouseBag : public MyHouseFixture {
protected:
    CPartnerTeamMgr team;
    CMonsterHuntMgr hunt;
};

TEST_F(MyHouseBag, CountersItemsInUseAndTheStateItem)
{
    CPlayerInfo& own = Own("me");
    own.m_gender = 1;
    Enter();
    Answer(7018, Bag(777, {{0, 100963, 2, 0},
                           {0, 100964, 3, 0},
                           {0, 101227, 4, 0},
                           {0, 100895, 5, 0},
                           {0, 100000, 6, 0},
                           {0, 202102, 7, 0},
                           {0, 202103, 8, 0},
                           {0, 100985, 1, 1},
                           {5, 12345, 1, 1},
                           {46, 4646, 1, 1},
                           {43, 4343, 1, 1},
                           {38, 3838, 9, 1},
                           {60, 6060, 1, 0},
                           {77, 7777, 1, 1}}));
    EXPECT_EQ(fx->players->m_currentValue, 777);
    struct Counter {
        int32_t item;
        int32_t count;
    } counters[] = {{100963, 9}, {100964, 9}, {101227, 9}, {100895, 5}, {100000, 6}, {202102, 7}, {202103, 0}, {100896, 0}};
    for (const Counter& c : counters)
        EXPECT_EQ(house->GetBagCounter(c.item), c.count) << c.item;
    EXPECT_EQ(own.m_smallSpeakerCount, 6) << "the record keeps the counters it has a field for";
    EXPECT_EQ(own.m_slotValues[0], 1);
    EXPECT_EQ(own.m_slotValues[1], 100985);
    struct Active {
        int kind;
        int32_t item;
    } actives[] = {{5, 12345}, {46, 4646}, {43, INT_MAX}, {38, 3838}, {77, 7777}, {60, 0}, {58, 0}, {1, INT_MAX}};
    for (const Active& a : actives)
        EXPECT_EQ(house->GetActiveItem(a.kind), a.item) << a.kind;
    EXPECT_EQ(own.m_itemIds3[3], 9) << "kind 38 keeps its count";

    // The next list starts from nothing: 100985 not in use, counters and items reset.
    Answer(7018, Bag(1, {{0, 100985, 1, 0}}));
    EXPECT_EQ(own.m_slotValues[0], 0);
    EXPECT_EQ(own.m_slotValues[1], 0);
    EXPECT_EQ(house->GetBagCounter(100963), 0);
    EXPECT_EQ(house->GetActiveItem(5), INT_MAX);
    EXPECT_EQ(own.m_smallSpeakerCount, 0);
}

// Kind 48 sets the kind's item in use and the partner-team flag of its id, through the team's
// bounded setter: ids outside the team's thirteen set no flag. Kinds 49-51 set the hunting marks,
// 101028-101030 in use the cards, 101032-101034 the last marks.
TEST_F(MyHouseBag, PartnerAndHuntingFlagsStayInTheirRanges)
{
    Own("me");
    Enter();
    team.SetItemFlag(CPartnerTeamMgr::kFirstItem + 1);
    Answer(7018, Bag(0, {{48, CPartnerTeamMgr::kFirstItem + 8, 1, 0},
                         {48, 100998, 1, 1},
                         {48, 100999, 1, 0},
                         {49, 101025, 1, 0},
                         {50, 101029, 1, 1},
                         {0, 101034, 1, 0},
                         {51, 500000, 1, 1}}));
    for (int flag = 0; flag < CPartnerTeamMgr::kItemCount; ++flag)
        EXPECT_EQ(team.HasItemFlag(flag), flag == 8) << flag;
    EXPECT_EQ(house->GetActiveItem(48), 100998);
    const uint8_t* marks = hunt.GetOwnedFlags();
    const uint8_t expected[6] = {1, 1, 0, 0, 0, 1}; // 101024 + 1, + 5; 101034 - 101034
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(marks[k], expected[k]) << k;
    EXPECT_EQ(hunt.GetEquippedCards()[1], 101029);

    // A count past the body reads what is there; a cut head changes nothing.
    Answer(7018, Bag(5, {{48, 100998, 1, 1}}, 1 << 30));
    EXPECT_EQ(house->GetActiveItem(48), 100998);
    EXPECT_FALSE(team.HasItemFlag(8));
    Answer(7018, Bytes{1, 2, 3});
    EXPECT_EQ(fx->players->m_currentValue, 5);
}

// The own avatar is dressed again from the record after an item list page and after the bag.
TEST_F(MyHouseBag, ItemListsDressTheOwnAvatarAgain)
{
    CPlayerInfo& own = Own("me");
    Enter();
    CRoomAvatar* avatar = house->GetOwnAvatar();
    ASSERT_TRUE(avatar);
    ASSERT_EQ(avatar->m_byCostume[0], 0);
    // 8448 on the avatar raises flag 0.
    Bytes page;
    I32(page, 1);
    U8(page, 1);
    ItemEntry(page, -1, 8448, 1, 1);
    U8(page, 0);
    Answer(7001, page);
    EXPECT_EQ(own.m_itemFlags[0], 1);
    EXPECT_EQ(avatar->m_byCostume[0], 1);
    EXPECT_EQ(house->GetOwnAvatar(), avatar) << "dressed again, not rebuilt";

    own.m_itemFlags[3] = 1;
    Answer(7018, Bag(0, {}));
    EXPECT_EQ(avatar->m_byCostume[3], 1);
}

} // namespace
} // namespace myhousebagtest
