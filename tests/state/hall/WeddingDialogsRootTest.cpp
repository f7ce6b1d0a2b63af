// The certificate and the close-friend dialog in the running client on the starter set, against
// a scripted peer over TLS, each made by the community hall's maker of its slot (which the system
// root installs). The certificate asks for the viewed player's certificate (6518 {name}, exact)
// and shows the peer's answer (number, theme, both partners); the close-friend dialog asks for
// the friends' names (2031) and, on its page, for the page (6514), and shows the peer's page.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/CtlLabel.h"
#include "2DControl/buttons/CtlButton.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/lovers/CertificateDlg.h"
#include "dialog/lovers/IntimateFriendDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/hall/HallLinks.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/StateMgrAccess.h"
#include "ui/QelUIMgr.h"

namespace weddingdialogsroottest {

// What one run of the client leaves behind: the driver fills it from inside the main loop, and the
// fixture's Run and the test body check it after QelWinMain has returned.
struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    // 0 before connecting, 1 while connecting, 2 with the dialog open, 3 once the close-friend
    // page is clicked, 9 when the labels are read, -1 after a failure.
    int stage = 0;
    bool real = false;
    std::vector<std::string> texts;
};
SSeen g_seen;
// Borrowed from the test's stack; set by the fixture's Run before the client starts and cleared
// once the peer is done.
CTestPeer* g_peer = nullptr;
uint64_t g_deadline = 0;
// SetUp does not reset it, so each test assigns its slot before calling Run.
int g_slot = HALL_CERTIFICATE;

void Fail(const std::string& what)
{
    // The message is built before the stage becomes -1, so it names the step that failed.
    g_seen.failures.push_back("stage " + std::to_string(g_seen.stage) + ": " + what);
    g_seen.stage = -1;
    testsupport::CloseClientWindow();
}

// Gives an empty string for a missing control, a control that is no label and an unfilled label
// alike, so the driver can poll it before the dialog is complete.
std::string LabelText(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    auto* label = ui ? dynamic_cast<Ctl2D::CCtlLabel*>(ui->FindRegisteredCtl(name)) : nullptr;
    return label ? label->GetText() : std::string();
}

// A missing control is passed over silently; the run then stays in its stage until the deadline
// reports it.
void Click(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    // The sender travels as an integer, so the pointer is converted to ICtlInput first: a base's
    // address can differ from that of the whole object.
    if (Ctl2D::CCtlBase* c = ui ? ui->FindRegisteredCtl(name) : nullptr)
        c->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
}

// State 1 connects, fills the own record (a woman "walker" whose close friend is 晓晓) and the
// viewed player, opens the dialog of the slot under test, runs it and hands it its messages; it
// reads the dialog's labels once the peer's answer is shown.
class CDriver : public IState {
public:
    void Initialize() override {}
    void UnloadPicFolders() override {}
    void Render() override {}
    void RenderOverlay() override {}
    void OnNetMsg(CMsg* msg) override
    {
        if (m_dialog && msg)
            m_dialog->OnNetMsg(msg);
    }
    void MainStep() override
    {
        // The close question comes before the stage check because a failed run, at stage -1, still
        // has to get its window closed.
        if (testsupport::AnswerCloseQuestion() || g_seen.stage < 0)
            return;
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
            std::snprintf(own.m_name, sizeof(own.m_name), "%s", "walker");
            own.m_gender = 0;
            own.m_closeFriendRing = 3;
            std::snprintf(own.m_closeFriendName, sizeof(own.m_closeFriendName), "%s", "晓晓");
            // The records are stored before the maker runs, so the dialog finds them from its
            // construction on; "amy" is the name the certificate test expects in the body of 6518.
            if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get()) {
                players->AddOrUpdatePlayer(own, true, true);
                players->SetViewedPlayerName("amy");
                players->m_certificateMode = 0;
            }
            const auto& maker = HallLinks().dialogs[g_slot];
            if (!maker)
                return Fail("the hall has no maker for the slot");
            m_dialog.reset(maker(SHallDialogArgs{}));
            // A wrong dialog type is only noted here; Run reports it after the client has ended.
            g_seen.real = g_slot == HALL_CERTIFICATE ? dynamic_cast<CCertificateDlg*>(m_dialog.get()) != nullptr
                                                     : dynamic_cast<CIntimateFriendDlg*>(m_dialog.get()) != nullptr;
            g_seen.stage = 2;
        } else if (g_seen.stage >= 2) {
            m_dialog->Run();
            // The script sends nothing before it has received 6514, so this name has to come from
            // the own record. The stage test limits the click to one.
            if (g_slot == HALL_CLOSE_FRIEND && g_seen.stage == 2 && LabelText("CoupleNick") == "晓晓") {
                Click("button5"); // the page
                g_seen.stage = 3;
                return;
            }
            // The last label of the slot's row serves as the sign that the answer is shown; until
            // it has text, the step leaves and the next one looks again.
            const char* shown = g_slot == HALL_CERTIFICATE ? "CateNickNameGirl" : "GGName1";
            if (LabelText(shown).empty())
                return;
            // The order within a row is the order of the texts each test compares, for example
            // "1314", "bob", "amy".
            const char* labels[2][3] = {{"CateNumber", "CateNickNameBoy", "CateNickNameGirl"},
                                        {"RingNameNow", "GGName0", "GGName1"}};
            for (const char* name : labels[g_slot == HALL_CERTIFICATE ? 0 : 1])
                g_seen.texts.push_back(LabelText(name));
            g_seen.stage = 9;
            m_dialog.reset();
            g_peer->RequestStop();
            testsupport::CloseClientWindow();
        }
    }

private:
    std::unique_ptr<IUIDialog> m_dialog;
};

// Keeps the text of a message box; Run expects the list to be empty, so a single box fails the
// test.
void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

class WeddingDialogsRoot : public testsupport::CStarterRootTest {
protected:
    WeddingDialogsRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        // Clears the stage and texts of the test before, so that the new driver starts at stage 0.
        g_seen = SSeen();
        g_deadline = testsupport::HangGuardDeadline();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CDriver); });
    }
    // Plays the finished script against the client and checks what both tests share. The caller
    // adds its expectations and answers first, since the peer starts here.
    void Run(CTestPeer& peer)
    {
        // Message 2100 may arrive during the run without counting against the script's expected
        // requests.
        SPeerRule quiet;
        quiet.id = 2100;
        quiet.ignore = true;
        peer.AddRule(quiet);
        g_peer = &peer;
        peer.Start();
        // Returns only when the client ends. The driver takes its port from g_peer, not from this
        // command line.
        EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
        // A run that failed never reached the driver's own stop request, so the peer is told again
        // before the wait.
        peer.RequestStop();
        EXPECT_TRUE(peer.WaitDone(10000));
        EXPECT_EQ(peer.GetFailure(), "");
        g_peer = nullptr;
        EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
        EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
        EXPECT_EQ(g_seen.stage, 9);
        EXPECT_TRUE(g_seen.real);
    }
    // Appends one partner as 6519 and 6515 carry it. After the name come 3 + 16 + 4 = 23 bytes;
    // with pageBlock an extra int32 follows the first three bytes, making 27.
    static void Block(CMsg& m, const char* name, uint8_t gender, bool pageBlock)
    {
        m << name;
        m.Write(gender).Write(uint8_t(1)).Write(uint8_t(0));
        if (pageBlock)
            m.Write(int32_t(0));
        for (int i = 0; i < 4; ++i)
            m.Write(int32_t(0x7FFFFFFF));
        m.Write(int32_t(0));
    }
};

TEST_F(WeddingDialogsRoot, TheCertificateAsksForTheViewedPlayerAndShowsTheAnswer)
{
    g_slot = HALL_CERTIFICATE;
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    CMsg request(6518);
    request << "amy";
    peer.Expect(request);
    CMsg answer(6519);
    // The second value, 1314, is the one expected back in CateNumber.
    answer.Write(int32_t(0)).Write(int32_t(1314)).Write(int32_t(101297)).Write(uint8_t(7));
    answer << "星光情侣" << "一起跳到永远";
    Block(answer, "bob", 1, false);
    Block(answer, "amy", 0, false);
    peer.Send(answer);
    Run(peer);
    EXPECT_EQ(g_seen.texts, (std::vector<std::string>{"1314", "bob", "amy"}));
}

TEST_F(WeddingDialogsRoot, TheCloseFriendDialogAsksForNamesAndItsPage)
{
    g_slot = HALL_CLOSE_FRIEND;
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    // The order matters: 2031 is expected first, then 6514 after the driver's click, and only then
    // does the page go out.
    peer.Expect(CMsg(2031));
    peer.Expect(CMsg(6514));
    CMsg page(6515);
    page.Write(int32_t(0)).Write(int32_t(520)).Write(uint8_t(0)).Write(uint8_t(2)).Write(int32_t(0)).Write(uint8_t(12));
    page << "一辈子的好朋友";
    // The own player's block precedes the friend's, matching GGName0 and GGName1; both carry
    // gender 0, unlike the certificate's pair.
    Block(page, "walker", 0, true);
    Block(page, "晓晓", 0, true);
    peer.Send(page);
    Run(peer);
    EXPECT_EQ(g_seen.texts, (std::vector<std::string>{"520", "walker", "晓晓"}));
}

} // namespace weddingdialogsroottest
