// The match room in the running client on the starter set, against a scripted peer over TLS: the
// state machine builds state 7; `songselect` opens nothing for a player who is not the host and
// the song selection dialog for the host; the window then closes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "data/room/RoomSession.h"
#include "dialog/songsel/MusicSelDlg.h"
#include "net/NetHandler.h"
#include "platform/EventPump.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/matchroom/StateMatchRoom.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelMain.h"
#include "system/StateMgrAccess.h"
#include "system/WindowWnd.h"

namespace matchroomroottest {

// What the two states record while the client runs, read by the test once QelWinMain has returned.
// The stage goes from 0 (connect) to 1 (wait for the connection), 2 (try the button), 3 (dialog
// open) and 4 (done); -1 marks a failure.
struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    bool closedForGuest = false, openedForHost = false;
    int stage = 0;
};
SSeen g_seen;
// Borrowed from the test's stack, so it is set only while that peer lives.
CTestPeer* g_peer = nullptr;
uint64_t g_deadline = 0;

void CloseWindow()
{
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_CLOSE, 0, 0);
}

// The message is built before the stage becomes -1, so it names the stage that failed.
void Fail(const std::string& what)
{
    g_seen.failures.push_back("stage " + std::to_string(g_seen.stage) + ": " + what);
    g_seen.stage = -1;
    CloseWindow();
}

// True when the caller may go on with its step. The close question comes first in the condition,
// so it is still handled after a failure, when the stage is already -1. Passing the deadline is
// reported once, because Fail makes the stage negative.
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

class CWatchedMatchRoom : public CStateMatchRoom {
public:
    void MainStep() override
    {
        CStateMatchRoom::MainStep();
        // Frames count only when Guard lets them through, so the checks start on the third such
        // frame.
        if (!Guard() || ++m_frames < 3)
            return;
        CRoomSession* room = CRoomSession::Get();
        switch (g_seen.stage) {
        case 2: // a player who is not the host
            room->localSeat = 1;
            room->hostSeat = 0;
            OnSongSelectButton(1, nullptr, 0);
            // Read before the host's try below, which is expected to fill the same slot.
            g_seen.closedForGuest = GetDialog(SLOT_SONG_SELECT) == nullptr;
            room->localSeat = 0;
            OnSongSelectButton(1, nullptr, 0);
            // The cast gives null for an empty slot and for a dialog of another type, so both
            // leave the flag false.
            g_seen.openedForHost = dynamic_cast<CMusicSelDlg*>(GetDialog(SLOT_SONG_SELECT)) != nullptr;
            m_mark = m_frames;
            g_seen.stage = 3;
            return;
        case 3: // a few frames with the dialog open, then the end
            // With the mark set at frame 3, the end comes at frame 23.
            if (m_frames - m_mark < 20)
                return;
            // Moving on to stage 4 first sends later frames to the default case, so the stop and
            // the close are requested once.
            g_seen.stage = 4;
            g_peer->RequestStop();
            CloseWindow();
            return;
        default: return;
        }
    }

private:
    int m_frames = 0;
    int m_mark = 0;
};

// Brings the client from its start to the match room: it connects once, polls each frame until the
// connection stands, then changes state.
class CDriver : public IState {
public:
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    void MainStep() override
    {
        if (!Guard())
            return;
        INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
        CRoomSession* room = CRoomSession::Get();
        if (!net || !room)
            return Fail("no network or room session");
        if (g_seen.stage == 0) {
            if (!net->Connect("127.0.0.1", g_peer->GetPort()))
                return Fail("connect did not start");
            g_seen.stage = 1;
        } else if (g_seen.stage == 1 && net->IsConnected()) {
            // The room's data is filled in before the change of state, with the own player as
            // host.
            room->localSeat = room->hostSeat = 0;
            room->lineKind = 5;
            g_seen.stage = 2;
            ChangeStateTo(CStateMatchRoom::kStateId);
        }
    }
};

// Collects message box texts; the test expects none.
void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

class MatchRoomRoot : public testsupport::CStarterRootTest {
protected:
    MatchRoomRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        // The record is global, so an earlier run's results must be cleared.
        g_seen = SSeen();
        g_deadline = testsupport::HangGuardDeadline();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CDriver); });
        CStateFactory::Register(CStateMatchRoom::kStateId, [] { return static_cast<IState*>(new CWatchedMatchRoom); });
    }
};

TEST_F(MatchRoomRoot, SongSelectionOpensForTheHostOnly)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    // The arrival requests and the song selection's favourites are not answered.
    for (uint16_t id : {2048, 4039, 2500, 3019}) {
        SPeerRule rule;
        rule.id = id;
        rule.ignore = true;
        peer.AddRule(rule);
    }
    // Set before the client starts, since the driver takes the port from it.
    g_peer = &peer;
    peer.Start();

    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    // A failed run closes the window without reaching stage 3's stop request, so the peer is asked
    // here too.
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    g_peer = nullptr;
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
    EXPECT_EQ(g_seen.stage, 4);
    EXPECT_TRUE(g_seen.closedForGuest);
    EXPECT_TRUE(g_seen.openedForHost);
}

} // namespace matchroomroottest
