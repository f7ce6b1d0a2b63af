// The whole client on the starter set against the demo server's rules over TLS: in the channel
// lobby the pet button opens the real pet dialog through the lobby's link; it asks for the list
// (11010), the one pet arrives and the dialog asks for the pet bag (11014); "takeon" sends 11006
// {id, u8 1}, and the granted change (11007 0) asks for the list again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/lobby/StateLobby.h"
#include "state/login/StateLogin.h"
#include "support/CloseQuestion.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"

namespace pet_info_root_test {

namespace {

struct SSeen {
    std::string failure;
    std::string petName;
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

void Next()
{
    ++g_stage;
    g_wait = 0;
}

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
        return Fail("no progress");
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
        mgr->ChangeState(CStateMgr::kStateLobby);
        return Next();
    case 1: // the lobby asks about the unread mail: No; then the pet button
        if (!lobby || testsupport::UiNoticeText().rfind("尊敬的玩家，您的信箱中有新邮件", 0) != 0 || ++g_wait < 3)
            return;
        Click("Dialog-No");
        return Next();
    case 2:
        if (++g_wait < 5)
            return;
        Click("Pet");
        return Next();
    case 3: { // the list arrives: the pet's name, and "takeon" for a resting pet
        Ctl2D::CCtlBase* takeOn = testsupport::UiCtl("takeon");
        if (testsupport::UiLabel("petname").empty() || !takeOn || takeOn->IsDisabled())
            return;
        g_seen.petName = testsupport::UiLabel("petname");
        Click("takeon");
        return Next();
    }
    case 4: // the granted change asks for the list again, which gives input back
        if (++g_wait < 120)
            return;
        g_seen.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    default: return;
    }
}

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

class PetInfoRoot : public testsupport::CStarterRootTest {
protected:
    PetInfoRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_stage = 0;
        g_wait = 0;
        g_deadline = SDL_GetTicks64() + 90000;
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

} // namespace

TEST_F(PetInfoRoot, LobbyOpensThePetDialogWhichListsCarriesAndAsksAgain)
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
    EXPECT_EQ(g_seen.petName, "小白");
    // The dialog's requests as the peer received them, in order.
    std::vector<uint16_t> order;
    std::vector<std::vector<uint8_t>> states;
    for (const CMsg& m : peer.GetReceived()) {
        const uint16_t id = m.GetID();
        if (id == 11010 || id == 11014 || id == 11006)
            order.push_back(id);
        if (id == 11006)
            states.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    }
    // The lobby asks for the pet bag (11014) on its own too: only the dialog's order is checked.
    const auto carry = std::find(order.begin(), order.end(), uint16_t(11006));
    ASSERT_NE(carry, order.end());
    EXPECT_NE(std::find(order.begin(), carry, uint16_t(11010)), carry) << "the list was asked for first";
    EXPECT_NE(std::find(order.begin(), carry, uint16_t(11014)), carry) << "the list's answer asked for the bag";
    const std::vector<uint16_t> after(carry + 1, order.end());
    ASSERT_GE(after.size(), 2u);
    EXPECT_EQ(after[0], 11010) << "the granted change asks for the list again";
    EXPECT_NE(std::find(after.begin() + 1, after.end(), uint16_t(11014)), after.end());
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0], (std::vector<uint8_t>{1, 0, 0, 0, 1}));
}

} // namespace pet_info_root_test
