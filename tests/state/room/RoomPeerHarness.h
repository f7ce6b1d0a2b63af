#pragma once
// What the room's tests over TLS with the scripted peer and the real system root share: the run's
// failures and deadline, the window's close, and a stand-in for the log-in (1) and the lobby (3)
// that connects to the peer and turns the room's answer 3003 into state 6 as the lobby does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <cstdio>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "platform/EventPump.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "support/HangGuard.h"
#include "support/RoomMsgWriter.h"
#include "support/StarterRootTest.h"
#include "support/CloseQuestion.h"
#include "support/DemoRulesPeer.h"
#include "support/net/TestPeer.h"
#include "support/starter/StarterSong.h"
#include "system/StateMgrAccess.h"
#include "system/InstanceMgr.h"
#include "system/QelMain.h"
#include "system/WindowWnd.h"

namespace roompeer {

struct SRun {
    std::vector<std::string> failures;
    bool done = false;
    uint64_t deadline = 0;
    CTestPeer* peer = nullptr;
    int lobbyEntries = 0; // the stand-in's entries as the lobby (state 3) after the first
    std::function<void(CRoomSession&)> onRoomAnswer; // before state 6 is asked for
};

inline SRun& Run()
{
    static SRun run;
    return run;
}

// A new run, guarded against a hang (support/HangGuard.h).
inline void StartRun()
{
    Run() = SRun();
    Run().deadline = testsupport::HangGuardDeadline();
}

inline void CloseWindow()
{
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_CLOSE, 0, 0);
}

inline void Fail(const std::string& what)
{
    Run().failures.push_back(what);
    Run().done = true;
    CloseWindow();
}

// False once the run is over (or the close question was answered); a run past its deadline fails.
inline bool Guard()
{
    if (testsupport::AnswerCloseQuestion() || Run().done)
        return false;
    if (SDL_GetTicks64() > Run().deadline) {
        Fail("no progress");
        return false;
    }
    // A peer whose script failed on its own ends the run at once, not at the guard's deadline.
    if (Run().peer && testsupport::PeerFailedOnItsOwn(*Run().peer)) {
        Fail("the peer's script failed: " + Run().peer->GetFailure());
        return false;
    }
    return true;
}

// The requests of every room entry from 3063 on, with their bodies; 4120 in a server-7 room.
inline void ExpectEntryRequests(CTestPeer& peer, bool server7)
{
    peer.Expect(CMsg(3063)).Expect(CMsg(17012)).Expect(CMsg(4039));
    CMsg mail(6000);
    mail.Write(uint8_t(0));
    peer.Expect(mail).Expect(CMsg(2048));
    if (server7)
        peer.Expect(CMsg(4120));
    peer.Expect(CMsg(56004)).Expect(CMsg(58003));
}

// The log-in's own record ("me", a man, with `gCoins` G), which the stand-in for the log-in does
// not make: made when the room's answer arrives.
inline void MakeOwnRecordOnEntry(int32_t gCoins)
{
    Run().onRoomAnswer = [gCoins](CRoomSession&) {
        CPlayerInfo me;
        std::snprintf(me.m_name, sizeof me.m_name, "me");
        me.m_gender = 1;
        me.m_gCoins = gCoins;
        if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
            players->AddOrUpdatePlayer(me, true, true);
    };
}

// The script's start in a room: the peer over TLS lets the client in with `intoRoom` (3003), takes
// the entry's requests and the first seat item request, and answers it (14006), which ends the
// room's repeated seat item requests.
inline void OpenRoomScript(CTestPeer& peer, const CMsg& intoRoom)
{
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept().Send(intoRoom).Expect(CMsg(58003));
    ExpectEntryRequests(peer, false);
    peer.ExpectId(14007);
    peer.Send(CMsg(14006));
}

// Runs the client against the peer's script until the run is over: the seat items and the
// keep-alive are not looked at; the run's failures and the peer's are checked.
// A playing seat of the room's answer with a player of a name and sex (1 man).
inline SRoomSeatSpec SeatSpec(uint8_t seat, const char* name, uint8_t sex)
{
    SRoomSeatSpec s;
    s.seat = seat;
    s.state = 1;
    s.player.name = name;
    s.player.sex = sex;
    return s;
}

// The demo's room 1 as the server lets the player in (3003): the player (新舞者, a man) at seat 0
// and its host, and the further players given, the starter song chosen.
inline CMsg DemoRoomOne(const std::vector<SRoomSeatSpec>& others)
{
    SIntoRoomSpec spec;
    spec.header.roomNumber = 1;
    spec.header.roomName = "新手乐园";
    spec.header.songId = 16777316;
    spec.header.localSeat = 0;
    spec.header.hostSeat = 0;
    spec.seats = {SeatSpec(0, "新舞者", 1)};
    spec.seats.insert(spec.seats.end(), others.begin(), others.end());
    return MakeIntoRoomAck(spec);
}

// The song of the demo's rules from the room: the server configuration the demo's log-in hands
// over (the starter song on offer) written into `folder`, the demo player's own record made on
// the room's answer, `Song` built for the song state (10), the run given the time a song takes.
template <class Song>
bool PlayDemoSongsWith(const std::string& folder)
{
    if (!testsupport::WriteStarterSong(folder))
        return false;
    Run().deadline = testsupport::HangGuardDeadline();
    CStateFactory::Register(10, [] { return static_cast<IState*>(new Song); });
    Run().onRoomAnswer = [](CRoomSession&) { testsupport::MakeDemoPlayerRecord(); };
    return true;
}

inline void RunClient(CTestPeer& peer, const auto& hooks)
{
    SPeerRule quiet;
    quiet.ignore = true;
    for (uint16_t id : {uint16_t(14007), uint16_t(2100)}) {
        quiet.id = id;
        peer.AddRule(quiet);
    }
    Run().peer = &peer;
    peer.Start();
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    Run().peer = nullptr;
    EXPECT_EQ(Run().failures, std::vector<std::string>{});
    EXPECT_TRUE(peer.GetFailure().empty()) << peer.GetFailure();
}

class CLobbyStandIn : public IState {
public:
    explicit CLobbyStandIn(bool lobby) : m_lobby(lobby) {}
    void Initialize() override
    {
        if (m_lobby && CInstanceMgr::Get() && CInstanceMgr::Get()->GetNetHandler() &&
            CInstanceMgr::Get()->GetNetHandler()->IsConnected())
            ++Run().lobbyEntries;
    }
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    void MainStep() override
    {
        if (!Guard() || m_connecting)
            return;
        INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
        if (net && net->IsConnected()) {
            m_connecting = true;
            return;
        }
        if (!net || !Run().peer || !net->Connect("127.0.0.1", Run().peer->GetPort()))
            return Fail("connect did not start");
        m_connecting = true;
    }
    void OnNetMsg(CMsg* msg) override
    {
        if (!msg || msg->GetID() != 3003)
            return;
        CRoomSession* room = CRoomSession::Get();
        if (!room)
            return Fail("no room session");
        if (Run().onRoomAnswer)
            Run().onRoomAnswer(*room);
        ChangeStateTo(6);
    }

private:
    bool m_lobby = false;
    bool m_connecting = false;
};

// The lobby again after the room: the run is over.
class CLobbyAgain : public CLobbyStandIn {
public:
    CLobbyAgain() : CLobbyStandIn(true) {}
    void Initialize() override
    {
        CLobbyStandIn::Initialize();
        if (Run().lobbyEntries == 0)
            return;
        Run().done = true;
        if (Run().peer)
            Run().peer->RequestStop();
        CloseWindow();
    }
};

// The room's ways back: to the hall (16, whose lobby view the player lands in) and to the lobby
// (3); the stand-in lobby takes both and ends the run.
inline void RegisterWaysBack()
{
    for (int number : {3, 16})
        CStateFactory::Register(number, [] { return static_cast<IState*>(new CLobbyAgain); });
}

// A room test over the real system root on the starter set: a message box is a failure; the
// log-in and the lobby are the stand-ins, state 6 the room the test watches.
template <class Room>
class CRoomPeerTest : public testsupport::CStarterRootTest {
protected:
    CRoomPeerTest() : CStarterRootTest(&KeepBox) {}
    static void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
    {
        roompeer::Run().failures.push_back("box: " + text);
    }
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        roompeer::StartRun();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CLobbyStandIn(false)); });
        RegisterWaysBack();
        CStateFactory::Register(6, [] { return static_cast<IState*>(new Room); });
    }
};

} // namespace roompeer
