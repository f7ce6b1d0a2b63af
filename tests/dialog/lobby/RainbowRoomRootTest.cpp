// The rainbow task dialog in the running client on the starter set, against the demo server's
// rules over TLS: in a room the chat line "rainbow" brings the state (63301), the room opens the
// real rainbow dialog at colour 3 with its cups, and accepting sends 63302 {3}, whose answer
// (63303) shows the first ring's page.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "dialog/lobby/RainbowDlg.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/StateNet.h"
#include "state/room/StateRoom.h"
#include "support/CloseQuestion.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/InstanceMgr.h"
#include "system/QelMain.h"
#include "system/StateMgrAccess.h"

namespace rainbow_room_root_test {

struct SSeen {
    std::vector<std::string> failures;
    int stage = 0;
    int cupsShown = 0;
    std::string accepted;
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

bool Shown(const char* name)
{
    Ctl2D::CCtlBase* control = testsupport::UiCtl(name);
    return control && control->IsVisible();
}

class CWatchedRoom : public CStateRoom {
public:
    void MainStep() override
    {
        CStateRoom::Update();
        if (!Guard() || ++m_frames < 2)
            return;
        switch (g_seen.stage) {
        case 2: { // the room's public chat line
            CMsg line(3011);
            line.WriteString("rainbow");
            StateNetSend(line, 1);
            g_seen.stage = 3;
            break;
        }
        case 3: // the state arrives and the room opens the dialog
            if (!dynamic_cast<CRainbowDlg*>(GetDialog(RDLG_RAINBOW)) || !Shown("RainbowDlg_Mission_Accept"))
                break;
            for (int i = 0; i < 7; ++i)
                g_seen.cupsShown += Shown(("RainbowCup" + std::to_string(i) + "BG").c_str()) ? 1 : 0;
            if (!testsupport::UiClick("RainbowDlg_Mission_Accept"))
                return Fail("no accept button");
            g_seen.stage = 4;
            break;
        case 4: // the answer shows the first ring's page
            if (testsupport::UiNoticeText() != "接受任务成功" || !Shown("RainbowMissionABGRoot"))
                break;
            g_seen.accepted = testsupport::UiLabel("RainbowMissionNumBG");
            g_seen.stage = 5;
            g_peer->RequestStop();
            testsupport::CloseClientWindow();
            break;
        default: break;
        }
    }

private:
    int m_frames = 0;
};

// Stands in for the log-in: connects, then enters the room.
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
            if (!net->Connect("127.0.0.1", g_peer->GetPort()))
                return Fail("connect did not start");
            g_seen.stage = 1;
        } else if (g_seen.stage == 1 && net->IsConnected()) {
            g_seen.stage = 2;
            ChangeStateTo(6);
        }
    }
};

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

class RainbowRoomRoot : public testsupport::CStarterRootTest {
protected:
    RainbowRoomRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        g_deadline = SDL_GetTicks64() + 90000;
        CStateFactory::Register(1, [] { return static_cast<IState*>(new CDriver); });
        CStateFactory::Register(6, [] { return static_cast<IState*>(new CWatchedRoom); });
    }
};

TEST_F(RainbowRoomRoot, TheStateOpensTheDialogAndAcceptSendsTheColour)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    peer.TrustInSettings();
    g_peer = &peer;
    peer.Start();
    EXPECT_EQ(QelWinMain("127.0.0.1 9000 0", m_hooks), 0);
    peer.RequestStop();
    EXPECT_TRUE(peer.WaitDone(10000));
    g_peer = nullptr;
    EXPECT_EQ(g_seen.failures, std::vector<std::string>{});
    EXPECT_EQ(g_seen.stage, 5);
    EXPECT_EQ(g_seen.cupsShown, 4) << "colour 3 shows the first four cups";
    EXPECT_EQ(g_seen.accepted, "1");
    std::vector<std::vector<uint8_t>> accepts;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == 63302)
            accepts.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    ASSERT_EQ(accepts.size(), 1u);
    EXPECT_EQ(accepts[0], (std::vector<uint8_t>{3}));
}

} // namespace rainbow_room_root_test
