// The whole client on the starter set: over the log-in screen a host of the item dialogs opens
// the refine dialog on 19005; the dialog loads its layout and its six frame lists from the
// starter archive, takes a material list and shows the grid, and closes and is deleted. And the
// round a player makes: the compose dialog, its refine button, 19005, the refine dialog's stone
// tab, a purchase held for the security password's dialog, and the compose dialog again once
// the refine dialog has closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "dialog/popups/PopupSupport.h"
#include "dialog/refine/RefineDlg.h"
#include "dialog/refine/RefineDlgHost.h"
#include "dialog/refine/RefineExDlg.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/password/SecurityPassword.h"
#include "support/starter/RefineExLayout.h"
#include "net/Msg.h"
#include "platform/EventPump.h"
#include "state/StateMgr.h"
#include "state/login/StateLogin.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"
#include "system/WindowWnd.h"
#include "support/CloseQuestion.h"
#include "RefineRootSteps.h"
#include "support/StarterRootTest.h"
#include "ui/QelUIMgr.h"

namespace refine_root_test {

namespace {

// Drives the running client from outside through the game manager's observer, called while
// QelWinMain runs. On rendered frames of the log-in screen the observer creates a dialog host,
// runs it and feeds it hand-made messages and clicks. One observer plays a single open and close,
// the other a longer round with one step a frame. They write to global records, which the tests
// check only after QelWinMain has returned. Both stop after 600 frames, so a missing dialog shows
// up as a failed check and not as a hang.
struct SSeen {
    bool opened = false;
    bool layoutLoaded = false;
    std::string firstName;
    bool gridShown = false;
    bool deleted = false;
};
SSeen g_seen;
std::vector<std::string> g_boxes;
// Global because the observers are plain functions. Null means not started or already finished.
std::unique_ptr<CRefineDlgHost> g_host;
// Shared by both observers, so the fixture sets it to zero for each test.
int g_frames = 0;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

using refinetest::ClickOnScreen;
using Ctl2D::CCtlBase;

CCtlBase* Ctl(const char* name)
{
    return refinetest::ScreenCtl(name);
}

// The host goes first, while the client is still up; the window is asked to close after that.
void Finish()
{
    g_host.reset();
    testsupport::CloseClientWindow();
}

// A drawn frame of the running log-in screen (the close question, when it shows, is answered).
bool LoginFrame(CQelGameMgr::EEvent event)
{
    // The close question is looked for only on render events, and a frame that answered it is not
    // used for a step.
    if (event != CQelGameMgr::EEvent::Render || testsupport::AnswerCloseQuestion())
        return false;
    CStateMgr* mgr = CStateMgr::Get();
    auto* login = mgr ? dynamic_cast<CStateLogin*>(mgr->GetCurrentState()) : nullptr;
    return login && login->GetPhase() == IState::PHASE_RUNNING;
}

void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    if (!LoginFrame(event))
        return;
    if (!g_host) {
        // Finish drops the host, but frames can still come before the client ends; the flag keeps
        // them from opening a second dialog.
        if (g_seen.opened)
            return;
        g_host = std::make_unique<CRefineDlgHost>();
        CMsg open(CRefineDlgHost::kMsgOpen);
        g_seen.opened = g_host->OnNetMsg(&open);
    }
    ++g_frames;
    g_host->Run();
    // By now the host has run twice since opening, so the controls of the layout can be looked up.
    if (g_frames == 2) {
        g_seen.layoutLoaded = Ctl("win_refineWay") && Ctl("ScrollL") && Ctl("numper");
        // 7 completed, then 2 pairs: 20 of kind 0 and 1 of kind 7. That is part of what recipe 0
        // needs, so its cell shows the up board.
        const uint8_t body[] = {7, 2, 0, 20, 7, 1};
        CMsg list(CRefineDlg::kMsgMaterials, body, sizeof(body));
        g_host->OnNetMsg(&list);
        g_seen.firstName = popups::TextOf(Ctl("daojuname1"));
        Ctl2D::CCtlBase* cell = Ctl("upBoard1");
        g_seen.gridShown = cell && cell->IsVisible();
        ClickOnScreen("closes");
    }
    // The close was clicked on frame 2, so from frame 3 a null dialog means the host has deleted
    // it.
    if (g_frames > 2 && !g_host->GetDialog()) {
        g_seen.deleted = true;
        Finish();
    } else if (g_frames > 600) {
        Finish();
    }
}

// The compose-refine round, one step a frame.
struct SRound {
    int step = 0;
    // Frames spent in step 4 without the password control. Up to 99 are waited out; on the 100th
    // the step goes on and records the dialog as absent.
    int wait = 0;
    bool composeLoaded = false;
    bool composeReplaced = false;
    bool stoneRows = false;
    std::string question;
    uint16_t heldId = 0;
    std::vector<uint8_t> heldBody;
    bool passwordDialog = false;
    bool composeAgain = false;
};
SRound g_round;


void DriveRound(CQelGameMgr::EEvent event, const char*, bool)
{
    if (!LoginFrame(event))
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    SRound& r = g_round;
    // Runs once, and step 1 follows in the same frame after the host's first Run. Later steps
    // never return to 0, so the host is not created again after Finish.
    if (r.step == 0) {
        g_host = std::make_unique<CRefineDlgHost>();
        g_host->OpenCompose();
        r.step = 1;
    }
    if (!g_host)
        return;
    g_host->Run();
    if (++g_frames > 600) {
        Finish();
        return;
    }
    switch (r.step) {
    case 1: {
        r.composeLoaded = Ctl("ButtonRefine") && Ctl("LabelItem3");
        CMsg info(CRefineExDlg::kMsgInfo);
        info.Write(int32_t(0)).Write(int32_t(500)).Write(int32_t(100)).Write(testsupport::kComposeFinalId);
        info.Write(int32_t(0)).Write(int32_t(0));
        // The first two materials are sent as owned (1), the third as missing (0).
        for (int n = 0; n < 3; ++n)
            info.Write(testsupport::kComposeMaterialIds[n]).Write(int32_t(n < 2)).Write(int32_t(0));
        g_host->OnNetMsg(&info);
        ClickOnScreen("ButtonRefine");
        CMsg open(CRefineDlgHost::kMsgOpen);
        // The order matters: the message is handled first, and only then is the compose dialog
        // looked for.
        r.composeReplaced = g_host->OnNetMsg(&open) && !g_host->GetCompose();
        r.step = 2;
        break;
    }
    case 2: {
        // 0 completed, then 2 pairs: 3 of kind 20, the low stone whose row is checked below, and 1
        // of kind 23.
        const uint8_t body[] = {0, 2, 20, 3, 23, 1};
        CMsg list(CRefineDlg::kMsgMaterials, body, sizeof(body));
        g_host->OnNetMsg(&list);
        ClickOnScreen("cailiao4");
        Ctl2D::CCtlBase* row = Ctl("stonename1");
        r.stoneRows = row && row->IsVisible() && popups::TextOf(row) == "初级炼金石";
        // Set before the purchase, so that confirming it holds the message for the password
        // dialog.
        CSecurityPassword::Instance()->m_hasPassword = 1;
        ClickOnScreen("buy1");
        r.step = 3;
        break;
    }
    case 3:
        // Without a notice dialog the question stays empty and the text check fails.
        if (auto* notice = ui ? dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()) : nullptr)
            r.question = notice->GetText();
        ClickOnScreen("Dialog-Yes");
        r.heldId = CSecurityPassword::Instance()->m_heldMsg.GetID();
        {
            // The bytes are copied now, before the cancel in the next step and the Restart in
            // TearDown can touch the held message.
            const CMsg& held = CSecurityPassword::Instance()->m_heldMsg;
            r.heldBody.assign(held.GetBody(), held.GetBody() + held.GetBodySize());
        }
        r.step = 4;
        break;
    case 4:
        if (!Ctl("SecPassword") && ++r.wait < 100)
            break;
        r.passwordDialog = ui && ui->GetPasswordDlg() && Ctl("SecPassword");
        // The password dialog is cancelled before the refine dialog under it is closed.
        ClickOnScreen("Cancel");
        ClickOnScreen("closes");
        r.step = 5;
        break;
    case 5:
        if (!g_host->GetDialog() && g_host->GetCompose()) {
            r.composeAgain = true;
            Finish();
        }
        break;
    default:
        break;
    }
}

class RefineRoot : public testsupport::CStarterRootTest {
protected:
    RefineRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_boxes.clear();
        g_frames = 0;
        g_round = SRound{};
        CStarterRootTest::SetUp();
        // Set last, when the records are reset and the base fixture is ready.
        CQelGameMgr::SetObserver(&Drive);
    }
    void TearDown() override
    {
        // The observer goes first, so it cannot run while the host is dropped. The host is still
        // there if the client ended before Finish. The password object is a shared instance that
        // the round changed, hence its Restart.
        CQelGameMgr::SetObserver(nullptr);
        g_host.reset();
        CSecurityPassword::Instance()->Restart();
        CStarterRootTest::TearDown();
    }
};

} // namespace

TEST_F(RefineRoot, HostOpensTheDialogOn19005OverTheStarterSet)
{
    // Returns once the client has closed; the checks below read what the observer left.
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_boxes.empty()) << (g_boxes.empty() ? "" : g_boxes.front());
    EXPECT_TRUE(g_seen.opened);
    EXPECT_TRUE(g_seen.layoutLoaded);
    EXPECT_EQ(g_seen.firstName, "暗香发型");
    EXPECT_TRUE(g_seen.gridShown) << "recipe 0 partly owned (glass)";
    EXPECT_TRUE(g_seen.deleted);
}

TEST_F(RefineRoot, ComposeRefineStoneShopAndComposeAgainOverTheStarterSet)
{
    // Replaces the observer that SetUp installed.
    CQelGameMgr::SetObserver(&DriveRound);
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    EXPECT_TRUE(g_boxes.empty()) << (g_boxes.empty() ? "" : g_boxes.front());
    EXPECT_TRUE(g_round.composeLoaded);
    EXPECT_TRUE(g_round.composeReplaced);
    EXPECT_TRUE(g_round.stoneRows);
    EXPECT_EQ(g_round.question, "您确定要购买初级炼金石吗？");
    EXPECT_EQ(g_round.heldId, 5002);
    // 101183 as four bytes, lowest first (0x00018B3F), then six zero bytes.
    EXPECT_EQ(g_round.heldBody, (std::vector<uint8_t>{0x3F, 0x8B, 0x01, 0x00, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(g_round.passwordDialog);
    EXPECT_TRUE(g_round.composeAgain);
}

} // namespace refine_root_test
