// The partner team page in the running client on the starter set, against a scripted peer over
// TLS: made by the lobby's maker that the system root installs with the partner team module, it
// asks for the team (12000); the peer's answer (12001) goes through the router to the module and
// the page, which fills; choosing the first prize and confirming sends 12016 with its item; the
// peer's exchange answer (12017) shows the notice whose dismissal asks for the item list (7017).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/buttons/CtlButton.h"
#include "data/player/PartnerTeamMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "dialog/noticebox/NoticeDlg.h"
#include "dialog/partner/PartnerInfoDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/lobby/LobbyHooks.h"
#include "support/CloseQuestion.h"
#include "support/HangGuard.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/StateMgrAccess.h"
#include "ui/QelUIMgr.h"

namespace partnerdialogsroottest {

struct SSeen {
    std::vector<std::string> failures;
    std::vector<std::string> boxes;
    int stage = 0;
    bool real = false;
    std::string teamName, captainLine, exchangeQuestion, exchangeNotice, counters;
};
SSeen g_seen;
CTestPeer* g_peer = nullptr;
uint64_t g_deadline = 0;

void Fail(const std::string& what)
{
    g_seen.failures.push_back("stage " + std::to_string(g_seen.stage) + ": " + what);
    g_seen.stage = -1;
    testsupport::CloseClientWindow();
}

// Answers the notice on screen as a click on the named button would.
void Press(const char* button)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (auto* notice = ui ? dynamic_cast<CNoticeDlg*>(ui->GetNoticeDlg()) : nullptr) {
        Ctl2D::CCtlButton control;
        control.m_name = button;
        notice->OnButton(0, &control, 0);
    }
}

// State 1 connects, gives the own player a team of its own and opens the team page, which it
// runs and hands its messages, then walks the exchange.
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
        if (testsupport::AnswerCloseQuestion() || g_seen.stage < 0)
            return;
        if (SDL_GetTicks64() > g_deadline)
            return Fail("no progress");
        INetHandler* net = CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
        if (!net)
            return Fail("no network");
        if (m_dialog)
            m_dialog->Run();
        if (g_seen.stage == 0) {
            if (!net->Connect("127.0.0.1", g_peer->GetPort()))
                return Fail("connect did not start");
            g_seen.stage = 1;
        } else if (g_seen.stage == 1 && net->IsConnected()) {
            CPlayerInfo own;
            own.Reset();
            std::snprintf(own.m_name, sizeof(own.m_name), "%s", "walker");
            own.m_level = 12;
            if (CPlayerInfoMgr* players = CPlayerInfoMgr::Get())
                players->AddOrUpdatePlayer(own, true, true);
            CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
            if (!team)
                return Fail("no partner team module");
            PartnerTeamRecord& rec = team->GetTeam();
            rec.teamId = 5;
            std::snprintf(rec.teamName, sizeof rec.teamName, "%s", "Duo");
            std::snprintf(rec.captain, sizeof rec.captain, "%s", "walker");
            rec.points = 200;
            rec.exchange1 = 40;
            rec.exchange2 = 12;
            const auto& maker = LobbyLinks().dialogs.partnerInfo;
            if (!maker)
                return Fail("the lobby has no partner team page");
            ILobbyDialog* made = maker();
            m_dialog.reset(made);
            g_seen.real = dynamic_cast<CPartnerInfoDlg*>(made) != nullptr;
            g_seen.stage = 2;
        } else if (g_seen.stage == 2 && testsupport::UiLabel("lbl12") == "walker") {
            g_seen.teamName = testsupport::UiLabel("lbl0");
            g_seen.captainLine = testsupport::UiLabel("lbl14");
            testsupport::UiClick("btn_tip0");
            testsupport::UiClick("btn10");
            g_seen.exchangeQuestion = testsupport::UiNoticeText();
            Press("Dialog-OK");
            g_seen.stage = 3;
        } else if (g_seen.stage == 3 && testsupport::UiNoticeText().find("恭喜") != std::string::npos) {
            g_seen.exchangeNotice = testsupport::UiNoticeText();
            g_seen.counters = testsupport::UiLabel("lbl16") + "," + testsupport::UiLabel("lbl17");
            Press("Dialog-Close");
            g_seen.stage = 4;
            m_finishAt = SDL_GetTicks64() + 1500;
        } else if (g_seen.stage == 4 && SDL_GetTicks64() > m_finishAt) {
            g_seen.stage = 5;
            m_dialog.reset();
            g_peer->RequestStop();
            testsupport::CloseClientWindow();
        }
    }

private:
    std::unique_ptr<IUIDialog> m_dialog;
    uint64_t m_finishAt = 0;
};

void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon)
{
    g_seen.boxes.push_back(text);
}

class PartnerDialogsRoot : public testsupport::CStarterRootTest {
protected:
    PartnerDialogsRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_deadline = testsupport::HangGuardDeadline();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CDriver); });
    }
};

TEST_F(PartnerDialogsRoot, TheTeamPageFillsFromThePeerAndExchangesAPrize)
{
    CTestPeer peer;
    peer.TrustInSettings();
    peer.SetDefaultTimeout(30000);
    peer.Accept();
    peer.Expect(CMsg(12000));
    // No partner yet: the module keeps the own player as the captain alone.
    const uint8_t noPartner[] = {0xFE, 0xFF, 0xFF, 0xFF};
    peer.Send(CMsg(12001, noPartner, sizeof noPartner));
    // The first starter prize, item 100986.
    const uint8_t item[] = {0x7A, 0x8A, 0x01, 0x00};
    peer.Expect(CMsg(12016, item, sizeof item));
    // Accepted; the counters are now 10 and 2.
    const uint8_t accepted[] = {0, 0, 0, 0, 10, 0, 2, 0};
    peer.Send(CMsg(12017, accepted, sizeof accepted));
    peer.Expect(CMsg(7017));
    SPeerRule quiet;
    quiet.id = 2100;
    quiet.ignore = true;
    peer.AddRule(quiet);
    g_peer = &peer;
    peer.Start();

    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    EXPECT_EQ(peer.GetFailure(), "");
    g_peer = nullptr;
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_seen.boxes, std::vector<std::string>{});
    EXPECT_EQ(g_seen.stage, 5);
    EXPECT_TRUE(g_seen.real);
    EXPECT_EQ(g_seen.teamName, "Duo");
    EXPECT_EQ(g_seen.captainLine, "walker\nLevel: 12");
    EXPECT_EQ(g_seen.exchangeQuestion, "确定要兑换 绿钻 吗？");
    EXPECT_EQ(g_seen.exchangeNotice, "恭喜！您已成功兑换心仪的道具！");
    EXPECT_EQ(g_seen.counters, "X 10,X 2");
}

} // namespace partnerdialogsroottest
