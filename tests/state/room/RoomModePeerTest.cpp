// Song, scene and mode over TLS with the scripted peer and the real system root: the host of a
// plain room gets the settings of a colourful room (3001, class 3): the room sends the song
// request in the colourful form (4000), team 0 (4004) and the mode request (4006), each against
// bytes written out by hand, and shows the colourful stage; the server's 3010 ends the run.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "2DControl/CtlBase.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/RoomPeerHarness.h"
#include "state/room/StateRoom.h"
#include "support/RoomMsgWriter.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"

namespace roommodepeertest {

bool g_colourfulStage = false;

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
        if (msg && room && msg->GetID() == 3001)
            g_colourfulStage = room->sceneId == 37 && lobbyui::Find("scene_Space") &&
                               lobbyui::Find("scene_Space")->IsVisible();
    }
};

class CLobbyAgain : public roompeer::CLobbyStandIn {
public:
    CLobbyAgain() : CLobbyStandIn(true) {}
    void Initialize() override
    {
        CLobbyStandIn::Initialize();
        if (roompeer::Run().lobbyEntries == 0)
            return;
        roompeer::Run().done = true;
        if (roompeer::Run().peer)
            roompeer::Run().peer->RequestStop();
        roompeer::CloseWindow();
    }
};

class RoomModePeer : public testsupport::CStarterRootTest {
protected:
    RoomModePeer() : CStarterRootTest(&KeepBox) {}
    static void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
    {
        roompeer::Run().failures.push_back("box: " + text);
    }
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_colourfulStage = false;
        roompeer::StartRun();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new roompeer::CLobbyStandIn(false)); });
        CStateFactory::Register(3, [] { return static_cast<IState*>(new CLobbyAgain); });
        CStateFactory::Register(6, [] { return static_cast<IState*>(new CWatchedRoom); });
    }
};

TEST_F(RoomModePeer, AColourfulRoomsSettingsToTheHost)
{
    SIntoRoomSpec spec;
    spec.header.localSeat = 0;
    spec.header.hostSeat = 0;
    spec.header.levelBand = 255;
    spec.header.colorfulSongId = 101;
    SRoomSeatSpec me;
    me.seat = 0;
    me.state = 1;
    me.player.name = "me";
    me.player.sex = 1;
    spec.seats = {me};

    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept().Send(MakeIntoRoomAck(spec)).Expect(CMsg(58003));
    roompeer::ExpectEntryRequests(peer, false);
    peer.ExpectId(CStateRoom::kMsgSeatItems);
    // 3001: the room's name, class 3 (colourful), no password.
    CMsg settings(3001);
    settings.WriteString("彩").Write(uint8_t(3)).WriteString("");
    const std::vector<uint8_t> song = {3, 0x64, 0x00, 0x00, 0x01, 0, 0xFF, 0, 0, 0}; // 101 + 0xFFFFFF
    const std::vector<uint8_t> team = {0, 0, 0, 0};
    const std::vector<uint8_t> mode = {3, 0, 0, 0};
    peer.Send(settings).Expect(MakeBytes(4000, song)).Expect(MakeBytes(4004, team)).Expect(MakeBytes(4006, mode));
    peer.Send(CMsg(3010));
    roompeer::RunClient(peer, m_hooks);
    EXPECT_TRUE(g_colourfulStage);
    EXPECT_EQ(roompeer::Run().lobbyEntries, 1) << "the lobby after the room's closing transition";
}

} // namespace roommodepeertest
