// The room's keys, options and small messages over TLS with the scripted peer, the router, the
// room session and the room state of the real system root: a held left arrow gives the stand and
// walk requests (4033) against written bytes and its release the stand; the host's ring arrow
// sends 3050 and the answer's value (3051) is kept; the peer's 4034 walks seat 2; the first mail
// list (6001, one unread mail) asks for the item lists (7000, 7017); then the room asks to
// leave (3005), the peer grants it (3006) and the room fades out to the lobby (the hall's
// stand-in).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/RoomMsgWriter.h"
#include "support/net/TestPeer.h"

namespace roomkeyspeertest {

struct SSeen {
    int32_t ringValue = 0;
    bool seat2Walking = false;
    bool unreadMail = false;
    bool released = false;
};
SSeen g_seen;

class CKeysRoom : public CStateRoom {
public:
    void MainStep() override
    {
        if (!roompeer::Guard())
            return;
        CStateRoom::Update();
        if (!m_go)
            return;
        ++m_frames;
        if (m_frames == 1) {
            // The seat items have come (their requests stop): the left arrow from a known point.
            if (CRoomAvatar* actor = GetLocalActor())
                actor->SetPosition({10.0f, 0.0f, 20.0f});
            OnRoomKeyDown(203, 0, nullptr);
        } else if (m_frames == 20) {
            OnRoomKeyUp(203, 0, nullptr);
            g_seen.released = true;
            OnRingButtonClick(0, lobbyui::Find("plm_ring1_right"), 0);
        }
    }
    void OnNetMsg(CMsg* msg) override
    {
        CStateRoom::OnNetMsg(msg);
        if (!msg)
            return;
        switch (msg->GetID()) {
        case 14006: m_go = true; break;
        case 3051:
            if (const CPlayerInfo* own = CPlayerInfoMgr::Get() ? CPlayerInfoMgr::Get()->GetOwnInfo() : nullptr)
                g_seen.ringValue = own->m_room.ringValue;
            break;
        case 4034: g_seen.seat2Walking = GetSeatActor(2) && GetSeatActor(2)->m_bWalking; break;
        case 6001:
            g_seen.unreadMail = HasUnreadMail();
            LeaveRoom(0, nullptr, 0);
            break;
        default: break;
        }
    }

private:
    bool m_go = false;
    int m_frames = 0;
};

class RoomKeysPeer : public roompeer::CRoomPeerTest<CKeysRoom> {
protected:
    void SetUp() override
    {
        CRoomPeerTest::SetUp();
        g_seen = SSeen();
        // The log-in's own record ("me", the owner of the ring of item 100981).
        roompeer::Run().onRoomAnswer = [](CRoomSession&) {
            CPlayerInfo me;
            std::snprintf(me.m_name, sizeof me.m_name, "me");
            me.m_gender = 1;
            me.m_noteModFlags[2] = 1;
            if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
                players->AddOrUpdatePlayer(me, true, true);
        };
    }
    static SRoomSeatSpec Player(uint8_t seat, const char* name, uint8_t sex)
    {
        SRoomSeatSpec s;
        s.seat = seat;
        s.state = 1;
        s.player.name = name;
        s.player.sex = sex;
        return s;
    }
    static CMsg IntoRoom()
    {
        SIntoRoomSpec spec;
        spec.header.localSeat = 0;
        spec.header.hostSeat = 0;
        spec.header.levelBand = 255;
        spec.seats = {Player(0, "me", 1), Player(2, "ann", 0)};
        return MakeIntoRoomAck(spec);
    }
    static CMsg Walk(uint8_t direction, uint8_t standing, float x, float y, float z)
    {
        CMsg m(CStateRoom::kMsgWalk);
        m.Write(direction).Write(standing).Write(x).Write(y).Write(z);
        return m;
    }
};

TEST_F(RoomKeysPeer, WalkRingsMailAndLeave)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept().Send(IntoRoom()).Expect(CMsg(58003));
    roompeer::ExpectEntryRequests(peer, false);
    peer.ExpectId(CStateRoom::kMsgSeatItems);
    peer.Send(CMsg(14006));
    // The press: the next frame stands the dancer (direction 0 as it stood) and walks it left.
    peer.Expect(Walk(0, 1, 10.0f, 0.0f, 20.0f)).Expect(Walk(1, 0, 10.0f, 0.0f, 20.0f));
    // The release stands it where it got to.
    peer.ExpectPrefix(MakeBytes(CStateRoom::kMsgWalk, {1, 1}));
    // The first ring on: 3050 {100981, none}; the answer's value is kept.
    peer.Expect(MakeBytes(3050, {0x75, 0x8A, 0x01, 0x00, 0, 0, 0, 0}));
    peer.Send(MakeBytes(3051, {0, 0, 0, 0, 7, 0, 0, 0}));
    // ann walks right from (30, 0, 40).
    CMsg moved(4034);
    moved.Write(uint8_t(2)).Write(uint8_t(3)).Write(uint8_t(0)).Write(30.0f).Write(0.0f).Write(40.0f);
    peer.Send(moved);
    // One unread mail: the item lists, then the room leaves.
    CMsg mail(6001);
    mail.Write(int32_t(1)).Write(uint8_t(0)).Write(int32_t(5));
    mail.WriteString("ann").WriteString("hi").WriteString("text").Write(int32_t(0)).Write(uint8_t(0));
    peer.Send(mail);
    peer.Expect(MakeBytes(7000, {0, 0, 0, 0})).Expect(CMsg(7017));
    peer.Expect(CMsg(CStateRoom::kMsgLeaveRoom));
    peer.Send(MakeBytes(3006, {0, 0, 0, 0}));
    roompeer::RunClient(peer, m_hooks);
    EXPECT_TRUE(g_seen.released);
    EXPECT_EQ(g_seen.ringValue, 7);
    EXPECT_TRUE(g_seen.seat2Walking);
    EXPECT_TRUE(g_seen.unreadMail);
    EXPECT_EQ(roompeer::Run().lobbyEntries, 1);
}

} // namespace roomkeyspeertest
