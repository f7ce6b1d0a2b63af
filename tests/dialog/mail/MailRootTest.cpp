// The whole client on the starter set against the demo server's rules over TLS: once connected,
// the channel lobby is entered; it stores the four mails of the demo and asks about the unread
// ones; Yes opens the real mail dialog through the lobby's link, which lists the four mails; the
// bill is read (its Accept and Refuse offered); a mail is written and sent (6004 then 2000, the
// bodies checked byte by byte); the gift of mail 3 is read and saved (6012, 6013, then 2000).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "2DControl/CtlInput.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/lists/CtlReportList.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/lobby/StateLobby.h"
#include "state/login/StateLogin.h"
#include "support/CloseQuestion.h"
#include "support/DemoRulesPeer.h"
#include "support/HangGuard.h"
#include "support/LobbyRootRun.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"
#include "ui/QelUIMgr.h"

namespace mail_root_test {

namespace {

struct SSeen {
    int rows = 0;
    std::vector<std::string> senders;
    std::string billText;
    bool billAnswerable = false;
    std::string sentNotice;
    bool formClosed = false;
    std::string savedNotice;
};
SSeen g_seen;
testsupport::SLobbyRootRun& g_run = testsupport::LobbyRootRun();
using namespace testsupport::lobbyroot;
std::vector<std::string> g_boxes;

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_boxes.push_back(text);
}

Ctl2D::CCtlBase* Ctl(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindRegisteredCtl(name) : nullptr;
}

void Click(const char* name)
{
    if (Ctl2D::CCtlBase* c = Ctl(name))
        c->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
    else
        Fail(std::string("no control ") + name);
}

std::string Label(const char* name)
{
    auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(Ctl(name));
    return label ? label->GetText() : "";
}

std::string NoticeText()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    auto* notice = ui ? dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()) : nullptr;
    return notice ? notice->GetText() : "";
}

Ctl2D::CCtlReportList* MailList()
{
    return dynamic_cast<Ctl2D::CCtlReportList*>(Ctl("MailShowList"));
}

void SelectRow(int32_t row)
{
    Ctl2D::CCtlReportList* list = MailList();
    // As a press on the row does: the row selected, then the list's row event.
    list->SelectRow(row);
    list->m_clickHandlers.Raise(reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(list)), static_cast<uintptr_t>(row));
}

bool Shown(const char* name)
{
    Ctl2D::CCtlBase* c = Ctl(name);
    return c && c->IsVisible() && !c->IsDisabled();
}

void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    IState* state = Frame(event);
    if (!state)
        return;
    CStateMgr* mgr = CStateMgr::Get();
    switch (g_run.stage) {
    case 0: return ConnectThenLobby(mgr, state);
    case 1: // the lobby asks about the unread mail: Yes opens the mail dialog
        return AnswerMailQuestion(state, "Dialog-Yes");
    case 2: { // the dialog lists the four mails; the bill (row 3) is read
        Ctl2D::CCtlReportList* list = MailList();
        if (!list || list->GetRowCount() < 4 || ++g_run.wait < 3)
            return;
        g_seen.rows = list->GetRowCount();
        for (int32_t row = 0; row < list->GetRowCount(); ++row) {
            std::string sender;
            list->GetItemText(row, 1, sender);
            g_seen.senders.push_back(sender);
        }
        SelectRow(3);
        return Next();
    }
    case 3: // the bill is shown with Accept and Refuse; a mail is written
        if (Label("MailTextLabel").empty())
            return;
        g_seen.billText = Label("MailTextLabel");
        g_seen.billAnswerable = Shown("Accept") && Shown("Refuse");
        Click(Ctl("NewMail2") && Ctl("NewMail2")->IsVisible() ? "NewMail2" : "NewMail");
        if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl("EditMailAddress")))
            edit->SetText("阿杰");
        if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl("EditMailTitle")))
            edit->SetText("hi");
        if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl("EditMailText")))
            edit->SetText("see you");
        Click("SendMail");
        return Next();
    case 4: // sent: the form closes; the gift (row 2) is read
        if (NoticeText() != "邮件已发送")
            return;
        g_seen.sentNotice = NoticeText();
        g_seen.formClosed = !Ctl("WinSendMail")->IsVisible();
        SelectRow(2);
        return Next();
    case 5: // the gift can be saved
        if (!Shown("SaveAttachment") || Label("AttachRcvName").empty())
            return;
        Click("SaveAttachment");
        return Next();
    case 6:
        if (NoticeText() != "礼物保存成功")
            return;
        g_seen.savedNotice = NoticeText();
        if (++g_run.wait < 10) // time for the 2000 to reach the peer
            return;
        g_run.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    default: return;
    }
}

class MailRoot : public testsupport::CStarterRootTest {
protected:
    MailRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_run = {};
        g_run.stage = 0;
        g_run.wait = 0;
        g_boxes.clear();
        g_run.deadline = testsupport::HangGuardDeadline();
        CStarterRootTest::SetUp();
        CQelGameMgr::SetObserver(&Drive);
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        plat::GetSettings().Erase("net.caFile");
        CStarterRootTest::TearDown();
    }
};

std::vector<uint8_t> Body(const CMsg& m) { return std::vector<uint8_t>(m.GetBody(), m.GetBody() + m.GetBodySize()); }

} // namespace

TEST_F(MailRoot, LobbyOpensTheMailDialogReadsTheBillSendsAMailAndSavesTheGift)
{
    CTestPeer peer;
    ASSERT_TRUE(testsupport::LoadChannelLobbyDemoRules(peer));
    peer.TrustInSettings();
    peer.Start();
    g_run.port = peer.GetPort();
    const std::string args = "127.0.0.1 " + std::to_string(peer.GetPort()) + " 0";
    EXPECT_EQ(QelWinMain(args.c_str(), m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));

    EXPECT_EQ(g_run.failure, "");
    EXPECT_TRUE(g_run.done);
    EXPECT_EQ(g_seen.rows, 4);
    EXPECT_EQ(g_seen.senders, (std::vector<std::string>{"小舞", "阿杰", "商城", "阿杰"}));
    EXPECT_EQ(g_seen.billText, "请支付上次的账单。");
    EXPECT_TRUE(g_seen.billAnswerable);
    EXPECT_TRUE(g_seen.formClosed);
    EXPECT_EQ(g_seen.savedNotice, "礼物保存成功");

    // What the peer received from the dialog, in order: the bill's read, the mail and the
    // refresh, the gift's read, its save and the refresh.
    const std::vector<CMsg>& received = peer.GetReceived();
    std::vector<uint16_t> mailIds;
    std::vector<std::vector<uint8_t>> bodies;
    bool afterList = false;
    for (const CMsg& m : received) {
        afterList |= m.GetID() == 6002;
        if (afterList && (m.GetID() == 6002 || m.GetID() == 6004 || m.GetID() == 2000 || m.GetID() == 6012)) {
            mailIds.push_back(m.GetID());
            bodies.push_back(Body(m));
        }
    }
    ASSERT_EQ(mailIds, (std::vector<uint16_t>{6002, 6004, 2000, 6002, 6012, 2000}));
    EXPECT_EQ(bodies[0], (std::vector<uint8_t>{4, 0, 0, 0}));
    const std::string name = "阿杰";
    std::vector<uint8_t> send = {uint8_t(name.size()), 0};
    send.insert(send.end(), name.begin(), name.end());
    const std::vector<uint8_t> rest = {2, 0, 'h', 'i', 7, 0, 's', 'e', 'e', ' ', 'y', 'o', 'u', 0, 0, 0, 0};
    send.insert(send.end(), rest.begin(), rest.end());
    EXPECT_EQ(bodies[1], send);
    EXPECT_TRUE(bodies[2].empty());
    EXPECT_EQ(bodies[3], (std::vector<uint8_t>{3, 0, 0, 0}));
    EXPECT_EQ(bodies[4], (std::vector<uint8_t>{3, 0, 0, 0}));
    EXPECT_TRUE(bodies[5].empty());
}

} // namespace mail_root_test
