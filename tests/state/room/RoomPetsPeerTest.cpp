// The companions of a room over TLS with the scripted peer, the router, the room session and the
// room state of the real system root on the starter set: a click on the own dancer opens the
// motion menu, the interaction group lists the learned motions and its second button (胜利) sends
// 11028 {pet 5, motion 6} against its written bytes; 11029 makes the companion play; 3032 gives the
// guest another pet; pet adventures of both kinds are each answered with 2000.
#include <gtest/gtest.h>

#include <string>

#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/RoomMsgWriter.h"
#include "support/net/TestPeer.h"

namespace roompetspeertest {

struct SSeen {
    bool menuOpened = false;
    int buttons = -1;
    uint8_t petPlayed = 0;
    int32_t guestPet = 0;
};
SSeen g_seen;

class CPetRoom : public CStateRoom {
public:
    void MainStep() override
    {
        if (!roompeer::Guard())
            return;
        CStateRoom::Update();
        if (m_step == 0 && GetSeatActor(0)) {
            // The click on the own dancer; the next frame opens the menu.
            QueueAvatarEventC(GetSeatActor(0));
            m_step = 1;
        } else if (m_step == 1 && GetPetMotionMenu().IsOpen()) {
            g_seen.menuOpened = true;
            OnPetMotionGroupSelected(1);
            g_seen.buttons = 0;
            for (int i = 0; i < CPetMotionMenu::kButtons && *GetPetMotionMenu().ButtonLabel(i); ++i)
                ++g_seen.buttons;
            OnPetMotionButton(1);
            m_step = 2;
        }
    }
    void OnNetMsg(CMsg* msg) override
    {
        CStateRoom::OnNetMsg(msg);
        if (!msg)
            return;
        if (msg->GetID() == 11029)
            if (CRoomAvatar* actor = GetSeatActor(0))
                g_seen.petPlayed = actor->m_pet.busy;
        if (msg->GetID() == 3032)
            if (const CRoomSession* room = CRoomSession::Get(); room && room->seatPlayers[1])
                g_seen.guestPet = room->seatPlayers[1]->m_currentPetId;
    }

private:
    int m_step = 0;
};

class RoomPetsPeer : public roompeer::CRoomPeerTest<CPetRoom> {
protected:
    void SetUp() override
    {
        CRoomPeerTest::SetUp();
        g_seen = SSeen();
        // The log-in's record: "me" with companion 5 of species 1000122 (whose commands the dancer
        // plays), all twelve motions learned.
        roompeer::Run().onRoomAnswer = [](CRoomSession&) {
            CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
            if (!players)
                return;
            CPlayerInfo me;
            std::snprintf(me.m_name, sizeof me.m_name, "me");
            me.m_gender = 1;
            players->AddOrUpdatePlayer(me, true, true);
            CPlayerInfo* own = players->GetOwnInfo();
            auto* pet = new CPetInfo; // the record owns it
            pet->m_id = 5;
            pet->m_kind = 1000122;
            pet->m_value3 = 0xFFF;
            own->m_pets[0] = own->m_pCurrentPet = pet;
            own->m_currentPetId = 5;
        };
    }
    static CMsg IntoRoom()
    {
        SIntoRoomSpec spec;
        spec.header.localSeat = 0;
        spec.header.hostSeat = 0;
        SRoomSeatSpec me = roompeer::SeatSpec(0, "me", 1), ann = roompeer::SeatSpec(1, "ann", 0);
        me.player.petId = 5;
        me.player.pet.id = 5;
        me.player.pet.kind = 1000122;
        ann.player.petId = 9;
        ann.player.pet.id = 9;
        ann.player.pet.kind = 1000121;
        spec.seats = {me, ann};
        return MakeIntoRoomAck(spec);
    }
};

TEST_F(RoomPetsPeer, TheMotionMenuAsksTheCompanionsPlayAndAdventuresAreAnswered)
{
    CTestPeer peer;
    roompeer::OpenRoomScript(peer, IntoRoom());
    peer.Expect(MakeBytes(11028, {5, 0, 0, 0, 6, 0, 0, 0}));
    peer.Send(MakeBytes(11029, {0, 0, 0, 0, 6, 0}));
    // The guest's new pet: seat 1, pet 12 of species 1000122 ("bo"), out.
    CMsg swap(3032);
    swap.Write(uint8_t(1));
    SPetBlock bo;
    bo.id = 12;
    bo.name = "bo";
    bo.kind = 1000122;
    bo.isOut = 1;
    swap.Write(bo.id);
    WriteRoomPet(swap, bo);
    peer.Send(swap);
    peer.Send(MakeBytes(11013, {0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0}));
    peer.Expect(CMsg(2000));
    peer.Send(MakeBytes(11013, {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 11, 0, 0, 0, 150, 0, 0, 0}));
    peer.Expect(CMsg(2000));
    peer.Send(CMsg(3010));
    roompeer::RunClient(peer, m_hooks);
    EXPECT_TRUE(g_seen.menuOpened);
    EXPECT_EQ(g_seen.buttons, 4) << "抱, 胜利, 失败, 欢庆";
    EXPECT_EQ(g_seen.petPlayed, 1) << "胜利 as the companion's chat command";
    EXPECT_EQ(g_seen.guestPet, 12);
}

} // namespace roompetspeertest
