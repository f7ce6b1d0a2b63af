// The garden of a house room over TLS with the scripted peer, the router, the room session and the
// room state of the real system root on the starter set (house scene 40, four pots): a pot click
// asks 13041; 13042 with tend flag 0 asks to water, Yes sends 13043 (against its written bytes);
// a ripe pot with tend flag 1 asks to harvest, Yes sends 13050; the partner's invitation 13065
// answered Yes sends 13064; the growth 13062 plants pot 3 in the scene and the removal 13063
// puts its empty pot back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/RoomMsgWriter.h"
#include "support/net/TestPeer.h"
#include "system/scene/Mesh.h"
#include "system/stage/StageScene.h"

namespace roomgardenpeertest {

struct SSeen {
    int scene = -1;
    int potCount = 0;
    const void* emptyPot = nullptr;   // pot 3's mesh on entry
    const void* planted = nullptr;    // after 13062
    const void* removed = nullptr;    // after 13063
    uint8_t kindAfterGrowth = 0, kindAfterRemoval = 99;
    int questions = 0;
};
SSeen g_seen;

void PressYes()
{
    if (Ctl2D::CCtlBase* yes = lobbyui::Find("Dialog-Yes")) {
        ++g_seen.questions;
        yes->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(yes)), 0);
    }
}

class CGardenRoom : public CStateRoom {
public:
    void MainStep() override
    {
        if (!roompeer::Guard())
            return;
        CStateRoom::Update();
        if (!m_clicked) {
            m_clicked = true;
            if (CStageScene* stage = GetStage()) {
                g_seen.scene = stage->GetSceneNumber();
                g_seen.potCount = int(stage->GetPotCount());
                g_seen.emptyPot = stage->GetObjectMesh(2);
            }
            OnHouseObjectPicked(0); // the first pot
        }
    }
    void OnNetMsg(CMsg* msg) override
    {
        CStateRoom::OnNetMsg(msg);
        CCohabitRoomSession* house = CCohabitRoomSession::Get();
        if (!msg || !house)
            return;
        switch (msg->GetID()) {
        case 13042:
        case 13065: PressYes(); break;
        case 13044: OnHouseObjectPicked(1); break; // the second pot, ripe by now
        case 13062:
            g_seen.kindAfterGrowth = house->pots[2]->kind;
            g_seen.planted = GetStage() ? GetStage()->GetObjectMesh(2) : nullptr;
            break;
        case 13063:
            g_seen.kindAfterRemoval = house->pots[2]->kind;
            g_seen.removed = GetStage() ? GetStage()->GetObjectMesh(2) : nullptr;
            break;
        default: break;
        }
    }

private:
    bool m_clicked = false;
};

class RoomGardenPeer : public roompeer::CRoomPeerTest<CGardenRoom> {
protected:
    void SetUp() override
    {
        CRoomPeerTest::SetUp();
        g_seen = SSeen();
        roompeer::MakeOwnRecordOnEntry(0);
    }
    // A house room of kind 2 (scene 40): "me" alone at seat 0, the host.
    static CMsg IntoHouseRoom()
    {
        SIntoRoomSpec spec;
        spec.header.localSeat = 0;
        spec.header.hostSeat = 0;
        spec.houseRoom = 1;
        spec.house.byteB = 2;
        SRoomSeatSpec me;
        me.seat = 0;
        me.state = 1;
        me.player.name = "me";
        spec.seats = {me};
        return MakeIntoRoomAck(spec);
    }
};

TEST_F(RoomGardenPeer, WaterHarvestDoubleCareAndThePots)
{
    CTestPeer peer;
    roompeer::OpenRoomScript(peer, IntoHouseRoom());
    // The first pot: 13041 {home flag 0}; pot 1 grows (apple tree, stage 2) and needs water, tend
    // flag 0: the water question, Yes.
    peer.Expect(MakeBytes(13041, {0}));
    peer.Send(MakeBytes(13042, {0, 0, 0, 0, 2, 0, 0, 0,                   // result 0, two pots
                                1, 3, 2, 50, 0, 0, 0, 0, 0, 0, 1,        // pot 1: kind 3, stage 2, growth 50, needs water
                                2, 8, 3, 90, 0, 0, 0, 0, 0, 0, 0,        // pot 2: kind 8, ripe
                                0, 0, 1, 0, 0}));                        // tend 0, level 0, planting 1, spare, style 0
    // 13043: pot 1, care kind 4, home flag 0, 0, "me", the two care bytes 0.
    peer.Expect(MakeBytes(13043, {1, 4, 0, 0, 2, 0, 'm', 'e', 0, 0}));
    // The owner's watering: result 0, pot 1, kind 4, gained 1, total 51, own 1, result byte 0.
    peer.Send(MakeBytes(13044, {0, 0, 0, 0, 1, 4, 1, 0, 0, 0, 51, 0, 0, 0, 1, 0, 0, 0}));
    // The second pot, ripe, tend flag 1: the harvest question, Yes: 13050 {"me", pot 2, kind 8,
    // home flag 0 as an i32}.
    peer.Expect(MakeBytes(13041, {0}));
    peer.Send(MakeBytes(13042, {0, 0, 0, 0, 1, 0, 0, 0, 2, 8, 3, 90, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}));
    peer.Expect(MakeBytes(13050, {2, 0, 'm', 'e', 2, 8, 0, 0, 0, 0}));
    // The partner asks to care together; Yes: 13064 {1, 5, 6}.
    peer.Send(MakeBytes(13065, {5, 6}));
    peer.Expect(MakeBytes(13064, {1, 5, 6}));
    // Pot 3 sprouts (kind 3, stage 1 after 0), then is removed.
    peer.Send(MakeBytes(13062, {3, 3, 1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    peer.Send(MakeBytes(13063, {0, 0, 0, 0, 3, 0}));
    peer.Send(CMsg(3010));
    roompeer::RunClient(peer, m_hooks);
    EXPECT_EQ(g_seen.scene, 40);
    EXPECT_EQ(g_seen.potCount, 4);
    EXPECT_EQ(g_seen.questions, 3);
    EXPECT_EQ(g_seen.kindAfterGrowth, 3);
    EXPECT_EQ(g_seen.kindAfterRemoval, 0);
    ASSERT_NE(g_seen.emptyPot, nullptr) << "the starter set's house scene has its pots";
    EXPECT_NE(g_seen.planted, g_seen.emptyPot) << "the sprout's model";
    EXPECT_EQ(g_seen.removed, g_seen.emptyPot) << "the empty pot again";
}

} // namespace roomgardenpeertest
