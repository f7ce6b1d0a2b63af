// The own item list's pages (7001) in the own house with the server's bytes written out here:
// a first page clears what is worn, a later page adds to it, only items on the avatar and worn
// count, the next page is asked for with the last id, and a count past the body changes nothing.
#include "2DControl/CtlLabel.h"
#include "state/myhouse/MyHouseFixture.h"

namespace myhouseitemstest {
namespace {

using namespace myhousetest;

struct SEntry {
    int16_t position;
    int32_t item;
    uint8_t worn;
};

Bytes ItemPage(uint8_t mode, const std::vector<SEntry>& entries, uint8_t more)
{
    Bytes b;
    I32(b, int32_t(entries.size()));
    U8(b, mode);
    for (const SEntry& e : entries)
        ItemEntry(b, e.position, e.item, 1, e.worn);
    U8(b, more);
    return b;
}

class MyHouseItems : public MyHouseFixture {};

TEST_F(MyHouseItems, PagesClearAddAndAskForMore)
{
    Own("me");
    Enter();
    CPlayerInfo& own = *fx->players->GetOwnInfo();
    own.m_itemFlags[8] = 1;
    own.m_itemFlags[6] = 1;
    // 8448 raises flag 0, 15279 flag 5, 17592 flag 8.
    Answer(7001, ItemPage(1, {{-1, 8448, 1}}, 0));
    EXPECT_EQ(own.m_itemFlags[0], 1);
    EXPECT_EQ(own.m_itemFlags[8], 0) << "a first page clears";
    EXPECT_EQ(own.m_itemFlags[6], 1) << "flag 6 is not the list's";
    EXPECT_TRUE(net->m_sent.empty());

    Answer(7001, ItemPage(0, {{-1, 15279, 1}, {5, 17592, 1}, {-1, 17594, 0}}, 1));
    EXPECT_EQ(own.m_itemFlags[0], 1) << "mode 0 keeps the earlier items";
    EXPECT_EQ(own.m_itemFlags[5], 1);
    EXPECT_EQ(own.m_itemFlags[8], 0) << "position 5 and worn 0 change nothing";
    Bytes next;
    I32(next, 17594);
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], (std::pair<uint16_t, Bytes>{7000, next}));

    Bytes huge;
    I32(huge, 1 << 28);
    U8(huge, 1);
    Answer(7001, huge);
    Bytes cut = ItemPage(1, {{-1, 17592, 1}}, 0);
    cut.pop_back();
    Answer(7001, cut);
    EXPECT_EQ(own.m_itemFlags[0], 1) << "bad pages change nothing";
    EXPECT_EQ(own.m_itemFlags[8], 0);
}

} // namespace
} // namespace myhouseitemstest

namespace myhouseitemstest {
namespace {

Bytes ItemPack(uint8_t line, uint8_t on, int32_t pack)
{
    Bytes b = {line, on};
    I32(b, pack);
    return b;
}

// 14006 on: the pack shows and the plate hides, blinking 10 s / 40 s on the local clock; off
// brings the plate back with the given item-view line, and a line outside 0-15 only the plate.
TEST_F(MyHouseItems, TheItemPackBlinksWithThePlate)
{
    Own("me");
    Enter();
    const CStateMyHouse::SPlate& plate = house->GetPlate();
    ASSERT_TRUE(plate.itemPack && plate.name);
    Answer(14006, ItemPack(0, 1, 4001));
    EXPECT_TRUE(house->IsItemPackOn());
    EXPECT_EQ(fx->players->GetOwnInfo()->m_room.heldItemFlag, 1);
    EXPECT_EQ(fx->players->GetOwnInfo()->m_room.heldItem, 4001);
    EXPECT_TRUE(plate.itemPack->IsVisible());
    EXPECT_FALSE(plate.name->IsVisible());
    fx->clock->now += 10000;
    house->UpdateItemPackBlink();
    EXPECT_TRUE(plate.itemPack->IsVisible()) << "10 s is not past";
    fx->clock->now += 1;
    house->UpdateItemPackBlink();
    EXPECT_FALSE(plate.itemPack->IsVisible());
    EXPECT_TRUE(plate.name->IsVisible());
    fx->clock->now += 40001;
    house->UpdateItemPackBlink();
    EXPECT_TRUE(plate.itemPack->IsVisible());

    for (uint8_t line : {uint8_t(20), uint8_t(3)}) {
        Answer(14006, ItemPack(0, 1, 4001));
        Answer(14006, ItemPack(line, 0, 0));
        EXPECT_FALSE(house->IsItemPackOn());
        EXPECT_FALSE(plate.itemPack->IsVisible());
        EXPECT_TRUE(plate.name->IsVisible()) << int(line);
        EXPECT_EQ(fx->players->GetOwnInfo()->m_room.heldItem, 4001) << "off keeps the pack id";
    }
    Answer(14006, Bytes{1, 1});
    EXPECT_FALSE(house->IsItemPackOn()) << "a cut message changes nothing";
}

} // namespace
} // namespace myhouseitemstest
