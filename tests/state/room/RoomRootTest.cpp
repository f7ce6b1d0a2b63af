// The room in the running client on the starter set: the state machine builds state 6 (a house
// room, so the plant folders come too), Escape on its screen asks to leave (3005), the peer grants it (3006)
// and the room leads back to the hall (its lobby view); from there the room is entered again and
// left for the song state. The room's overhead plates and bubbles go with it: none stays on the
// seat overlays over the hall. Recording states stand in for 1, 16 and 10 and look at the picture
// folders and the ring effects each way leaves behind.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlStatic.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/EventPump.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/room/StateRoom.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelMain.h"
#include "system/StateMgrAccess.h"
#include "system/WindowWnd.h"
#include "system/input/InputEvent.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

namespace roomroottest {

struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    std::vector<int> roomsBuilt; // previous state of each room built
    bool foldersInRoom = false, arrowOnFirstEntry = false, plantsInRoom = false;
    bool lobbyClean = false, ringsClearedForLobby = false;
    bool arrowKeptForSong = false, ringsKeptForSong = false, roomGoneForSong = false;
    // What stands on the UI manager's sixteen seat overlays: in each room, and in the hall between.
    int overlaysFirstRoom = -1, overlaysInHall = -1;
    bool ownPlateShown = false;
    int stage = 0;
};
SSeen g_seen;
CTestPeer* g_peer = nullptr;
CPlayerInfo g_me; // outlives the room session's seat
uint64_t g_deadline = 0;

void CloseWindow()
{
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_CLOSE, 0, 0);
}

void Fail(const std::string& what)
{
    g_seen.failures.push_back("stage " + std::to_string(g_seen.stage) + ": " + what);
    g_seen.stage = -1;
    CloseWindow();
}

bool Loaded(const char* picture)
{
    std::vector<STexRect> frames;
    CUIPicMgr* pics = CUIPicMgr::Get();
    return pics && (pics->GetPic(picture, &frames), !frames.empty());
}

// The controls on the sixteen seat overlays (the plates and bubbles of a room).
int OverlayControls()
{
    int count = 0;
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        for (int seat = 0; seat < 16; ++seat)
            for (Ctl2D::CCtlBase* c = ui->GetSubLayer(seat) ? ui->GetSubLayer(seat)->m_firstChild : nullptr; c;
                 c = c->m_nextSibling)
                ++count;
    return count;
}

bool Guard()
{
    if (testsupport::AnswerCloseQuestion() || g_seen.stage < 0)
        return false;
    if (SDL_GetTicks64() > g_deadline) {
        Fail("no progress");
        return false;
    }
    return true;
}

// The real room, watched: Escape on its first frame of the first visit, the song state on the
// second.
class CWatchedRoom : public CStateRoom {
public:
    CWatchedRoom()
    {
        CStateMgr* mgr = CStateMgr::Get();
        g_seen.roomsBuilt.push_back(mgr ? mgr->GetPreviousStateId() : -1);
    }
    void MainStep() override
    {
        CStateRoom::Update();
        if (!Guard() || ++m_frames != 2)
            return;
        if (g_seen.stage == 2) {
            g_seen.foldersInRoom = Loaded("room_whole") && Loaded("roomdlg_whole") && Loaded("baby_whole") &&
                                   Loaded("intermotion_whole") && Loaded("supercalldlg_whole");
            g_seen.arrowOnFirstEntry = Loaded("arrow\\arrow.an");
            g_seen.plantsInRoom = Loaded("plant_whole") && Loaded("planttip\\planttip.an");
            g_seen.overlaysFirstRoom = OverlayControls();
            g_seen.ownPlateShown = GetPlate(0).plate && GetPlate(0).plate->IsVisible();
            g_seen.stage = 3;
            // Escape on the room screen, no dialog open: the leave request.
            SInputEvent escape;
            escape.nType = INPUT_KEY_UP;
            escape.nParam = CQelUIMgr::kKeyEscape;
            escape.nData = SInputEvent::PackPos(10, 10);
            if (CQelUIMgr* ui = CQelUIMgr::Get())
                ui->OnInput(escape);
        } else if (g_seen.stage == 5) {
            g_seen.stage = 6;
            ChangeStateTo(10);
        }
    }

private:
    int m_frames = 0;
};

class CDriver : public IState {
public:
    explicit CDriver(int number) : m_number(number) {}
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    void MainStep() override
    {
        if (!Guard())
            return;
        CRoomSession* room = CRoomSession::Get();
        INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
        if (!room || !net)
            return Fail("no room session or network");
        switch (g_seen.stage) {
        case 0:
            if (!net->Connect("127.0.0.1", g_peer->GetPort()))
                return Fail("connect did not start");
            g_seen.stage = 1;
            return;
        case 1:
            if (!net->IsConnected())
                return;
            room->houseRoom = 1;
            room->houseId = 12;
            room->keyStyle = 0;
            // The player sits at seat 0 as the host of room 1, his record stamped with it (a room
            // nobody is present in keeps its screen disabled).
            std::snprintf(g_me.m_name, sizeof g_me.m_name, "%s", "me");
            room->roomNumber = g_me.m_seat = 1;
            room->localSeat = room->hostSeat = 0;
            room->seatStates[0] = 1;
            room->seatPlayers[0] = &g_me;
            room->ringEffect1 = room->ringEffect2 = 5;
            g_seen.stage = 2;
            ChangeStateTo(6);
            return;
        case 3: // the hall's lobby view after the granted leave
            if (m_number != CStateMgr::kStateCommunityHall)
                return;
            g_seen.lobbyClean = !Loaded("room_whole") && !Loaded("plant_whole") && !Loaded("arrow\\arrow.an") &&
                                !Loaded("baby_whole") && room->houseId == -1;
            g_seen.ringsClearedForLobby = room->ringEffect1 == 0 && room->ringEffect2 == 0;
            g_seen.overlaysInHall = OverlayControls();
            room->houseRoom = 0;
            room->ringEffect1 = room->ringEffect2 = 5;
            g_seen.stage = 5;
            ChangeStateTo(6);
            return;
        case 6: // the song state
            if (m_number != 10)
                return;
            g_seen.arrowKeptForSong = Loaded("arrow\\arrow.an");
            g_seen.roomGoneForSong = !Loaded("room_whole") && !Loaded("intermotion_whole");
            g_seen.ringsKeptForSong = room->ringEffect1 == 5 && room->ringEffect2 == 5;
            g_seen.stage = 7;
            g_peer->RequestStop();
            CloseWindow();
            return;
        default: return;
        }
    }

private:
    int m_number;
};

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

class RoomRoot : public testsupport::CStarterRootTest {
protected:
    RoomRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_deadline = testsupport::HangGuardDeadline();
        for (int number : {1, int(CStateMgr::kStateCommunityHall), 10})
            CStateFactory::Register(number, [number] { return static_cast<IState*>(new CDriver(number)); });
        CStateFactory::Register(6, [] { return static_cast<IState*>(new CWatchedRoom); });
    }
};

TEST_F(RoomRoot, EnteredLeftForTheLobbyAndForTheSong)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    SPeerRule leave;
    leave.id = CStateRoom::kMsgLeaveRoom;
    CMsg granted(3006);
    granted.Write(int32_t(0)).Write(uint8_t(0));
    leave.replies.push_back({3006, {granted.GetBody(), granted.GetBody() + granted.GetBodySize()}, {}});
    peer.AddRule(leave);
    for (uint16_t id : {CStateRoom::kMsgSeatItems, uint16_t(2100)}) {
        SPeerRule quiet;
        quiet.id = id;
        quiet.ignore = true;
        peer.AddRule(quiet);
    }
    g_peer = &peer;
    peer.Start();

    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    g_peer = nullptr;
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
    EXPECT_EQ(g_seen.stage, 7);
    EXPECT_EQ(g_seen.roomsBuilt, (std::vector<int>{1, CStateMgr::kStateCommunityHall}));
    EXPECT_TRUE(g_seen.foldersInRoom);
    EXPECT_TRUE(g_seen.arrowOnFirstEntry);
    EXPECT_TRUE(g_seen.plantsInRoom);
    EXPECT_TRUE(g_seen.lobbyClean) << "every folder the room loaded is gone, the house number too";
    EXPECT_TRUE(g_seen.ringsClearedForLobby);
    EXPECT_TRUE(g_seen.arrowKeptForSong);
    EXPECT_TRUE(g_seen.roomGoneForSong);
    EXPECT_TRUE(g_seen.ringsKeptForSong) << "key style 0 into the song keeps the ring effects";
    // The room's plates and bubbles stand on the overlays while it lives; none stays over the hall.
    EXPECT_TRUE(g_seen.ownPlateShown);
    EXPECT_GE(g_seen.overlaysFirstRoom, 16 + 12);
    EXPECT_EQ(g_seen.overlaysInHall, 0) << "the room's plates stay behind over the hall";
}

} // namespace roomroottest
