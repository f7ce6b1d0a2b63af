// The own item list in the room (7018) and a seat's dress change (3024) on the starter room
// screen: the record's counters and kept slots against written bytes and a table of lists, the
// loudspeaker tip, the new-mail offer and when it stays away, the room item slot, the catch
// ball sent in a hunt, the local dancer dressed again (a sitter keeps the special idle's flag
// off); the dress change's record, model parts, wings, the furniture sitter's stand-up, the
// actor's flags and the action effects, and the bad seats and cut bodies.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlTipWindow.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "state/room/RoomItemList.h"
#include "state/room/RoomRealFixture.h"
#include "state/room/RoomSeatTables.h"
#include "state/room/RoomSeatsFixture.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/services/MonsterHuntMgr.h"

namespace roomitemlisttest {

using namespace roomtest;
using Bytes = std::vector<uint8_t>;

struct SEntry {
    uint16_t slot;
    int32_t item;
    int16_t amount;
    uint8_t equipped;
};

CMsg ItemList(const std::vector<SEntry>& entries, uint8_t mail = 0, int32_t count = -1)
{
    CMsg m(7018);
    m.Write(int32_t(0)).Write(mail).Write(count < 0 ? int32_t(entries.size()) : count);
    for (const SEntry& e : entries) {
        m.Write(e.slot).Write(e.item).Write(e.amount).Write(uint8_t(0)).WriteString("2027-01-01");
        m.Write(uint8_t(0)).WriteString("text").Write(uint16_t(0)).Write(e.equipped);
    }
    return m;
}

// 3024 for a seat: the four values, the head sticker, the extra item and the worn items.
CMsg Dress(uint8_t seat, const std::vector<int32_t>& items, int32_t sticker = INT_MAX, int32_t extra = 0)
{
    CMsg m(3024);
    m.Write(seat).Write(uint8_t(1)).Write(uint8_t(2)).Write(int32_t(3)).Write(sticker).Write(int32_t(5)).Write(extra);
    m.Write(int32_t(items.size()));
    for (int32_t id : items)
        m.Write(id);
    return m;
}

class RoomItemList : public RoomSeats {
protected:
    void SetUp() override
    {
        RoomSeats::SetUp();
        fx->room->roomNumber = 1;
        own->m_seat = 1;
    }
    void TearDown() override
    {
        GetDressTable().Clear();
        RoomSeats::TearDown();
    }
    // "<id>.msh" in the avatar package for the item, its material named after the file.
    static void AddItem(int32_t id, int32_t partCode)
    {
        CDressEntry& e = GetDressTable().Get(id);
        e.m_strMeshFile = std::to_string(id) + ".msh";
        e.m_nPartCode = partCode;
        SMeshFilePart part = fixture::RigidQuadPart(0x01, "");
        part.materials[0].name = e.m_strMeshFile;
        testsupport::WriteBytes("Datas/Avatar/" + e.m_strMeshFile, fixture::WriteMsh({part}));
    }
    std::string PartFile(int seat, int slot) const
    {
        const CMeshInstance* part = room->GetSeatActor(seat)->GetModel()->GetPart(slot);
        return part ? part->GetMesh()->GetMaterial(0)->name : std::string();
    }
    Ctl2D::CCtlBase* Ctl(const std::string& name) const { return fx->ui->FindCtl(name.c_str()); }
    bool Visible(const std::string& name) const { return Ctl(name) && Ctl(name)->IsVisible(); }
    std::string Tip(const std::string& name) const
    {
        Ctl2D::CCtlBase* c = Ctl(name);
        auto* tip = c ? dynamic_cast<Ctl2D::CCtlTipWindow*>(c->m_tipWnd) : nullptr;
        return tip && tip->GetCaption() ? tip->GetCaption()->GetText() : "<none>";
    }
    std::string Text(const std::string& name) const
    {
        auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
        return label ? label->GetText() : "?";
    }
    // An unread mail arrives (6001), so that a list with the new-mail flag offers it.
    void UnreadMail()
    {
        CMsg unread(6001);
        unread.Write(int32_t(1)).Write(uint8_t(0)).Write(int32_t(8));
        unread.WriteString("bea").WriteString("yo").WriteString("text").Write(int32_t(0)).Write(uint8_t(0));
        Deliver(unread);
        ASSERT_TRUE(room->HasUnreadMail());
    }
    CMonsterHuntMgr hunt;
    CPartnerTeamMgr team;
};

// The list against bytes written by hand: the certificate item stored, one small loudspeaker
// worn in slot 4 with three of them.
TEST_F(RoomItemList, ListAgainstWrittenBytes)
{
    Enter();
    const Bytes body = {0x78, 0x56, 0x34, 0x12, // certificate item
                        0x00,                   // no new mail
                        0x01, 0x00, 0x00, 0x00, // one entry
                        0x04, 0x00,             // slot 4
                        0xA0, 0x86, 0x01, 0x00, // item 100000
                        0x03, 0x00,             // amount 3
                        0x00, 0x00, 0x00,       // byte, empty time text
                        0x00, 0x00, 0x00,       // byte, empty text
                        0x00, 0x00,             // value
                        0x01};                  // equipped
    CMsg m(7018);
    m.WriteData(body.data(), int(body.size()));
    Deliver(m);
    EXPECT_EQ(fx->players->m_currentValue, 0x12345678);
    EXPECT_EQ(own->m_itemSlots[3].item, 100000);
    EXPECT_EQ(own->m_smallSpeakerCount, 3);
    EXPECT_EQ(Tip("ChatSendButton"), "剩余小喇叭个数: 3");
}

// The record after a list, one case per rule.
TEST_F(RoomItemList, RecordRulesByCase)
{
    struct SCase {
        const char* what;
        uint8_t sex;
        std::vector<SEntry> entries;
        const char* tip;
        std::function<bool(const CPlayerInfo&)> check;
    };
    const SCase cases[] = {
        {"two lots of small loudspeakers count 5", 1, {{4, 100000, 3, 1}, {4, 100000, 2, 0}}, "剩余小喇叭个数: 5",
         [](const CPlayerInfo& p) { return p.m_smallSpeakerCount == 5 && p.m_itemSlots[3].item == 100000; }},
        {"large loudspeakers", 1, {{4, 100140, 7, 1}}, "剩余大喇叭个数: 7",
         [](const CPlayerInfo& p) { return p.m_bigSpeakerCount == 7; }},
        {"slot 5 not equipped stays none", 1, {{5, 12345, 1, 0}}, "没有喇叭",
         [](const CPlayerInfo& p) { return p.m_itemSlots[4].item == INT_MAX; }},
        {"slot 43 is never kept", 1, {{43, 555, 1, 1}}, "没有喇叭",
         [](const CPlayerInfo& p) {
             CPlayerInfo& q = const_cast<CPlayerInfo&>(p);
             for (int slot = 0; slot < 100; ++slot)
                 if (int32_t* word = roomitemlist::KeptSlotWord(q, slot); word && *word == 555)
                     return false;
             return roomitemlist::KeptSlotWord(q, 43) == nullptr && p.m_effectItem == INT_MAX;
         }},
        {"a man counts 101251", 1, {{90, 101250, 9, 0}, {90, 101251, 4, 0}}, "没有喇叭",
         [](const CPlayerInfo& p) { return p.m_values2[6] == 4; }},
        {"a woman counts 101250", 0, {{90, 101250, 9, 0}, {90, 101251, 4, 0}}, "没有喇叭",
         [](const CPlayerInfo& p) { return p.m_values2[6] == 9; }},
        {"slot 58 starts at 0, slot 60 keeps its item, 76 is kept", 1, {{76, 700, 1, 1}}, "没有喇叭",
         [](const CPlayerInfo& p) {
             return p.m_roomSlotItems[2] == 0 && p.m_kind60Item == 60 && p.m_roomSlotItems[8] == 700 &&
                    p.m_roomSlotItems[0] == INT_MAX;
         }},
        {"slot 38 keeps its amount", 1, {{38, 380, 6, 1}}, "没有喇叭",
         [](const CPlayerInfo& p) { return p.m_itemIds3[2] == 380 && p.m_itemIds3[3] == 6; }},
        {"red bag, 100985, slot 48, the scene items", 1,
         {{90, 100966, 1, 1}, {90, 100985, 1, 1}, {48, 100923, 1, 1}, {90, 100977, 1, 0}}, "没有喇叭",
         [](const CPlayerInfo& p) {
             return p.m_itemSlots[16].item == 100966 && p.m_slotValues[0] == 1 && p.m_slotValues[1] == 100985 &&
                    p.m_effectItem == 100923 && p.m_item100977 == 100977 && p.m_item100978 == INT_MAX;
         }},
        {"a red bag in a kept slot is only the slot's", 1, {{7, 100965, 1, 1}}, "没有喇叭",
         [](const CPlayerInfo& p) { return p.m_itemSlots[16].item == INT_MAX && p.m_itemSlots[6].item == 100965; }},
    };
    Enter();
    for (const SCase& c : cases) {
        own->m_gender = c.sex;
        own->m_kind60Item = 60;
        own->m_itemSlots[4].item = 4444;
        own->m_values2[6] = 77;
        Deliver(ItemList(c.entries));
        EXPECT_EQ(Tip("ChatSendButton"), c.tip) << c.what;
        EXPECT_TRUE(c.check(*own)) << c.what;
    }
}

// The partner team's flags and the hunt's balls come from the list alone.
TEST_F(RoomItemList, PartnerFlagsAndCatchBalls)
{
    Enter();
    hunt.GetOwnedFlags()[4] = 1;
    team.SetItemFlag(100930);
    Deliver(ItemList({{48, 100925, 1, 0},
                      {50, 101029, 1, 1},
                      {49, 101025, 1, 0},
                      {90, 101033, 1, 0},
                      {52, 101028, 1, 1},   // a kept slot: only the slot's item
                      {47, 100924, 1, 1}})); // not slot 48: no partner flag
    EXPECT_TRUE(team.HasItemFlag(3));
    EXPECT_FALSE(team.HasItemFlag(8)) << "cleared before the list";
    EXPECT_FALSE(team.HasItemFlag(2));
    const uint8_t* owned = hunt.GetOwnedFlags();
    EXPECT_EQ((std::vector<uint8_t>(owned, owned + 6)), (std::vector<uint8_t>{0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(hunt.GetEquippedCards()[1], 101029);
    EXPECT_EQ(hunt.GetEquippedCards()[0], CMonsterHuntMgr::kNoCard);
    EXPECT_EQ(own->m_itemSlots4[0].item, 101028);
}

// The new-mail offer: the plain button without an unread mail; with one, the list's flag brings
// the flashing button and the question.
TEST_F(RoomItemList, NewMailOffer)
{
    Enter();
    Deliver(ItemList({}, 1));
    EXPECT_FALSE(Visible("NotesButtonFlash"));
    EXPECT_TRUE(Visible("NotesButton"));
    EXPECT_EQ(fx->NoticeText(), "");
    UnreadMail();
    Deliver(ItemList({}, 0));
    EXPECT_EQ(fx->NoticeText(), "") << "the list's flag allows the offer";
    Deliver(ItemList({}, 1));
    EXPECT_TRUE(Visible("NotesButtonFlash"));
    EXPECT_FALSE(Visible("NotesButton"));
    EXPECT_EQ(fx->NoticeText(), "尊敬的玩家，您的信箱中有新邮件，需要现在查看吗？");
}

// With the mail dialog open no question comes and the two buttons keep their states.
TEST_F(RoomItemList, MailDialogOpenKeepsTheButtons)
{
    Enter();
    UnreadMail();
    ASSERT_NE(Open(RDLG_MAIL), nullptr);
    const bool flash = Visible("NotesButtonFlash"), plain = Visible("NotesButton");
    Deliver(ItemList({}, 1));
    EXPECT_EQ(Visible("NotesButtonFlash"), flash);
    EXPECT_EQ(Visible("NotesButton"), plain);
    EXPECT_EQ(fx->NoticeText(), "");
}

// The wardrobe open: the buttons flash, no question.
TEST_F(RoomItemList, WardrobeOpenFlashesWithoutTheQuestion)
{
    Enter();
    UnreadMail();
    Open(RDLG_WARDROBE);
    Deliver(ItemList({}, 1));
    EXPECT_TRUE(Visible("NotesButtonFlash"));
    EXPECT_EQ(fx->NoticeText(), "");
}

// Special mode 3 ends after the tip: no offer, no room item slot, no re-dress.
TEST_F(RoomItemList, TimedModeStopsAfterTheTip)
{
    AddItem(900, 2);
    AddItem(901, 2);
    own->m_wornItems[2] = 900;
    own->m_room.roomItemId = INT_MAX;
    Enter();
    UnreadMail();
    fx->room->specialMode = 3;
    own->m_room.roomItemId = 100750;
    own->m_room.roomItemCount = 3;
    own->m_wornItems[2] = 901;
    Deliver(ItemList({{4, 100000, 2, 1}}, 1));
    EXPECT_EQ(Tip("ChatSendButton"), "剩余小喇叭个数: 2");
    EXPECT_EQ(fx->NoticeText(), "");
    EXPECT_FALSE(Visible("NotesButtonFlash"));
    EXPECT_NE(Text("CheerbandAmount"), "3");
    EXPECT_EQ(PartFile(0, 2), "900.msh");
}

// The room item slot follows the list: a list that empties the room item empties its count.
TEST_F(RoomItemList, RoomItemSlotFollowsTheList)
{
    Enter();
    own->m_room.roomItemId = 100750;
    own->m_room.roomItemCount = 3;
    Deliver(ItemList({}));
    EXPECT_EQ(Text("CheerbandAmount"), "3");
    own->m_room.roomItemId = INT_MAX;
    Deliver(ItemList({}));
    EXPECT_EQ(Text("CheerbandAmount"), "");
}

// In a hunt the first owned ball is chosen when none is, and the choice is sent (3057).
TEST_F(RoomItemList, HuntSendsTheCatchBall)
{
    fx->room->specialMode = 2;
    Enter();
    const size_t from = net->m_sent.size();
    Deliver(ItemList({{90, 101033, 1, 0}}));
    EXPECT_EQ(hunt.GetSelectedBall(), 1);
    ASSERT_GT(net->m_sent.size(), from);
    std::vector<Bytes> balls;
    for (size_t i = from; i < net->m_sent.size(); ++i)
        if (net->m_sent[i].GetID() == 3057)
            balls.push_back(BodyOf(net->m_sent[i]));
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_EQ(balls[0].size(), 4u);
}

// The local dancer wears the record again; on the sofa flag 0 stays off and is kept for the
// stand-up; the effect of a ring starts.
TEST_F(RoomItemList, LocalDancerRedressed)
{
    AddItem(900, 2);
    AddItem(901, 2);
    own->m_wornItems[2] = 900;
    Enter();
    ASSERT_EQ(PartFile(0, 2), "900.msh");
    CRoomAvatar* actor = room->GetSeatActor(0);
    own->m_wornItems[2] = 901;
    own->m_wornItems[16] = 25085;
    own->m_itemFlags[0] = 1;
    own->m_itemFlags[12] = 1;
    Deliver(ItemList({}));
    EXPECT_EQ(PartFile(0, 2), "901.msh");
    EXPECT_EQ(actor->m_byCostume[0], 1);
    EXPECT_EQ(actor->m_byCostume[12], 1);
    EXPECT_EQ(actor->m_nActionEffect, 22);
    // On the sofa (place 2).
    own->m_room.furniturePlace = 2;
    Deliver(ItemList({}));
    EXPECT_EQ(actor->m_byCostume[0], 0);
    EXPECT_EQ(room->GetSavedItemByte(0, 0), 1);
    // A preset look is not re-dressed.
    own->m_room.furniturePlace = 255;
    own->m_room.presetOutfit = 1;
    own->m_wornItems[2] = 900;
    Deliver(ItemList({}));
    EXPECT_EQ(PartFile(0, 2), "901.msh");
}

// ---- 3024 ----

// A guest's new coat, sticker and values; flags but 6 from the items; slot 21 left.
TEST_F(RoomItemList, DressChangeOfAGuest)
{
    AddItem(900, 2);
    AddItem(901, 2);
    CPlayerInfo* ann = Other(2, "ann");
    ann->m_wornItems[2] = 900;
    Enter();
    ASSERT_EQ(PartFile(2, 2), "900.msh");
    ann->m_wornItems[21] = 4321;
    ann->m_itemFlags[6] = 1;
    ann->m_itemFlags[5] = 1;
    Deliver(Dress(2, {901, 17592}, 77, 101258));
    EXPECT_EQ(PartFile(2, 2), "901.msh");
    EXPECT_EQ(ann->m_room.headSticker, 77);
    EXPECT_EQ(ann->m_room.extraItem, 101258);
    EXPECT_EQ(ann->m_room.value3, 1);
    EXPECT_EQ(ann->m_room.value4, 2);
    EXPECT_EQ(ann->m_room.dressValue3, 3);
    EXPECT_EQ(ann->m_room.value2, 5);
    EXPECT_EQ(ann->m_wornItems[21], 4321);
    EXPECT_EQ(ann->m_itemFlags[6], 1);
    EXPECT_EQ(ann->m_itemFlags[5], 0);
    EXPECT_EQ(ann->m_itemFlags[8], 1);
    CRoomAvatar* actor = room->GetSeatActor(2);
    EXPECT_EQ(actor->m_byCostume[8], 1);
    EXPECT_EQ(room->GetSavedItemByte(9, 2), 0);
    EXPECT_EQ(actor->m_nActionEffect, 25);
}

// Large wings: an onlooker goes without them, a playing seat wears them.
TEST_F(RoomItemList, OnlookerLeavesLargeWingsOff)
{
    AddItem(23268, 8);
    Other(7, "bea");
    Other(2, "ann");
    Enter();
    Deliver(Dress(7, {23268}));
    Deliver(Dress(2, {23268}));
    EXPECT_EQ(PartFile(7, 8), "");
    EXPECT_EQ(PartFile(2, 8), "23268.msh");
}

// The local sitter who puts on the broom stands up once (4125) in the house room.
TEST_F(RoomItemList, SitterWithLargeWingsStandsUp)
{
    AddItem(27683, 8);
    CCohabitRoomSession house;
    fx->room->houseRoom = 1;
    fx->room->houseByteB = 2; // scene 40
    fx->room->houseId = house.houseId = 7;
    Enter();
    CRoomAvatar* actor = room->GetSeatActor(0);
    actor->m_bModelHold = 1;
    const size_t from = net->m_sent.size();
    Deliver(Dress(0, {27683}));
    EXPECT_EQ(CountSent(4125), 1u);
    EXPECT_EQ(BodyOf(net->m_sent.back()).size(), 0u);
    EXPECT_GT(net->m_sent.size(), from);
    EXPECT_EQ(actor->m_bModelHold, 0);
    EXPECT_FLOAT_EQ(actor->m_vPos.x, -252.0f);
    EXPECT_FLOAT_EQ(actor->m_vPos.z, -94.0f);
    Deliver(Dress(0, {27683}));
    EXPECT_EQ(CountSent(4125), 1u) << "no longer busy";
}

// A preset look keeps its parts and the actor's flags; the record and the sticker change.
TEST_F(RoomItemList, PresetLookKeepsTheModel)
{
    AddItem(900, 2);
    AddItem(901, 2);
    CPlayerInfo* ann = Other(2, "ann");
    ann->m_wornItems[2] = 900;
    Enter();
    ann->m_room.presetOutfit = 1;
    CRoomAvatar* actor = room->GetSeatActor(2);
    const std::string before = PartFile(2, 2);
    actor->m_byCostume[11] = 1;
    Deliver(Dress(2, {901, 17592}, 99));
    EXPECT_EQ(PartFile(2, 2), before);
    EXPECT_EQ(ann->m_wornItems[2], 901);
    EXPECT_EQ(ann->m_room.headSticker, 99);
    EXPECT_EQ(actor->m_byCostume[8], 0);
    EXPECT_EQ(actor->m_byCostume[11], 1);
}

// Ring 25085 at level 200: the dress change shows the level's effect 16.
TEST_F(RoomItemList, HighLevelRingShowsTheLevelEffect)
{
    AddItem(25085, 16);
    CPlayerInfo* ann = Other(2, "ann", 200);
    Enter();
    Deliver(Dress(2, {25085}));
    EXPECT_EQ(room->GetSeatActor(2)->m_nActionEffect, 16);
    EXPECT_EQ(roomseats::ActionEffectOf(*ann), 22) << "a new dancer shows the ring's";
}

// Bad input: seats past 15 and empty seats read nothing more; a cut head changes nothing; a
// count past the body keeps the items that came.
TEST_F(RoomItemList, BadDressChanges)
{
    AddItem(900, 2);
    CPlayerInfo* ann = Other(2, "ann");
    Enter();
    Deliver(Dress(255, {900}));
    Deliver(Dress(5, {900}));
    CMsg cut(3024);
    cut.Write(uint8_t(2)).Write(uint8_t(1)).Write(uint8_t(2));
    ann->m_room.headSticker = 11;
    Deliver(cut);
    EXPECT_EQ(ann->m_room.headSticker, 11);
    CMsg longCount(3024);
    longCount.Write(uint8_t(2)).Write(uint8_t(1)).Write(uint8_t(2)).Write(int32_t(3)).Write(int32_t(12));
    longCount.Write(int32_t(5)).Write(int32_t(0)).Write(int32_t(1000000)).Write(int32_t(900));
    Deliver(longCount);
    EXPECT_EQ(ann->m_wornItems[2], 900);
    EXPECT_EQ(ann->m_room.headSticker, 12);
}

// The idle after a dress change: the first set flag of the seat order (flag 0 whatever 7), 21
// for none is the caller's.
TEST(RoomDressChangeRules, IdleOrderAndEffects)
{
    using namespace roomseats;
    uint8_t flags[30] = {};
    EXPECT_EQ(IdleCategoryOf(kDressChangeOrder, flags), 0u);
    flags[8] = 1;
    EXPECT_EQ(IdleCategoryOf(kDressChangeOrder, flags), 48u);
    flags[2] = 1;
    EXPECT_EQ(IdleCategoryOf(kDressChangeOrder, flags), 107u);
    flags[0] = flags[7] = 1;
    EXPECT_EQ(IdleCategoryOf(kDressChangeOrder, flags), 45u);
    CPlayerInfo p;
    p.m_level = 10;
    p.m_wornItems[16] = 12848;
    p.m_wornItems[4] = 21042;
    EXPECT_EQ(DressChangeEffectOf(p), 4) << "the first rings before the hand";
    EXPECT_EQ(ActionEffectOf(p), 13) << "a new dancer: the hand first";
    p.m_wornItems[16] = 21539;
    EXPECT_EQ(DressChangeEffectOf(p), 13);
    p.m_wornItems[4] = INT_MAX;
    p.m_wornItems[16] = 24742;
    p.m_room.extraItem = 101245;
    EXPECT_EQ(DressChangeEffectOf(p), 18) << "the extra item before 23085 .. 24746";
    p.m_room.extraItem = 0;
    EXPECT_EQ(DressChangeEffectOf(p), 19);
    p.m_wornItems[16] = 26401;
    EXPECT_EQ(DressChangeEffectOf(p), 32);
    p.m_level = 0xFFFF;
    p.m_wornItems[16] = INT_MAX;
    EXPECT_EQ(DressChangeEffectOf(p), -1);
}

} // namespace roomitemlisttest
