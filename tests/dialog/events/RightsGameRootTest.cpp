// The rights game dialog in the running client on the starter set, against the demo server's
// rules over TLS, made by the community hall's maker of its slot (which the system root
// installs): it asks for the status (63401), the noble's answer asks for the state (63403), whose
// two attendants and two events fill the list and the log; a click on the first row's 互动 sends
// 63417 for 阿杰, and the granted answer writes its line.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/lists/CtlListCtrl.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/events/RightsGameDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/hall/HallLinks.h"
#include "support/CloseQuestion.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "ui/QelUIMgr.h"

namespace rights_game_root_test {

// What a run leaves behind for the test body to check once the client has returned. The stage is 0
// before connecting, 1 while the connection is awaited, 2 once the dialog is made, 3 after the
// click, 9 when finished and -1 after a failure.
struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    int stage = 0;
    bool real = false;
    std::vector<std::string> attendants, log;
    uint32_t torment = 0;
};
SSeen g_seen;
// Borrowed from the test body, where the peer is a local object: it is set just before the client
// runs and cleared afterwards, so the driver may use it only during that run.
CTestPeer* g_peer = nullptr;
uint64_t g_deadline = 0;

// The message is built before the stage is overwritten, so it names the step that failed. The -1
// then keeps MainStep from taking further steps while the window closes.
void Fail(const std::string& what)
{
    g_seen.failures.push_back("stage " + std::to_string(g_seen.stage) + ": " + what);
    g_seen.stage = -1;
    testsupport::CloseClientWindow();
}

Ctl2D::CCtlBase* Find(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindRegisteredCtl(name) : nullptr;
}

// A missing control, or one that is not a list, gives no rows rather than a crash. The driver
// polls the row count, so it simply keeps waiting until the deadline in that case.
std::vector<std::string> Rows(const char* name)
{
    std::vector<std::string> rows;
    auto* list = dynamic_cast<Ctl2D::CCtlListCtrl*>(Find(name));
    for (int32_t row = 0; list && row < list->GetRowCount(); ++row) {
        std::string text;
        list->GetItemText(row, 0, text);
        rows.push_back(text);
    }
    return rows;
}

// State 1 connects, names the own player, opens the hall's rights game, runs it and hands it its
// messages; 互动 is clicked once the state is in.
class CDriver : public IState {
public:
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    void OnNetMsg(CMsg* msg) override
    {
        // Messages that arrive before stage 2 have no dialog to go to and are dropped.
        if (m_dialog && msg)
            m_dialog->OnNetMsg(msg);
    }
    void MainStep() override
    {
        // The close question comes first in the condition, so it is still answered after a failure
        // has set the stage to -1.
        if (testsupport::AnswerCloseQuestion() || g_seen.stage < 0)
            return;
        // Checked on every running frame, so an answer that never comes ends as a recorded failure
        // instead of a client that runs on without end.
        if (SDL_GetTicks64() > g_deadline)
            return Fail("no progress");
        INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
        if (!net)
            return Fail("no network");
        if (g_seen.stage == 0) {
            if (!net->Connect("127.0.0.1", g_peer->GetPort()))
                return Fail("connect did not start");
            g_seen.stage = 1;
        } else if (g_seen.stage == 1 && net->IsConnected()) {
            CPlayerInfo own;
            std::snprintf(own.m_name, sizeof(own.m_name), "%s", "新舞者");
            if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
                players->AddOrUpdatePlayer(own, true, true);
            // The dialog comes from the hall's table and not from a direct new, so an empty slot
            // or a maker for another class fails the test.
            const auto& maker = HallLinks().dialogs[HALL_RIGHTS_GAME];
            if (!maker)
                return Fail("the hall has no maker for the rights game");
            m_dialog.reset(maker(SHallDialogArgs{}));
            // This checked cast is what allows the plain static_cast in the later frames.
            g_seen.real = dynamic_cast<CRightsGameDlg*>(m_dialog.get()) != nullptr;
            if (!g_seen.real)
                return Fail("the maker made another dialog");
            g_seen.stage = 2;
        } else if (g_seen.stage >= 2) {
            m_dialog->Run();
            auto* game = static_cast<CRightsGameDlg*>(m_dialog.get());
            Ctl2D::CCtlBase* torment = Find("Torment0");
            // Both conditions matter: the two rows show that the log has been filled, and the
            // enabled button shows that the first row has an attendant to act on.
            if (g_seen.stage == 2 && Rows("MyInteractive").size() == 2 && torment && !torment->IsDisabled()) {
                g_seen.attendants = Rows("AllUserList");
                // The click is raised on the control itself, without a mouse position. The sender
                // is converted to ICtlInput before it becomes an integer, because a cast to a base
                // class may change the address.
                torment->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(torment)), 0);
                // The dialog picks the kind at the click, so it is read back here for the test to
                // build the expected line.
                g_seen.torment = game->Game().tormentAction;
                g_seen.stage = 3;
            } else if (g_seen.stage == 3 && Rows("MyInteractive").size() == 3) {
                g_seen.log = Rows("MyInteractive");
                Finish();
            }
        }
    }

private:
    void Finish()
    {
        g_seen.stage = 9;
        m_dialog.reset();
        g_peer->RequestStop();
        testsupport::CloseClientWindow();
    }
    std::unique_ptr<IUIDialog> m_dialog;
};

// Takes the place of the message box, so its text is kept for the test, which expects none.
void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

class RightsGameRoot : public testsupport::CStarterRootTest {
protected:
    RightsGameRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        // The results are global, so they are reset before the client starts. The deadline is
        // 60000 ms from here and covers starting the client as well as the driver's steps.
        g_seen = SSeen();
        g_deadline = SDL_GetTicks64() + 60000;
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CDriver); });
    }
};

TEST_F(RightsGameRoot, TheHallOpensItAndATormentWritesItsLine)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    peer.TrustInSettings();
    g_peer = &peer;
    peer.Start();
    // Returns only when the client has ended, so everything checked below is final.
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    EXPECT_EQ(peer.GetFailure(), "");
    g_peer = nullptr;
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
    ASSERT_EQ(g_seen.stage, 9);
    EXPECT_TRUE(g_seen.real);
    EXPECT_EQ(g_seen.attendants, (std::vector<std::string>{"阿杰", "小舞"}));
    // The three lines are indexed below, so a shorter log has to stop the test here.
    ASSERT_EQ(g_seen.log.size(), 3u);
    EXPECT_EQ(g_seen.log[0], "【迷惑】你成功迷惑阿杰成为你的侍从。");
    EXPECT_EQ(g_seen.log[1], "【互动】你让小舞为你做足底按摩，他被熏得半死。你经验+1000");
    // The kind varies from run to run within 11 to 20, so the range is checked and the expected
    // line is built from the kind the dialog reported.
    ASSERT_GE(g_seen.torment, 11u);
    ASSERT_LE(g_seen.torment, 20u);
    EXPECT_EQ(g_seen.log[2], RightsNewsLine(SRightsNews{g_seen.torment, "阿杰", ""}));
}

} // namespace rights_game_root_test
