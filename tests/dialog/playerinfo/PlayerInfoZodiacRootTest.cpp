// The whole client on the starter set against the demo server's rules over TLS: the own card of
// the channel lobby (its own-card button) asks for its constellation page after the VIP answer
// (17009 -> 56000 -> 56001), lights the next star of sign 7 after the question (56013 {7, 3}),
// whose answer asks for the page again; the servant game's state that follows (63402) asks for
// the page data (63403), which fills the attendants and the heart score (63404).
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/lobby/StateLobby.h"
#include "state/lobbysel/StateLobbySel.h"
#include "state/login/StateLogin.h"
#include "support/CloseQuestion.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"
#include "ui/QelUIMgr.h"

namespace player_info_zodiac_root_test {

namespace {

struct SSeen {
    std::string failure;
    std::string spirits, attendants, score;
    bool nextStarOffered = false;
    std::string question;
    bool done = false;
};
SSeen g_seen;
int g_stage = 0;
int g_wait = 0;
uint64_t g_deadline = 0;
uint16_t g_port = 0;

void Fail(const std::string& what)
{
    g_seen.failure = "stage " + std::to_string(g_stage) + ": " + what;
    g_stage = -1;
    testsupport::CloseClientWindow();
}

using testsupport::UiCtl;

void Click(const char* name)
{
    if (!testsupport::UiClick(name))
        Fail(std::string("no control ") + name);
}

INetHandler* Net() { return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr; }

void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    if (event != CQelGameMgr::EEvent::Render || testsupport::AnswerCloseQuestion() || g_stage < 0 || g_seen.done)
        return;
    if (SDL_GetTicks64() > g_deadline)
        return Fail("no progress, notice \"" + testsupport::UiNoticeText() + "\"");
    CStateMgr* mgr = CStateMgr::Get();
    IState* state = mgr ? mgr->GetCurrentState() : nullptr;
    if (!state || state->GetPhase() != IState::PHASE_RUNNING)
        return;
    auto* lobby = dynamic_cast<CStateLobby*>(state);
    switch (g_stage) {
    case 0:
        if (!dynamic_cast<CStateLogin*>(state) || !Net())
            return;
        if (!Net()->IsConnected() && !Net()->IsConnecting()) {
            if (!Net()->Connect("127.0.0.1", g_port))
                return Fail("connect did not start");
            return;
        }
        if (!Net()->IsReady())
            return;
        mgr->ChangeState(CStateMgr::kStateLobbySel);
        g_stage = 1;
        return;
    case 1: {
        auto* selection = dynamic_cast<CStateLobbySel*>(state);
        if (!selection || !selection->AreChoicesAllowed() || ++g_wait < 10)
            return;
        for (const char* name : {"Server0", "Channel0"})
            if (Ctl2D::CCtlBase* c = UiCtl(name))
                c->Raise(Ctl2D::kOnClick, 1, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
        Click("EnterRoom");
        g_stage = 2;
        g_wait = 0;
        return;
    }
    case 2: // the lobby asks about the unread mail: No; then the own card
        if (!lobby || testsupport::UiNoticeText().rfind("尊敬的玩家，您的信箱中有新邮件", 0) != 0 || ++g_wait < 3)
            return;
        Click("Dialog-No");
        Click("DetailButton");
        g_stage = 3;
        return;
    case 3: // the constellation page arrives; sign 7 opens with its fourth star offered
        if (testsupport::UiLabel("elfNum") != "130")
            return;
        g_seen.spirits = testsupport::UiLabel("elfNum");
        Click("ZoTabGrayCheck7");
        g_seen.nextStarOffered = UiCtl("Star73") && UiCtl("Star73")->IsVisible() && !UiCtl("Star73")->IsDisabled() &&
                                 UiCtl("Star74") && !UiCtl("Star74")->IsVisible();
        Click("Star73");
        g_stage = 4;
        return;
    case 4:
        if (testsupport::UiNoticeText().empty())
            return;
        g_seen.question = testsupport::UiNoticeText();
        Click("Dialog-OK");
        g_stage = 5;
        g_wait = 0;
        return;
    case 5: // the servant game page, and time for the page's second request
        if (testsupport::UiLabel("MyAttendantsNum") != "2/3" || ++g_wait < 60)
            return;
        g_seen.attendants = testsupport::UiLabel("MyAttendantsNum");
        g_seen.score = testsupport::UiLabel("score");
        g_seen.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    default: return;
    }
}

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

class PlayerInfoZodiacRoot : public testsupport::CStarterRootTest {
protected:
    PlayerInfoZodiacRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_stage = 0;
        g_wait = 0;
        g_deadline = SDL_GetTicks64() + 120000;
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

TEST_F(PlayerInfoZodiacRoot, TheOwnCardLightsAStarAndFillsTheServantGamePage)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    peer.TrustInSettings();
    peer.Start();
    g_port = peer.GetPort();
    const std::string args = "127.0.0.1 " + std::to_string(peer.GetPort()) + " 0";
    EXPECT_EQ(QelWinMain(args.c_str(), m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));

    EXPECT_EQ(g_seen.failure, "");
    EXPECT_TRUE(g_seen.done);
    EXPECT_EQ(g_seen.spirits, "130");
    EXPECT_TRUE(g_seen.nextStarOffered);
    EXPECT_EQ(g_seen.question, "你确定要点亮这颗星星吗？需要消耗24星座精灵。");
    EXPECT_EQ(g_seen.attendants, "2/3");
    EXPECT_EQ(g_seen.score, "800");

    // The requests as the peer received them, byte by byte.
    std::vector<std::vector<uint8_t>> zodiac, star, data;
    for (const CMsg& m : peer.GetReceived()) {
        if (m.GetID() == 56000)
            zodiac.push_back(Body(m));
        if (m.GetID() == 56013)
            star.push_back(Body(m));
        if (m.GetID() == 63403)
            data.push_back(Body(m));
    }
    const std::vector<uint8_t> own = {6, 0, 0xD0, 0xC2, 0xCE, 0xE8, 0xD5, 0xDF}; // "新舞者" in GBK
    ASSERT_GE(zodiac.size(), 2u); // after the VIP answer, and after the lit star
    EXPECT_EQ(zodiac[0], own);
    EXPECT_EQ(zodiac[1], own);
    ASSERT_EQ(star.size(), 1u);
    EXPECT_EQ(star[0], (std::vector<uint8_t>{7, 3}));
    ASSERT_GE(data.size(), 1u);
    EXPECT_TRUE(data[0].empty());
}

} // namespace player_info_zodiac_root_test
