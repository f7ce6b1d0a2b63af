// The sofa of a house room over TLS with the scripted peer, the router, the room session and the
// room state of the real system root on the starter set (house scene 40): the sofa's click sends
// 4123 {1} against its written bytes; 4124 -2 shows "没有空位置" and frees the dancer, so a second
// click sends again; 4124 0 at place 1 puts the dancer on place 1 facing 0 degrees; the guest's
// 4127 at place 2 turns her to -90 degrees there, and her 4128 stands her up at place 2's spot.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "avatar/RoomAvatar.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/Msg.h"
#include "state/room/RoomHouseTables.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/RoomMsgWriter.h"
#include "support/net/TestPeer.h"
#include "ui/QelUIMgr.h"

namespace roomfurniturepeertest {

struct SPose {
    bool known = false;
    plat::math::Vector3 at{};
    float heading = 0;
};

struct SSeen {
    std::string refusal;
    SPose own, guestSeated, guestStood;
};
SSeen g_seen;

SPose PoseOf(CRoomAvatar* actor)
{
    SPose p;
    if (actor) {
        p.known = true;
        p.at = actor->m_vPos;
        p.heading = actor->m_fHeading;
    }
    return p;
}

bool Near(const plat::math::Vector3& a, const plat::math::Vector3& b)
{
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.z - b.z) < 0.01f;
}

class CSofaRoom : public CStateRoom {
public:
    void MainStep() override
    {
        if (!roompeer::Guard())
            return;
        CStateRoom::Update();
        if (!m_clicked) {
            m_clicked = true;
            ClickSofa();
        }
    }
    void OnNetMsg(CMsg* msg) override
    {
        CStateRoom::OnNetMsg(msg);
        if (!msg)
            return;
        switch (msg->GetID()) {
        case 4124:
            if (!m_refused) {
                // The first answer is the refusal: its text, then the sofa again.
                m_refused = true;
                if (CQelUIMgr* ui = CQelUIMgr::Get())
                    if (auto* notice = dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()))
                        g_seen.refusal = notice->GetText();
                ClickSofa();
            } else {
                g_seen.own = PoseOf(GetSeatActor(0));
            }
            break;
        case 4127: g_seen.guestSeated = PoseOf(GetSeatActor(1)); break;
        case 4128: g_seen.guestStood = PoseOf(GetSeatActor(1)); break;
        default: break;
        }
    }

private:
    void ClickSofa()
    {
        // A dancer still walking in from its entry would refuse the sofa silently.
        if (CRoomAvatar* actor = GetSeatActor(0))
            actor->m_bWalking = 0;
        OnSofaClick();
    }
    bool m_clicked = false;
    bool m_refused = false;
};

class RoomFurniturePeer : public roompeer::CRoomPeerTest<CSofaRoom> {
protected:
    void SetUp() override
    {
        CRoomPeerTest::SetUp();
        g_seen = SSeen();
        roompeer::MakeOwnRecordOnEntry(0);
    }
    // A house room of kind 2 (scene 40): "me" at seat 0, the host, and "ann" at seat 1.
    static CMsg IntoHouseRoom()
    {
        SIntoRoomSpec spec;
        spec.header.localSeat = 0;
        spec.header.hostSeat = 0;
        spec.houseRoom = 1;
        spec.house.byteB = 2;
        SRoomSeatSpec me, ann;
        me.seat = 0;
        me.state = 1;
        me.player.name = "me";
        ann.seat = 1;
        ann.state = 1;
        ann.player.name = "ann";
        spec.seats = {me, ann};
        return MakeIntoRoomAck(spec);
    }
};

TEST_F(RoomFurniturePeer, SofaRefusedThenTakenAndTheGuestSitsAndStands)
{
    CTestPeer peer;
    roompeer::OpenRoomScript(peer, IntoHouseRoom());
    const CMsg sofa = MakeBytes(4123, {1, 0, 0, 0});
    peer.Expect(sofa);
    peer.Send(MakeBytes(4124, {0xFE, 0xFF, 0xFF, 0xFF})); // -2: no free place
    peer.Expect(sofa);
    peer.Send(MakeBytes(4124, {0, 0, 0, 0, 1}));
    peer.Send(MakeBytes(4127, {3, 0, 'a', 'n', 'n', 2}));
    peer.Send(MakeBytes(4128, {3, 0, 'a', 'n', 'n'}));
    peer.Send(CMsg(3010));
    roompeer::RunClient(peer, m_hooks);
    EXPECT_EQ(g_seen.refusal, "没有空位置");
    ASSERT_TRUE(g_seen.own.known);
    EXPECT_TRUE(Near(g_seen.own.at, roomhouse::FurniturePlace(40, 1)));
    EXPECT_EQ(g_seen.own.heading, 0.0f);
    ASSERT_TRUE(g_seen.guestSeated.known);
    EXPECT_TRUE(Near(g_seen.guestSeated.at, roomhouse::FurniturePlace(40, 2)));
    EXPECT_EQ(g_seen.guestSeated.heading, -90.0f);
    ASSERT_TRUE(g_seen.guestStood.known);
    EXPECT_TRUE(Near(g_seen.guestStood.at, roomhouse::StandUpPlace(40, 2)));
}

} // namespace roomfurniturepeertest
