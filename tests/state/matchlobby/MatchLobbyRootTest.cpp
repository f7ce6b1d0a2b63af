// The match lobby in the running client on the starter set, against the demo server's rules
// (tools/demo/frontdoor.peer): from a room (a stand-in for state 6) the chat line "比赛" brings
// the partner-challenge call 12024, the router sends the player to the real server selection,
// which enters match channel 5/1, and the real match lobby (state 4) opens with its pictures,
// the demo's bonus and countdown; Escape leads back to the server selection (1009 to the
// server). In a partner channel ("搭档") the event desk's sign-up (61000) is answered with the
// placement into a room of two, and the room (state 6) follows with the player at seat 1. In
// the match channel the user list holds the demo's two players, the room session its five
// texts, and the pop menu of 阿杰's row asks for him as a friend, which the server grants; the
// event desk's sign-up there places the player in the real match room (state 7), whose leave
// button (3005, answered 3006 {0}) leads back to the match lobby.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "ui/QelUIMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/DlgControls.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/EventPump.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/lobbysel/StateLobbySel.h"
#include "state/matchlobby/StateMatchLobby.h"
#include "state/matchroom/StateMatchRoom.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/StateMgrAccess.h"
#include "system/WindowWnd.h"
#include "system/render/UIPicMgr.h"

namespace mlobbyroottest {

struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    int stage = 0;
    int serverSelections = 0;
    int lineKind = 0;
    bool picturesLoaded = false;
    std::string bonus;
    bool countdown = false;
    bool partner = false;
    int roomsBuilt = 0;
    bool roomOfTwo = false;
    // The lists and the pop menu in the match channel.
    std::vector<std::string> users;
    std::string lastRoundText;
    std::string friendNotice;
    // The sign-up in a match channel into the match room and back.
    bool matchRoom = false;
    int lobbies = 0;
    bool roomBuilt = false;
    std::string roomSong;
    bool roomLeaveAsked = false;
};
SSeen g_seen;
CTestPeer* g_peer = nullptr;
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

// Stands in for the log-in (1) and the room (6).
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
        INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
        if (!net)
            return Fail("no network");
        if (m_number == 1 && g_seen.stage == 0) {
            if (!net->Connect("127.0.0.1", g_peer->GetPort()))
                return Fail("connect did not start");
            g_seen.stage = 1;
        } else if (m_number == 1 && g_seen.stage == 1 && net->IsConnected()) {
            g_seen.stage = 2;
            ChangeStateTo(6);
        } else if (m_number == 6 && g_seen.stage == 2 && !m_counted) {
            m_counted = true;
            ++g_seen.roomsBuilt;
            // The room's public chat line.
            CMsg line(3011);
            line.WriteString(g_seen.partner ? "搭档" : "比赛");
            StateNetSend(line, 1);
            g_seen.stage = 3;
        } else if (m_number == 6 && g_seen.stage == 4 && !m_counted) {
            m_counted = true;
            ++g_seen.roomsBuilt;
            CRoomSession* room = CRoomSession::Get();
            g_seen.roomOfTwo = room && room->roomNumber == 9 && room->localSeat == 1 && room->hostSeat == 1 &&
                               room->CountSeatedPlayers() == 2;
            g_seen.stage = 6;
            g_peer->RequestStop();
            CloseWindow();
        }
    }

private:
    int m_number;
    bool m_counted = false;
};

// The real server selection, counted.
class CWatchedServerSelection : public CStateLobbySel {
public:
    CWatchedServerSelection()
    {
        ++g_seen.serverSelections;
        if (g_seen.stage == 5) {
            g_seen.stage = 6;
            g_peer->RequestStop();
            CloseWindow();
        }
    }
};

// The real match lobby, watched: after a few frames its pictures and the demo's values, then
// Escape.
class CWatchedMatchLobby : public CStateMatchLobby {
public:
    CWatchedMatchLobby()
    {
        ++g_seen.lobbies;
        if (g_seen.stage == 8) {
            // Back from the match room: done.
            g_seen.stage = 6;
            g_peer->RequestStop();
            CloseWindow();
        }
    }
    void MainStep() override
    {
        CStateMatchLobby::MainStep();
        if (!Guard() || g_seen.stage != 3)
            return;
        if (CRoomSession* room = CRoomSession::Get())
            g_seen.lineKind = room->lineKind;
        if (g_seen.matchRoom) {
            if (++m_frames < 30)
                return;
            // The event desk's sign-up: the demo places the player in a room of two at once.
            StateNetSend(CMsg(61000), 1);
            g_seen.stage = 7;
            return;
        }
        if (g_seen.partner) {
            if (++m_frames < 30 || !IsPartnerSignedUp())
                return;
            // The event desk's sign-up, as its button sends it.
            StateNetSend(CMsg(61000), 1);
            g_seen.stage = 4;
            return;
        }
        auto* bonus = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl("bonus"));
        if (++m_frames < 30 || !bonus || bonus->GetText() != "300" || !IsCountdownActive())
            return;
        auto* users = dynamic_cast<Ctl2D::CCtlReportList*>(FindDlgCtl("AllUserList"));
        if (!users || users->GetRowCount() < 2)
            return;
        if (!m_asked) {
            // The demo's 阿杰 from the pop menu of his row: the friend request and its answer.
            std::vector<STexRect> frames;
            if (CUIPicMgr* pics = CUIPicMgr::Get())
                pics->GetPic("matchlobby\\male.an", &frames);
            g_seen.picturesLoaded = !frames.empty();
            g_seen.bonus = bonus->GetText();
            g_seen.countdown = IsCountdownActive();
            for (int32_t row = 0; row < users->GetRowCount(); ++row)
                g_seen.users.push_back(users->GetRow(row)->cells[0].text);
            if (CRoomSession* room = CRoomSession::Get())
                g_seen.lastRoundText = room->roundTexts[4];
            for (int32_t row = 0; row < users->GetRowCount(); ++row)
                if (users->GetRow(row)->cells[0].text == "阿杰")
                    users->m_rightClickHandlers.Raise(0, uintptr_t(row));
            Ctl2D::CCtlBase* add = FindDlgCtl("PopBtn_AddFriend");
            if (!add)
                return Fail("the pop menu has no PopBtn_AddFriend");
            add->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(add)), 0);
            m_asked = true;
            return;
        }
        auto* notice = dynamic_cast<CNoticeDlg*>(CQelUIMgr::Get() ? CQelUIMgr::Get()->GetNoticeDlg() : nullptr);
        if (!notice || notice->GetText() != "已将阿杰添加到好友列表")
            return;
        g_seen.friendNotice = notice->GetText();
        g_seen.stage = 5;
        GoBack();
    }

private:
    int m_frames = 0;
    bool m_asked = false;
};

// The real match room, watched: once built, its song label, then the leave button.
class CWatchedMatchRoom : public CStateMatchRoom {
public:
    void MainStep() override
    {
        CStateMatchRoom::MainStep();
        if (!Guard() || g_seen.stage != 7 || !IsBuilt() || ++m_frames < 30)
            return;
        g_seen.roomBuilt = true;
        if (auto* song = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl("songname")))
            g_seen.roomSong = song->GetText();
        Ctl2D::CCtlBase* leave = FindDlgCtl("leaveroom");
        if (!leave)
            return Fail("the match room has no leaveroom");
        leave->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(leave)), 0);
        auto* notice = dynamic_cast<CNoticeDlg*>(CQelUIMgr::Get() ? CQelUIMgr::Get()->GetNoticeDlg() : nullptr);
        g_seen.roomLeaveAsked = notice && notice->GetText() == "退回大厅……";
        g_seen.stage = 8;
    }

private:
    int m_frames = 0;
};

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

class MatchLobbyRoot : public testsupport::CStarterRootTest {
protected:
    MatchLobbyRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_deadline = testsupport::HangGuardDeadline();
        for (int number : {1, 6})
            CStateFactory::Register(number, [number] { return static_cast<IState*>(new CDriver(number)); });
        CStateFactory::Register(2, [] { return static_cast<IState*>(new CWatchedServerSelection); });
        CStateFactory::Register(4, [] { return static_cast<IState*>(new CWatchedMatchLobby); });
        CStateFactory::Register(7, [] { return static_cast<IState*>(new CWatchedMatchRoom); });
    }
    // The whole client against the demo server's rules, until a stage ends it.
    void RunClient()
    {
        CTestPeer peer;
        std::string error;
        ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
        peer.TrustInSettings();
        g_peer = &peer;
        peer.Start();
        EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
        peer.RequestStop();
        EXPECT_TRUE(peer.WaitDone(10000));
        g_peer = nullptr;
        EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
        EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
        EXPECT_EQ(g_seen.stage, 6);
    }
};

TEST_F(MatchLobbyRoot, TheCallFromARoomLeadsThroughServerSelectionIntoTheMatchLobbyAndBack)
{
    RunClient();
    EXPECT_EQ(g_seen.serverSelections, 2);
    EXPECT_EQ(g_seen.lineKind, 5);
    EXPECT_TRUE(g_seen.picturesLoaded);
    EXPECT_EQ(g_seen.bonus, "300");
    EXPECT_TRUE(g_seen.countdown);
    EXPECT_EQ(g_seen.users, (std::vector<std::string>{"小舞", "阿杰"}));
    EXPECT_EQ(g_seen.lastRoundText, "决赛");
    EXPECT_EQ(g_seen.friendNotice, "已将阿杰添加到好友列表");
}

TEST_F(MatchLobbyRoot, AMatchSignUpLeadsIntoTheMatchRoomAndItsLeaveBack)
{
    g_seen.matchRoom = true;
    RunClient();
    EXPECT_EQ(g_seen.lineKind, 5);
    EXPECT_TRUE(g_seen.roomBuilt);
    EXPECT_EQ(g_seen.roomSong, " 赛事指定歌曲 ");
    EXPECT_TRUE(g_seen.roomLeaveAsked);
    EXPECT_EQ(g_seen.lobbies, 2);
}

TEST_F(MatchLobbyRoot, APartnerSignUpIsPlacedInARoomOfTwo)
{
    g_seen.partner = true;
    RunClient();
    EXPECT_EQ(g_seen.lineKind, 7);
    EXPECT_EQ(g_seen.roomsBuilt, 2);
    EXPECT_TRUE(g_seen.roomOfTwo);
}

} // namespace mlobbyroottest
