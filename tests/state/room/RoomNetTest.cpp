// The room's message switch: the table, the guards, the ids it answers itself and the order in
// which the open dialogs get a message.
#include <gtest/gtest.h>

#include <set>

#include "data/player/PlayerInfo.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "state/room/RoomFixture.h"
#include "system/services/MonsterHuntMgr.h"

namespace roomnettest {
using namespace roomtest;

// The tests hand the room a message and check three things: which handler it was routed to, what
// the room did itself, and which open dialogs read it in what order. Each test enters the room
// first and then calls Deliver; work the room leaves for later shows only after a Frame.
class RoomNet : public RoomFixture {
protected:
    // The three bytes differ on purpose: a dialog that read on from where the one before stopped
    // would get 0x42 or 0x43 instead of the first byte, which the caller can choose.
    CMsg WithBody(uint16_t id, uint8_t first = 0x41)
    {
        CMsg m(id);
        m.Write(first).Write(uint8_t(0x42)).Write(uint8_t(0x43));
        return m;
    }
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test; "msg pet" comes out as "pet".
    std::vector<std::string> MsgLog() const
    {
        std::vector<std::string> out;
        for (const std::string& line : log)
            if (line.rfind("msg ", 0) == 0)
                out.push_back(line.substr(4));
        return out;
    }
};

TEST_F(RoomNet, TableHoldsEachIdOnceInOrder)
{
    EXPECT_EQ(CStateRoom::GetRouteCount(), 101u);
    std::set<uint16_t> ids;
    uint16_t last = 0;
    for (uint16_t id : {2001, 3010, 3006, 4114, 4126, 14006, 63301, 2030})
        EXPECT_NE(CStateRoom::FindRoute(id), nullptr) << id;
    // No route does not mean no effect: the first six are answered by the room outside the table,
    // as the tests below show.
    for (uint16_t id : {4506, 4516, 12310, 13061, 19005, 61006, 0, 65535})
        EXPECT_EQ(CStateRoom::FindRoute(id), nullptr) << id;
    // The route of 2001 also serves as the pointer to the table's first row. If a lower id is ever
    // put in front of it, this id must change too, or the loop runs past the last row.
    const CStateRoom::SMsgRoute* first = CStateRoom::FindRoute(2001);
    for (size_t i = 0; i < CStateRoom::GetRouteCount(); ++i) {
        // Strictly greater proves both the order and that no id comes twice.
        EXPECT_GT(first[i].id, last);
        last = first[i].id;
        ids.insert(first[i].id);
    }
    EXPECT_EQ(ids.size(), 101u);
    EXPECT_STREQ(CStateRoom::FindRoute(3066)->handler, CStateRoom::FindRoute(3070)->handler);
}

// 3014 waits while the refused mark is set; 13034 only in the own house's room.
TEST_F(RoomNet, GuardsKeepMessagesFromTheirHandlers)
{
    // The room is not handed this object, yet its houseId decides the result, so it has to exist
    // before Enter and outlive the last Deliver.
    CCohabitRoomSession house;
    std::vector<std::string> routed;
    struct Row {
        uint16_t id;
        uint32_t refused;
        uint8_t houseRoom;
        int32_t ownHouse;
        // The 3009 row carries the refused mark and still passes: the mark holds back 3014, not
        // every message.
        bool passes;
    } rows[] = {
        {3014, 0, 0, -1, true},  {3014, 1, 0, -1, false}, {13034, 0, 1, 8, true},
        {13034, 0, 1, 9, false}, {13034, 0, 0, 8, false}, {13034, 0, 1, -1, false},
        {3009, 1, 0, -1, true},
    };
    for (const Row& row : rows) {
        fx->room->houseRoom = row.houseRoom;
        // With no own house both ids become -1. They are equal, yet 13034 must not pass, so
        // comparing the two ids is not enough.
        fx->room->houseId = row.ownHouse == -1 ? -1 : 8;
        house.houseId = row.ownHouse;
        Enter();
        room->SetRefusedMark(row.refused);
        routed.clear();
        room->SetRouteTrace([&](uint16_t, const char* handler) { routed.push_back(handler); });
        Deliver(WithBody(row.id));
        EXPECT_EQ(routed.size(), row.passes ? 1u : 0u) << row.id << " " << row.refused << " " << row.ownHouse;
    }
    // The list is emptied for each row, so it now holds just the last one's handler, that of 3009.
    EXPECT_EQ(routed, std::vector<std::string>{"CStateRoom::OnSeatStatus"});
}

TEST_F(RoomNet, CountdownStartArmsThirtySeconds)
{
    fx->room->lineKind = 7;
    Enter();
    fx->clock->now = 40000;
    Deliver(CMsg(4114));
    // 20500 of the 30000 ms are gone; the 9500 left show as 9, so the seconds are rounded down.
    fx->clock->now = 40000 + 20500;
    AddCtl("time_second");
    Frame();
    EXPECT_EQ(dynamic_cast<Ctl2D::CCtlLabel*>(fx->Ctl("time_second"))->GetText(), "9");
}

TEST_F(RoomNet, SeatItemAnswerStopsTheRequestsEvenWithoutAHandler)
{
    Enter();
    Frame();
    EXPECT_EQ(CountSent(14007), 1u);
    Deliver(CMsg(14006));
    EXPECT_EQ(room->GetItemRequestPending(), 0u);
    // Time enough for another request to show, if the answer had not cleared the pending mark; the
    // count stays at the one sent before.
    fx->clock->now += 5000;
    Frame();
    EXPECT_EQ(CountSent(14007), 1u);
}

TEST_F(RoomNet, PromoterAndPupilRepliesShowTheirNotices)
{
    CPlayerInfo* own = MakeOwn();
    own->m_promoterState = 0;
    own->m_listByte1 = 0;
    Enter();
    // The message has no body, so the stored answer decides what 4506 does. With 1, m_listByte1
    // and the answer stay as they are; with 0, m_listByte1 becomes 1 and the answer goes back to
    // 255.
    room->SetPromoterAnswer(1);
    Deliver(CMsg(4506));
    EXPECT_EQ(own->m_listByte1, 0);
    EXPECT_EQ(room->GetPromoterAnswer(), 1);
    EXPECT_EQ(fx->NoticeText(), "回复消息已经向推广员传递");
    room->SetPromoterAnswer(0);
    Deliver(CMsg(4506));
    // The player is a trainee now, not a promoter.
    EXPECT_EQ(own->m_listByte1, 1);
    EXPECT_EQ(own->m_promoterState, 0);
    EXPECT_EQ(room->GetPromoterAnswer(), 255);
    Deliver(CMsg(4516));
    EXPECT_EQ(fx->NoticeKind(), 1);
    EXPECT_EQ(fx->NoticeText(), "回复消息已经向学员传递");
}

TEST_F(RoomNet, NewMonstersAreAnnouncedOnce)
{
    CMonsterHuntMgr hunt;
    hunt.BuildCatalog();
    // The catalogue as the router hands it over first: all unmet, then monster 1 met.
    auto catalogue = [&](int16_t first) {
        // The body is 23 values, one per monster: the chosen first and 22 times -1 for unmet.
        CMsg msg(12310);
        msg.Write(first);
        for (int i = 1; i < 23; ++i)
            msg.Write(int16_t(-1));
        // The manager must read the catalogue before the room does, because the room's notice
        // depends on what the manager found to be new.
        hunt.OnNetMsg(&msg);
        return msg;
    };
    Enter();
    Deliver(catalogue(-1));
    EXPECT_EQ(fx->NoticeKind(), -1);
    Deliver(catalogue(0));
    EXPECT_EQ(fx->NoticeText(), "您的怪兽大图鉴中有新的怪兽显示了，请赶快去查看一下吧！");
    // The notice uses up the new mark, so the same monster is not announced again.
    EXPECT_FALSE(hunt.GetCatalog().HasNewMonster());
}

TEST_F(RoomNet, TaskMarkerOnlyInTheOwnHouse)
{
    CCohabitRoomSession house;
    struct Row {
        uint8_t houseRoom;
        int32_t roomHouse, ownHouse;
        uint8_t state;
    } rows[] = {{1, 5, 5, 1}, {0, 5, 5, 0}, {1, 5, 6, 0}, {1, -1, -1, 0}};
    for (const Row& row : rows) {
        fx->room->houseRoom = row.houseRoom;
        fx->room->houseId = row.roomHouse;
        house.houseId = row.ownHouse;
        Enter();
        // The marker data is there, or not, right after Enter, before 13061 asks for it.
        EXPECT_EQ(room->HasTaskMarkerData(), row.state == 1);
        Deliver(CMsg(13061));
        EXPECT_EQ(room->GetTaskMarkerState(), row.state) << int(row.houseRoom) << " " << row.roomHouse << " " << row.ownHouse;
    }
}

TEST_F(RoomNet, RefineOpenReplacesCompose)
{
    Enter();
    Open(RDLG_COMPOSE);
    Deliver(CMsg(19005));
    CTestRoomDlg* refine = dynamic_cast<CTestRoomDlg*>(room->GetDialog(RDLG_REFINE));
    ASSERT_NE(refine, nullptr);
    EXPECT_EQ(room->GetDialog(RDLG_COMPOSE), nullptr);
    Deliver(CMsg(19005));
    EXPECT_EQ(room->GetDialog(RDLG_REFINE), refine) << "the refine dialog already open stays";
}

TEST_F(RoomNet, ActivityClosedIsDeletedNextFrame)
{
    Enter();
    Deliver(CMsg(61006)); // none: nothing
    auto* activity = new CActiveDegreeDlg;
    fx->states->SetDialog(CStateMgr::DLG_OVERLAY, activity);
    Deliver(CMsg(61006));
    // The message only marks the dialog closed, so the pointer is still valid here; after the next
    // Frame it must not be used.
    EXPECT_TRUE(activity->IsClosed());
    Frame();
    EXPECT_EQ(fx->states->GetDialog(CStateMgr::DLG_OVERLAY), nullptr);
}

// Only the award exchange dialog open: it gets the message; with the mail dialog open too, the
// mail dialog gets it and the award exchange dialog does not.
TEST_F(RoomNet, AwardExchangeOnlyWhileNoMainDialogIsOpen)
{
    Enter();
    CTestRoomDlg* award = Open(RDLG_EXCHANGE_AWARD);
    Deliver(WithBody(2999));
    EXPECT_EQ(award->seen, std::vector<uint16_t>{2999});
    CTestRoomDlg* mail = Open(RDLG_MAIL);
    Deliver(WithBody(2998));
    EXPECT_EQ(award->seen.size(), 1u);
    EXPECT_EQ(mail->seen, std::vector<uint16_t>{2998});
}

TEST_F(RoomNet, PetRefreshReachesThePetDialogOnceFirst)
{
    Enter();
    CTestRoomDlg* pet = Open(RDLG_PET_INFO);
    Open(RDLG_OPTION);
    Deliver(WithBody(11011));
    EXPECT_EQ(pet->seen, std::vector<uint16_t>{11011});
    // The pet dialog also has a place in the general forwarding, so its single entry shows that it
    // does not get 11011 a second time there.
    EXPECT_EQ(MsgLog(), (std::vector<std::string>{"pet", "option"}));
    Deliver(WithBody(11012));
    EXPECT_EQ(pet->seen.size(), 2u);
}

// Every dialog reads the message from its start, whatever the one before read.
TEST_F(RoomNet, EveryDialogReadsFromTheStartInTheForwardingOrder)
{
    Enter();
    // The dialogs are opened in the order of their enum, which has no bearing on the order they
    // get the message in.
    for (int kind = 0; kind < RDLG_COUNT; ++kind)
        Open(ERoomDialog(kind));
    Deliver(WithBody(3000, 0x61));
    const std::vector<std::string> expected = {
        "CRefineDlg", "CRefineExDlg", "CTreasureHouseDlg", "CRightsGameDlg", "CLoveTreeSystemDlg", "CRainbowDlg",
        "CCertificateDlg", "CBangleSystemShowDlg", "CVipSystemDlg", "mail", "CHouseCabinetDlg", "CMyCohabitHouseInfoDlg",
        "CEventInquiresDlg", "CMusicSelDlg", "CPlayerInformationDlg", "CInviteDlg", "items", "CCheerbandDlg", "pet", "CBabyInfoDlg", "option",
        // the others, always
        "CCohabitTaskDlg", "CPlantDlg", "CCarnieDlg", "CAngelGiftDlg", "CWishDlg", "CAngelDlg", "CWishListDlg", "CWishGiftListDlg", "CPiecesDlg", "CTheBossDlg", "CAvtDepartDlg",
        "CChibangDlg", "CBangleSystemDlg"};
    EXPECT_EQ(MsgLog(), expected);
    // A dialog that read nothing passes this loop unnoticed; the order check above is what proves
    // delivery.
    for (CTestRoomDlg* d : live)
        for (uint8_t b : d->firstBytes)
            EXPECT_EQ(b, 0x61) << d->kind;
    // It is open as well, but gets nothing while a main dialog is.
    EXPECT_EQ(Live("CExchangeAwardDlg")->seen.size(), 0u);
    EXPECT_EQ(Live("CInterMotionDlg")->seen.size(), 0u) << "the interaction motion dialog is not forwarded to";
}

TEST_F(RoomNet, UnknownIdsStillReachTheDialogs)
{
    Enter();
    CTestRoomDlg* wings = Open(RDLG_WINGS);
    // Neither id has a route: the table starts at 2001, and 65535 is checked in the table test.
    Deliver(WithBody(1));
    Deliver(WithBody(65535));
    EXPECT_EQ(wings->seen, (std::vector<uint16_t>{1, 65535}));
}

} // namespace roomnettest
