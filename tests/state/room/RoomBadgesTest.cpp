// The ring window, the angel flower choice and the seat badges on the starter room screen: the
// rings' names and pictures, the kind and currency arrows with their price labels (in the room
// and in the session), the seat's item animation (14006), the VIP badge (17013, 3077 against
// its bytes), a title (3047) and a badge list (3060).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "net/Msg.h"
#include "state/room/RoomOverheadPlate.h"
#include "state/room/RoomSeatsFixture.h"
#include "support/RoomMsgWriter.h"

namespace roombadgestest {

using namespace roomtest;

class RoomBadges : public RoomSeatsOnScreen {
protected:
    void Press(const char* name)
    {
        if (std::string(name).find("AFitem") == 0)
            room->OnAngelFlowerKind(0, Ctl(name), 0);
        else
            room->OnAngelFlowerCurrency(0, Ctl(name), 0);
    }
    size_t Sent3077() const { return CountSent(3077); }
};

TEST_F(RoomBadges, RingNamesAndPictures)
{
    fx->room->keyStyle = 6;
    fx->room->ringEffect1 = 16;
    fx->room->ringEffect2 = 0;
    Enter();
    room->RefreshRings();
    EXPECT_EQ(Text("plm_ring_name1"), "狂风戒指");
    EXPECT_EQ(Text("plm_ring_name2"), "");
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(Visible(("plm_ring_" + std::to_string(n)).c_str()), n == 2) << n;
    fx->room->ringEffect1 = 5; // no ring
    fx->room->ringEffect2 = 0x1000000;
    Frame();
    EXPECT_EQ(Text("plm_ring_name1"), "");
    EXPECT_EQ(Text("plm_ring_name2"), "黑暗戒指");
    EXPECT_TRUE(Visible("plm_ring_6"));
    EXPECT_FALSE(Visible("plm_ring_2"));
}

TEST_F(RoomBadges, AngelFlowerCurrencies)
{
    Enter();
    EXPECT_EQ(Text("AFitemNum"), "0 G");
    room->SetAngelFlowerChoice(0, 2);
    Press("AFUseRight");
    EXPECT_EQ(room->GetAngelFlowerCurrency(), 0);
    EXPECT_EQ(Text("AFitemNum"), "0 G");
    // One gift pack and flowers: the pack is the fourth currency.
    fx->room->flowerGiftPacks = 1;
    Press("AFitemRight");
    EXPECT_EQ(room->GetAngelFlowerKind(), 1);
    room->SetAngelFlowerChoice(1, 2);
    Press("AFUseRight");
    EXPECT_EQ(room->GetAngelFlowerCurrency(), 3);
    EXPECT_EQ(fx->room->flowerCurrency, 3);
    EXPECT_EQ(Text("AFitemNum"), "天使花束礼包");
    // The next kind cannot be paid by the pack.
    Press("AFitemRight");
    EXPECT_EQ(room->GetAngelFlowerKind(), 2);
    EXPECT_EQ(room->GetAngelFlowerCurrency(), 0);
    EXPECT_EQ(fx->room->flowerCurrency, 0);
    EXPECT_EQ(Text("AFitemNum"), "20000 G");
    // Back from G: the pack only for flowers with a pack, else P.
    Press("AFUseLeft");
    EXPECT_EQ(room->GetAngelFlowerCurrency(), 2);
    EXPECT_NE(Text("AFitemNum").find(" P"), std::string::npos);
}

TEST_F(RoomBadges, AngelFlowerKindsWrap)
{
    Enter();
    Press("AFitemLeft");
    EXPECT_EQ(room->GetAngelFlowerKind(), 3);
    EXPECT_EQ(fx->room->flowerKind, 3);
    EXPECT_EQ(fx->room->flowerNotesOn, 1);
    EXPECT_EQ(Text("AFitemNum"), "150000 G");
    EXPECT_TRUE(Visible("AFitemPic_3"));
    EXPECT_FALSE(Visible("AFitemPic_0"));
    Press("AFitemRight");
    EXPECT_EQ(room->GetAngelFlowerKind(), 0);
    EXPECT_EQ(fx->room->flowerNotesOn, 0);
}

// A room screen built with the gift pack chosen and none left pays in G.
TEST_F(RoomBadges, RebuiltScreenWithoutPackPaysInG)
{
    fx->room->flowerKind = 1;
    fx->room->flowerCurrency = 3;
    fx->room->flowerGiftPacks = 0;
    Enter();
    EXPECT_EQ(room->GetAngelFlowerKind(), 1);
    EXPECT_EQ(room->GetAngelFlowerCurrency(), 0);
    EXPECT_EQ(fx->room->flowerCurrency, 0);
    // 3064 brings a pack: the pack can be chosen.
    Deliver(MakeBytes(3064, {1, 0, 0, 0}));
    room->SetAngelFlowerChoice(1, 2);
    Press("AFUseRight");
    EXPECT_EQ(room->GetAngelFlowerCurrency(), 3);
}

// 17013: levels 0..4 a picture without 3077; 5..9 the item, the name coloured and 3077 (no
// body, flag 1); 10 and more nothing; action 1 the empty picture and 3077; any other action 3077.
TEST_F(RoomBadges, VipBadges)
{
    Other(1, "ann");
    Enter();
    auto vip = [](uint8_t seat, uint32_t action, int64_t level) {
        CMsg m(17013);
        m.Write(seat).Write(action);
        if (level >= 0)
            m.Write(uint32_t(level));
        return m;
    };
    const size_t before = Sent3077();
    Deliver(vip(1, 0, 3));
    EXPECT_EQ(Sent3077(), before);
    EXPECT_FALSE(room->GetPlate(1).firstBadge->IsDisabled());
    Deliver(vip(1, 0, 7));
    EXPECT_EQ(Sent3077(), before + 1);
    EXPECT_EQ(room->GetPlate(1).name->GetTextColor(), 0xFFFFE400u);
    EXPECT_EQ(net->m_sent.back().GetBodySize(), 0u);
    EXPECT_EQ(net->m_flags.back(), 1);
    Deliver(vip(1, 0, 12));
    EXPECT_EQ(Sent3077(), before + 1);
    Deliver(vip(1, 1, -1));
    EXPECT_EQ(Sent3077(), before + 2);
    EXPECT_TRUE(room->GetPlate(1).firstBadge->IsDisabled());
    Deliver(vip(1, 2, -1));
    EXPECT_EQ(Sent3077(), before + 3);
    Deliver(vip(20, 2, -1));
    Deliver(MakeBytes(17013, {1, 0, 0, 0, 0}));
    EXPECT_EQ(Sent3077(), before + 3);
}

// 3060: the six badges none, then slot 2 set and slot 7 skipped; a list cut short or an empty
// seat changes nothing. 3047 for a name on no seat changes nothing; for a seat it stores the title.
TEST_F(RoomBadges, BadgeListAndTitle)
{
    CPlayerInfo* ann = Other(1, "ann");
    for (int32_t& v : ann->m_kindValues)
        v = 9;
    Enter();
    CMsg badges(3060);
    badges.Write(uint8_t(1)).Write(uint32_t(2));
    badges.Write(uint32_t(44)).WriteString("x").Write(uint8_t(2));
    badges.Write(uint32_t(55)).WriteString("y").Write(uint8_t(7));
    Deliver(badges);
    EXPECT_EQ((std::vector<int32_t>(ann->m_kindValues, ann->m_kindValues + 6)),
              (std::vector<int32_t>{-1, 44, -1, -1, -1, -1}));
    CMsg cut(3060);
    cut.Write(uint8_t(1)).Write(uint32_t(3)).Write(uint32_t(1)).WriteString("z").Write(uint8_t(1));
    Deliver(cut);
    EXPECT_EQ(ann->m_kindValues[1], 44);
    CMsg empty(3060);
    empty.Write(uint8_t(4)).Write(uint32_t(0));
    Deliver(empty);

    CMsg nobody(3047);
    nobody.WriteString("zed").Write(uint8_t(3));
    Deliver(nobody);
    EXPECT_EQ(ann->m_room.title, 0);
    CMsg title(3047);
    title.WriteString("ann").Write(uint8_t(3));
    Deliver(title);
    EXPECT_EQ(ann->m_room.title, 3);
}

// 14006: an item without animation data still starts the blink; the item held is the seat's own
// record's (not the local player's); off ends the blink.
TEST_F(RoomBadges, SeatItemAnimation)
{
    CPlayerInfo* ann = Other(1, "ann");
    Enter();
    Deliver(MakeBytes(14006, {1, 1, 0x39, 0x30, 0, 0})); // item 12345: no frames
    EXPECT_EQ(room->GetLastAnimatedSeat(), 1);
    EXPECT_EQ(room->GetItemAnimFrameCount(), 0u);
    EXPECT_EQ(room->GetBlinkState(1), 1);
    EXPECT_EQ(ann->m_room.heldItemFlag, 1);
    EXPECT_EQ(ann->m_room.heldItem, 12345);
    EXPECT_EQ(own->m_room.heldItemFlag, 0);
    EXPECT_EQ(room->GetItemRequestPending(), 0u);
    Deliver(MakeBytes(14006, {1, 0, 0x39, 0x30, 0, 0}));
    EXPECT_EQ(ann->m_room.heldItemFlag, 0);
    EXPECT_FALSE(room->GetPlate(1).badge && room->GetPlate(1).badge->IsVisible());
    Deliver(MakeBytes(14006, {16, 1, 1, 0, 0, 0}));
    Deliver(MakeBytes(14006, {1, 1}));
    EXPECT_EQ(ann->m_room.heldItemFlag, 0);
}

} // namespace roombadgestest
