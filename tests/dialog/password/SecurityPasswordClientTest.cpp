// The whole client over the starter set with the demo server's rules over TLS: the account
// "secure" logs in, the server selection shows its help page and, only once its OK is pressed, asks whether to keep the security password's check on
// (kept), a guarded purchase (5002) is held and the password dialog opens; a wrong entry is
// refused and the fresh dialog takes the right one; the client sends 2155 exactly as written
// here, the server accepts, the held purchase goes out once and, this being the server
// selection, the check is off for the rest of the log-in. The peer's log names 2155 by
// its size only. The log-in and server-selection states are the real ones, driven a frame at a
// time as a player would.
#include <gtest/gtest.h>

#include <SDL.h>

#include <mutex>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlEdit.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/password/SecurityPassword.h"
#include "dialog/password/SecurityPasswordDlg.h"
#include "state/StateFactory.h"
#include "state/lobbysel/StateLobbySel.h"
#include "state/login/StateLogin.h"
#include "BodyHex.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/QelMain.h"
#include "ui/QelUIMgr.h"

namespace security_password_client_test {

namespace {

constexpr const char* kQuestionStart = "亲爱的玩家，您已经设置了安全密码";

struct SSeen {
    std::vector<std::string> failures;
    bool helpShown = false;
    bool questionHeld = false; // not asked while the help stood, for a good many frames
    bool questionAsked = false;
    bool checkKept = false;
    bool dialogOnHold = false;
    bool wrongNotice = false;
    bool rightNotice = false;
    bool dialogGone = false;
};

SSeen g_seen;
int g_stage = 0;
int g_wait = 0; // frames spent in the current stage
uint64_t g_deadline = 0;
CTestPeer* g_peer = nullptr;

void Fail(const std::string& what)
{
    g_seen.failures.push_back("stage " + std::to_string(g_stage) + ": " + what);
    g_stage = -1;
    testsupport::CloseClientWindow();
}

void Next()
{
    ++g_stage;
    g_wait = 0;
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

void Type(const char* name, const char* text)
{
    if (auto* edit = dynamic_cast<Ctl2D::CCtlEdit*>(Ctl(name)))
        edit->SetText(text);
    else
        Fail(std::string("no edit box ") + name);
}

CNoticeDlg* Notice()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()) : nullptr;
}

// A notice of the kind whose text starts so, built a frame ago (its buttons registered).
bool NoticeUp(int kind, const std::string& start)
{
    CNoticeDlg* n = Notice();
    const bool up = n && n->GetKind() == kind && n->GetText().rfind(start, 0) == 0;
    return up && ++g_wait > 2;
}

// The server selection's help page of the first entry, built a frame ago.
bool HelpUp()
{
    Ctl2D::CCtlBase* page = Ctl("Pic1");
    return Ctl("ButtonOK") && page && page->IsVisible() && ++g_wait > 1;
}

bool QuestionShown()
{
    CNoticeDlg* n = Notice();
    return n && n->GetKind() == 4 && n->GetText().rfind(kQuestionStart, 0) == 0;
}

bool DialogUp()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    auto* dlg = ui ? dynamic_cast<CSecurityPasswordDlg*>(ui->GetPasswordDlg()) : nullptr;
    return dlg && dlg->IsCreated() && Ctl("SecPassword") && Ctl("SecurityPassword")->IsVisible() && ++g_wait > 1;
}

void DriveLobbySel()
{
    if (testsupport::AnswerCloseQuestion() || g_stage < 0)
        return;
    if (SDL_GetTicks64() > g_deadline)
        return Fail("no progress");
    CSecurityPassword& password = *CSecurityPassword::Instance();
    switch (g_stage) {
    case 0: // the help page comes first; the question waits for its OK
        if (QuestionShown())
            return Fail("the question came while the help page stood");
        if (!HelpUp())
            return;
        g_seen.helpShown = true;
        if (g_wait < 60)
            return;
        g_seen.questionHeld = !password.IsBusy() && password.m_askOnLogin == 0;
        Click("ButtonOK");
        Next();
        return;
    case 1: // the question, once the server list is there
        if (!NoticeUp(4, kQuestionStart))
            return;
        g_seen.questionAsked = password.m_askOpen == 1 && password.m_hasPassword == 1 && password.IsBusy();
        Click("Dialog-Open");
        g_seen.checkKept = password.m_askOpen == 0 && password.m_askOnLogin == 0 && password.m_required == 1;
        Next();
        return;
    case 2: { // a purchase goes through the guard
        CMsg purchase(5002);
        purchase.Write(int32_t(4321)).Write(uint8_t(1));
        password.SendGuarded(&purchase, 1);
        Next();
        return;
    }
    case 3:
        if (!DialogUp())
            return;
        g_seen.dialogOnHold = password.m_resendHeld == 1 && password.m_dlgClosed == 0;
        Type("SecPassword", "0000");
        Click("OK");
        Next();
        return;
    case 4:
        if (!NoticeUp(1, "密码错误，请重新输入"))
            return;
        g_seen.wrongNotice = true;
        Click("Dialog-Close");
        Next();
        return;
    case 5:
        if (!DialogUp())
            return;
        Type("SecPassword", "1234");
        Click("OK");
        Next();
        return;
    case 6:
        // The server selection reads every accepted password as the switch-off of its
        // question: its notice replaces "密码正确,操作成功", and the check is off.
        if (!NoticeUp(1, "安全密码已关闭"))
            return;
        g_seen.rightNotice = password.m_required == 0;
        Next();
        return;
    case 7: // time for the held purchase to arrive, and for a second one that must not come
        if (++g_wait < 40 || !g_peer->WaitReceived(5002, 0))
            return;
        g_seen.dialogGone = CQelUIMgr::Get()->GetPasswordDlg() == nullptr && !password.IsBusy();
        Next();
        testsupport::CloseClientWindow();
        return;
    default:
        return;
    }
}

class CDrivenLogin : public CStateLogin {
public:
    void MainStep() override
    {
        CStateLogin::MainStep();
        if (testsupport::AnswerCloseQuestion() || g_stage < 0 || IsAnswerAccepted())
            return;
        if (SDL_GetTicks64() > g_deadline) {
            CNoticeDlg* n = Notice();
            return Fail("log-in: no progress, notice " + (n ? n->GetText() : std::string("none")));
        }
        // A refused or failed attempt (a notice with a button) is tried again.
        CNoticeDlg* n = Notice();
        const bool refused = n && n->GetKind() == 1;
        if (!Ctl("UserName") || (m_typed && !refused) || ++m_frames < 5)
            return;
        Type("UserName", "secure");
        Type("Password", "pw");
        Click("OK");
        m_typed = true;
        m_frames = 0;
    }

private:
    bool m_typed = false;
    int m_frames = 0;
};

class CDrivenLobbySel : public CStateLobbySel {
public:
    void MainStep() override
    {
        CStateLobbySel::MainStep();
        DriveLobbySel();
    }
};

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.failures.push_back("message box: " + text);
}

class SecurityPasswordClient : public testsupport::CStarterRootTest {
protected:
    SecurityPasswordClient() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CDrivenLogin()); });
        CStateFactory::Register(2, [] { return static_cast<IState*>(new CDrivenLobbySel()); });
        CSecurityPassword::Instance()->Restart();
        CStateLobbySel::ResetRemembered();
        g_seen = SSeen();
        g_stage = 0;
        g_wait = 0;
        g_deadline = testsupport::HangGuardDeadline();
    }
    void TearDown() override
    {
        CStarterRootTest::TearDown();
        CSecurityPassword::Instance()->Restart();
        g_peer = nullptr;
    }
};

using security_password_tests::BodyHex;

} // namespace

TEST_F(SecurityPasswordClient, SecureAccountQuestionDialogAndTheHeldPurchaseSentOnce)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    std::mutex logLock;
    std::vector<std::string> log;
    peer.SetLog([&](const std::string& line) {
        std::lock_guard<std::mutex> lock(logLock);
        log.push_back(line);
    });
    peer.TrustInSettings();
    peer.Start();
    g_peer = &peer;

    const std::string args = "127.0.0.1 " + std::to_string(peer.GetPort()) + " 0";
    EXPECT_EQ(QelWinMain(args.c_str(), m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));

    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_stage, 8) << [&] {
        std::lock_guard<std::mutex> lock(logLock);
        std::string all;
        for (const std::string& line : log)
            all += line + "\n";
        return all;
    }();
    EXPECT_TRUE(g_seen.helpShown);
    EXPECT_TRUE(g_seen.questionHeld);
    EXPECT_TRUE(g_seen.questionAsked);
    EXPECT_TRUE(g_seen.checkKept);
    EXPECT_TRUE(g_seen.dialogOnHold);
    EXPECT_TRUE(g_seen.wrongNotice);
    EXPECT_TRUE(g_seen.rightNotice);
    EXPECT_TRUE(g_seen.dialogGone);

    std::vector<std::string> checks;
    int purchases = 0;
    for (const CMsg& m : peer.GetReceived()) {
        if (m.GetID() == 2155)
            checks.push_back(BodyHex(m));
        if (m.GetID() == 5002) {
            ++purchases;
            EXPECT_EQ(BodyHex(m), "e110000001"); // 4321, 1
        }
    }
    // str "secure", then str of the 32 digits: MD5 of "0000", then of "1234".
    EXPECT_EQ(checks, (std::vector<std::string>{
                          "0600736563757265" "2000" "3461376431656434313434373465343033336163323963636238363533643962",
                          "0600736563757265" "2000" "3831646339626462353264303464633230303336646264383331336564303535",
                      }));
    EXPECT_EQ(purchases, 1);

    std::lock_guard<std::mutex> lock(logLock);
    std::string all;
    for (const std::string& line : log)
        all += line + "\n";
    EXPECT_NE(all.find("message 2155 with a protected body (42 bytes)"), std::string::npos) << all;
    EXPECT_EQ(all.find("3831646339"), std::string::npos) << all; // the digest's hex
    EXPECT_EQ(all.find("38 31 64 63"), std::string::npos) << all;
    EXPECT_EQ(all.find("81dc9bdb"), std::string::npos) << all;
}

} // namespace security_password_client_test
