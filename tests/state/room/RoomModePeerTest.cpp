// Song, scene and mode over TLS with the scripted peer and the real system root: the host of a
// plain room gets the settings of a colourful room (3001, class 3): the room sends the song
// request in the colourful form (4000), team 0 (4004) and the mode request (4006), each against
// bytes written out by hand, and shows the colourful stage; the server's 3010 ends the run. A
// guest sees the host's mode, song and scene (4007, 4001, 4003) on his panels.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "data/room/FreeModeGlobals.h"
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
        roompeer::RegisterWaysBack();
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

// A guest's view of the host's choices: 4007 to free mode (game mode 11) shows the free-mode
// panel and the item panel's free-mode background; a song with difficulty 2 in level band 1
// (4001) shows the band's text and leaves the guest his own difficulty; scene 5 (4003) shows its
// picture; each through the router into the room of the real system root.
struct SChoices {
    bool freePanel = false, freeItemBg = false, normalItemBg = true;
    std::string modeBand, bandAfterSong;
    uint8_t difficulty = 0, freeDifficulty = 0;
    bool scene5 = false, randomScene = true;
};
SChoices g_choices;

class CChoicesRoom : public CStateRoom {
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
        if (msg->GetID() == 4007) {
            g_choices.freePanel = lobbyui::IsVisible("FreeModePanel");
            g_choices.freeItemBg = lobbyui::IsVisible("ziyouBG");
            g_choices.normalItemBg = lobbyui::IsVisible("ItemBG");
        } else if (msg->GetID() == 4001) {
            auto* name = dynamic_cast<Ctl2D::CCtlLabel*>(lobbyui::Find("songname"));
            g_choices.bandAfterSong = name ? name->GetText() : "";
            g_choices.difficulty = room->difficulty;
            g_choices.freeDifficulty = room->freeMode.difficulty;
        } else if (msg->GetID() == 4003) {
            g_choices.scene5 = lobbyui::IsVisible("scene5");
            g_choices.randomScene = lobbyui::IsVisible("randomscene");
        }
    }
};

class RoomChoicesPeer : public roompeer::CRoomPeerTest<CChoicesRoom> {
protected:
    // Free mode's first use takes the room's difficulty: each run starts from none.
    void SetUp() override
    {
        CRoomPeerTest::SetUp();
        g_choices = SChoices();
        ResetFreeModeGlobals();
    }
    void TearDown() override
    {
        ResetFreeModeGlobals();
        CRoomPeerTest::TearDown();
    }
};

TEST_F(RoomChoicesPeer, ModeSongAndSceneOfTheHostReachTheGuestsPanels)
{
    SIntoRoomSpec spec;
    spec.header.localSeat = 1;
    spec.header.hostSeat = 0;
    spec.header.levelBand = 255;
    SRoomSeatSpec host, me;
    host.seat = 0;
    host.state = 1;
    host.player.name = "ann";
    me.seat = 1;
    me.state = 1;
    me.player.name = "me";
    me.player.sex = 1;
    spec.seats = {host, me};

    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept().Send(MakeIntoRoomAck(spec)).Expect(CMsg(58003));
    roompeer::ExpectEntryRequests(peer, false);
    peer.ExpectId(CStateRoom::kMsgSeatItems);
    // 4007: room class 0, game mode 11, key style 0, no show time.
    peer.Send(MakeBytes(4007, {0, 11, 0, 0}));
    // 4001: song 101 + 0xFFFFFF, difficulty 2, level band 1.
    peer.Send(MakeBytes(4001, {0x64, 0x00, 0x00, 0x01, 2, 1}));
    // 4003: scene 5, not random.
    peer.Send(MakeBytes(4003, {5, 0, 0, 0, 0}));
    peer.Send(CMsg(3010));
    roompeer::RunClient(peer, m_hooks);
    EXPECT_TRUE(g_choices.freePanel);
    EXPECT_TRUE(g_choices.freeItemBg);
    EXPECT_FALSE(g_choices.normalItemBg);
    EXPECT_EQ(g_choices.bandAfterSong, "随机难度 1-9");
    // In free mode a guest plays the difficulty of his own choice (the room's 1 when free mode
    // began), not the host's 2.
    EXPECT_EQ(g_choices.freeDifficulty, 1);
    EXPECT_EQ(g_choices.difficulty, 1);
    EXPECT_TRUE(g_choices.scene5);
    EXPECT_FALSE(g_choices.randomScene);
}

} // namespace roommodepeertest
