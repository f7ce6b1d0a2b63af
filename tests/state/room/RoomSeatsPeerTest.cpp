// Seats and players over TLS with the scripted peer, the router, the room session and the room
// state of the real system root: two players in the room (3003); a third enters (3004: his entry
// line, 58003); the local team changes (4005); a guest gets ready (4009: the ready mark); the
// local player moves to onlooker seat 7 (3022); the third leaves (3007: his leave line, 58003);
// the server removes the local player (3010): the room's closing transition leads to the lobby,
// since the community hall has no class in this client yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/lists/CtlTextList.h"
#include "avatar/RoomAvatar.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/RoomMsgWriter.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "system/QelMain.h"

namespace roomseatspeertest {

// What the watched room saw after each message of the script.
struct SSeen {
    bool entered = false, entryLine = false, team = false, ready = false, moved = false, leaveLine = false,
         removed = false;
};
SSeen g_seen;

std::string ChatText()
{
    auto* list = dynamic_cast<Ctl2D::CCtlTextList*>(lobbyui::Find("AllChatList"));
    std::string all, row;
    for (int32_t r = 0; list && r < list->GetRowCount(); ++r)
        if (list->GetItemText(r, 0, row))
            all += row + "\n";
    return all;
}

class CWatchedRoom : public CStateRoom {
public:
    void MainStep() override
    {
        if (roompeer::Guard())
            CStateRoom::Update();
    }
    void OnNetMsg(CMsg* msg) override
    {
        CStateRoom::OnNetMsg(msg);
        const CRoomSession* room = CRoomSession::Get();
        if (!msg || !room)
            return;
        switch (msg->GetID()) {
        case 3004:
            g_seen.entered = GetSeatActor(2) != nullptr;
            g_seen.entryLine = ChatText().find("bob 进入舞台游戏") != std::string::npos;
            break;
        case 4005: g_seen.team = lobbyui::IsChecked(lobbyui::Find("teamB")); break;
        case 4009: g_seen.ready = lobbyui::Find("charready1") && lobbyui::Find("charready1")->IsVisible(); break;
        case 3022:
            g_seen.moved = room->localSeat == 7 && GetSeatActor(7) && !GetSeatActor(0) &&
                           lobbyui::Find("play")->IsVisible();
            break;
        case 3007:
            g_seen.leaveLine = ChatText().find("bob 离开舞台") != std::string::npos && !GetSeatActor(2);
            break;
        case 3010: g_seen.removed = GetNextState() >= 0; break;
        default: break;
        }
    }
};

class RoomSeatsPeer : public roompeer::CRoomPeerTest<CWatchedRoom> {
protected:
    void SetUp() override
    {
        CRoomPeerTest::SetUp();
        g_seen = SSeen();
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
    // "me" (seat 0, the host) and "ann" (seat 1).
    static CMsg IntoRoom()
    {
        SIntoRoomSpec spec;
        spec.header.localSeat = 0;
        spec.header.hostSeat = 0;
        spec.header.levelBand = 255;
        spec.seats = {Player(0, "me", 1), Player(1, "ann", 0)};
        return MakeIntoRoomAck(spec);
    }
    static CMsg Bytes(uint16_t id, const std::vector<uint8_t>& bytes) { return MakeBytes(id, bytes); }
};

TEST_F(RoomSeatsPeer, PlayersComeMoveAndGo)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept().Send(IntoRoom()).Expect(CMsg(58003));
    roompeer::ExpectEntryRequests(peer, false);
    peer.ExpectId(CStateRoom::kMsgSeatItems);
    SRoomPlayerSpec bob;
    bob.name = "bob";
    bob.fame = 100;
    // The session asks for the newcomer's extra information (14000), the room for the intimacy.
    peer.Send(MakePlayerEntered(0, 2, bob)).ExpectId(14000).Expect(CMsg(58003));
    peer.Send(Bytes(4005, {0, 2})).Send(Bytes(4009, {1, 1}));
    // 3022: from 0 to 7, host 1, style 0, then the mover's walk fields (the seat is empty).
    CMsg move(3022);
    move.Write(uint8_t(0)).Write(uint8_t(7)).Write(uint8_t(1)).Write(uint8_t(0));
    move.Write(uint8_t(0)).Write(uint8_t(1)).Write(0.0f).Write(0.0f).Write(0.0f);
    peer.Send(move);
    peer.Send(Bytes(3007, {2, 1, 0})).Expect(CMsg(58003));
    peer.Send(CMsg(3010));
    roompeer::RunClient(peer, m_hooks);
    EXPECT_TRUE(g_seen.entered);
    EXPECT_TRUE(g_seen.entryLine);
    EXPECT_TRUE(g_seen.team);
    EXPECT_TRUE(g_seen.ready);
    EXPECT_TRUE(g_seen.moved);
    EXPECT_TRUE(g_seen.leaveLine);
    EXPECT_TRUE(g_seen.removed);
    EXPECT_EQ(roompeer::Run().lobbyEntries, 1) << "the lobby after the room's closing transition";
}

} // namespace roomseatspeertest
