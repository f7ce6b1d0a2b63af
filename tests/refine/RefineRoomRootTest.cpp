// The room in the running client on the starter set, with the demo's server: the exit screen's
// alchemy reminder opens the compose dialog (19000 → 19001), its refine button asks for 19005 and
// the room puts the refine dialog in its place (2139 → 2140); the stone tab buys a low alchemy
// stone (5002 → 5003) and shows one more; closing the refine dialog brings the compose dialog
// back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "dialog/popups/PopupSupport.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineExDlg.h"
#include "net/NetHandler.h"
#include "platform/EventPump.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/room/StateRoom.h"
#include "support/CloseQuestion.h"
#include "RefineRootSteps.h"
#include "support/HangGuard.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelMain.h"
#include "system/StateMgrAccess.h"
#include "system/WindowWnd.h"
#include "ui/QelUIMgr.h"

namespace refineroomroottest {

// Runs the real client once and steps it through the round by a shared stage number. The driver
// state takes stages 0 and 1, connecting and then switching to state 6; the watched room takes
// stages 2 to 7, each waiting for what the step before should cause. What they see goes into one
// global record, which the test compares after the client has returned. A failure puts the stage
// at -1 and closes the window, so a stuck step ends the run instead of hanging it.
struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    int stage = 0;
    bool composeFilled = false;
    bool refineInPlace = false;
    std::string ownedBefore, ownedAfter, bought;
    bool composeAgain = false;
};
SSeen g_seen;
CTestPeer* g_peer = nullptr;
// In SDL ticks, since Guard compares it with SDL_GetTicks64.
uint64_t g_deadline = 0;


// The stage goes into the text before it is overwritten with -1, so the report names the step that
// stuck.
void Fail(const std::string& what)
{
    g_seen.failures.push_back("stage " + std::to_string(g_seen.stage) + ": " + what);
    g_seen.stage = -1;
    testsupport::CloseClientWindow();
}

bool Guard()
{
    // The close question is asked about first, so it still gets its answer after a failure, when
    // the stage is already negative.
    if (testsupport::AnswerCloseQuestion() || g_seen.stage < 0)
        return false;
    if (SDL_GetTicks64() > g_deadline) {
        Fail("no progress");
        return false;
    }
    return true;
}

using refinetest::ClickOnScreen;
using Ctl2D::CCtlBase;

CCtlBase* Ctl(const char* name)
{
    return refinetest::ScreenCtl(name);
}


// Empty when there is no UI manager or its notice dialog is not a CNoticeDlg; the test then fails
// on the text and does not crash.
std::string NoticeText()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    auto* notice = ui ? dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()) : nullptr;
    return notice ? notice->GetText() : std::string();
}

class CWatchedRoom : public CStateRoom {
public:
    void MainStep() override
    {
        // The room's own update comes before the guard, so it keeps running while the close
        // question is answered and after the last stage.
        CStateRoom::Update();
        // Frames count only once the guard passes, and the first of them does nothing: the steps
        // start on the second.
        if (!Guard() || ++m_frames < 2)
            return;
        CStateMgr* mgr = CStateMgr::Get();
        switch (g_seen.stage) {
        case 2: {
            // The exit screen's alchemy reminder taken up.
            auto* exit = new CActiveDegreeDlg;
            // Set before the dialog is handed over, so the request is already there when the state
            // manager first has it.
            exit->m_requests[7] = 1;
            mgr->SetDialog(CStateMgr::DLG_OVERLAY, exit);
            g_seen.stage = 3;
            break;
        }
        case 3:
            // The cast tells the real compose dialog from another in that slot; the stage stays at
            // 3 until the server has also received 19000.
            if (!dynamic_cast<CRefineExDlg*>(GetDialog(RDLG_COMPOSE)) || !g_peer->WaitReceived(19000, 0))
                break;
            g_seen.composeFilled = true;
            ClickOnScreen("ButtonRefine");
            g_seen.stage = 4;
            break;
        case 4: {
            // The dialog exists before its material list arrives, so the step also waits for the 2
            // low stones (kind 20) the list brings.
            auto* refine = dynamic_cast<CRefineDlg*>(GetDialog(RDLG_REFINE));
            if (!refine || refine->GetBook().Owned(20) != 2)
                break;
            // Read before any click, while the slot still shows what 19005 did to the compose
            // dialog.
            g_seen.refineInPlace = !GetDialog(RDLG_COMPOSE);
            ClickOnScreen("cailiao4");
            // Taken after the tab click and before the purchase: stage 6 recognises the answer by
            // this text changing, here from "2" to "3".
            g_seen.ownedBefore = popups::TextOf(Ctl("stonemany1"));
            ClickOnScreen("buy1");
            g_seen.stage = 5;
            break;
        }
        case 5:
            // The click does nothing if the question is not registered; stage 6 would then wait
            // until the deadline.
            ClickOnScreen("Dialog-Yes");
            g_seen.stage = 6;
            break;
        case 6:
            if (popups::TextOf(Ctl("stonemany1")) == g_seen.ownedBefore)
                break;
            g_seen.ownedAfter = popups::TextOf(Ctl("stonemany1"));
            // The notice is read before the dialog is told to close.
            g_seen.bought = NoticeText();
            ClickOnScreen("closes");
            g_seen.stage = 7;
            break;
        case 7:
            // Closing may take several frames, so both conditions are polled: the refine slot
            // empty and the compose dialog in its own.
            if (GetDialog(RDLG_REFINE) || !dynamic_cast<CRefineExDlg*>(GetDialog(RDLG_COMPOSE)))
                break;
            g_seen.composeAgain = true;
            g_seen.stage = 8;
            g_peer->RequestStop();
            testsupport::CloseClientWindow();
            break;
        default:
            break;
        }
    }

private:
    int m_frames = 0;
};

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
        if (!net)
            return Fail("no network");
        if (g_seen.stage == 0) {
            // The port is the test peer's, not the one on the command line. Connecting may finish
            // later, so stage 1 polls IsConnected.
            if (!net->Connect("127.0.0.1", g_peer->GetPort()))
                return Fail("connect did not start");
            g_seen.stage = 1;
        } else if (g_seen.stage == 1 && net->IsConnected()) {
            // The stage moves first, so the room finds its own first step when it starts.
            g_seen.stage = 2;
            ChangeStateTo(6);
        }
    }
};

// Keeps the text of message boxes; the test expects none.
void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

class RefineRoomRoot : public testsupport::CStarterRootTest {
protected:
    RefineRoomRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        // The record is global and would otherwise carry over from an earlier run in the same
        // process.
        g_seen = SSeen();
        g_deadline = testsupport::HangGuardDeadline();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CDriver); });
        // 6 is the number the driver passes to ChangeStateTo; with this registration that creates
        // the watched room.
        CStateFactory::Register(6, [] { return static_cast<IState*>(new CWatchedRoom); });
    }
};

TEST_F(RefineRoomRoot, ComposeRefineAndTheStoneShopWithTheDemoServer)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    peer.TrustInSettings();
    // The states reach the peer only through this pointer, so it is set before the client runs and
    // cleared before the local peer goes away.
    g_peer = &peer;
    peer.Start();
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    g_peer = nullptr;
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
    EXPECT_EQ(g_seen.stage, 8);
    EXPECT_TRUE(g_seen.composeFilled);
    EXPECT_TRUE(g_seen.refineInPlace) << "19005 deleted the compose dialog";
    EXPECT_EQ(g_seen.ownedBefore, "2");
    EXPECT_EQ(g_seen.ownedAfter, "3");
    EXPECT_EQ(g_seen.bought, "购买 初级炼金石成功");
    EXPECT_TRUE(g_seen.composeAgain);
}

} // namespace refineroomroottest
