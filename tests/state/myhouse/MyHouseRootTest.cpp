// The own house in the running client on the starter set, against the demo server's rules over
// TLS: from the channel into the community hall, a press on the house building flies there, a
// press on its 我的小屋 leads into state 15, which builds scene 50 under its camera, the own
// avatar with its plate and asks for the player's titles (17008 {name}), the mail (6000 {1}),
// the own record (2000), the bag (7017) and the pots (13041 {1}); Escape leads back into the
// hall, which arrives from the house (code 12).
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "avatar/RoomAvatar.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobbysel/StateLobbySel.h"
#include "state/login/StateLogin.h"
#include "state/myhouse/StateMyHouse.h"
#include "support/CloseQuestion.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "support/starter/HallStarter.h"
#include "system/InstanceMgr.h"
#include "system/QelGameMgr.h"
#include "system/QelMain.h"
#include "system/input/InputEvent.h"
#include "system/scene/CameraMgr.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace my_house_root_test {

namespace {

struct SSeen {
    std::string failure, note;
    int housePrevious = -1;
    bool avatar = false, plateShown = false, cameraActive = false, sceneAttached = false;
    std::string plateName, houseName;
    int hallPrevious = -1, hallArrival = -1;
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

// Each stage has this long to make its step: a loaded machine only slows the frames, so the
// watchdog is restarted with every step rather than counting the whole run.
constexpr uint64_t kStageMs = 120000;

void Next()
{
    ++g_stage;
    g_wait = 0;
    g_deadline = SDL_GetTicks64() + kStageMs;
}

INetHandler* Net()
{
    return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
}

void Input(int type, int x, int y, int param = 0)
{
    SInputEvent e;
    e.nType = type;
    e.nParam = param;
    e.nData = SInputEvent::PackPos(uint32_t(x), uint32_t(y));
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->OnInput(e);
}

void Press(int x, int y)
{
    Input(INPUT_MOUSE_MOVE, x, y);
    Input(INPUT_LBUTTON_DOWN, x, y);
    Input(INPUT_LBUTTON_UP, x, y);
}

void Drive(CQelGameMgr::EEvent event, const char*, bool)
{
    if (event != CQelGameMgr::EEvent::Render)
        return;
    if (g_stage < 0 || g_seen.done || testsupport::AnswerCloseQuestion())
        return;
    if (SDL_GetTicks64() > g_deadline)
        return Fail("no progress");
    CStateMgr* mgr = CStateMgr::Get();
    IState* state = mgr ? mgr->GetCurrentState() : nullptr;
    if (!state || state->GetPhase() != IState::PHASE_RUNNING)
        return;
    auto* hall = dynamic_cast<CStateCommunityHall*>(state);
    auto* house = dynamic_cast<CStateMyHouse*>(state);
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
        return Next();
    case 1: { // the first server's first channel
        auto* selection = dynamic_cast<CStateLobbySel*>(state);
        if (!selection || !selection->AreChoicesAllowed() || ++g_wait < 10)
            return;
        for (const char* name : {"Server0", "Channel0"})
            if (Ctl2D::CCtlBase* c = testsupport::UiCtl(name))
                c->Raise(Ctl2D::kOnClick, 1, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
        if (!testsupport::UiClick("EnterRoom"))
            return Fail("no EnterRoom");
        return Next();
    }
    case 2: { // the hall's overview: a press on the house building
        CStageScene* scene = mgr->GetHallScene();
        g_seen.note = "state " + std::to_string(mgr->GetCurrentStateId()) + ", scene phase " +
                      (scene ? std::to_string(scene->hallPhase) : "none");
        if (!hall || !scene || scene->hallPhase != 1 || ++g_wait < 20)
            return;
        const testsupport::SHallBox box = testsupport::HallBuildingBox(6);
        Press(box.x + box.w / 2, box.y + box.h / 2);
        return Next();
    }
    case 3: // the house building's panel: a press on 我的小屋 (its first button)
        if (!hall)
            return Fail("the hall went away");
        g_seen.note = "place " + std::to_string(hall->hallPlace);
        if (hall->hallPlace != 6 || ++g_wait < 40)
            return;
        Press(700, 124);
        return Next();
    case 4: // the own house
        g_seen.note = "state " + std::to_string(mgr->GetCurrentStateId());
        if (!house || ++g_wait < 20)
            return;
        g_seen.housePrevious = mgr->GetPreviousStateId();
        g_seen.avatar = house->GetOwnAvatar() != nullptr;
        g_seen.plateShown = house->GetPlate().panel && house->GetPlate().panel->IsVisible();
        if (house->GetPlate().name)
            g_seen.plateName = house->GetPlate().name->GetText();
        g_seen.houseName = testsupport::UiLabel("housename");
        g_seen.cameraActive = CCameraMgr::Get() && CCameraMgr::Get()->GetActiveCamera() == house->GetCamera();
        g_seen.sceneAttached = house->GetStage() && house->GetStage()->GetSceneRoot() &&
                               house->GetStage()->GetSceneRoot()->GetParent();
        Input(INPUT_KEY_UP, 10, 10, CQelUIMgr::kKeyEscape);
        return Next();
    case 5: // back in the hall
        g_seen.note = "state " + std::to_string(mgr->GetCurrentStateId());
        if (!hall || ++g_wait < 10)
            return;
        g_seen.hallPrevious = mgr->GetPreviousStateId();
        g_seen.hallArrival = CStateCommunityHall::Destination();
        g_seen.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    default: return;
    }
}

std::vector<std::string> g_boxes;
void KeepBox(const std::string&, const std::string& text, plat::MessageBoxIcon) { g_boxes.push_back(text); }

class MyHouseRoot : public testsupport::CStarterRootTest {
protected:
    MyHouseRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_boxes.clear();
        g_stage = 0;
        g_wait = 0;
        CStarterRootTest::SetUp();
        g_deadline = SDL_GetTicks64() + kStageMs;
        CQelGameMgr::SetObserver(&Drive);
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        plat::GetSettings().Erase("net.caFile");
        CStarterRootTest::TearDown();
    }
};

std::vector<std::vector<uint8_t>> Received(const CTestPeer& peer, uint16_t id)
{
    std::vector<std::vector<uint8_t>> bodies;
    for (const CMsg& m : peer.GetReceived())
        if (m.GetID() == id)
            bodies.emplace_back(m.GetBody(), m.GetBody() + m.GetBodySize());
    return bodies;
}

} // namespace

TEST_F(MyHouseRoot, FromTheHallIntoTheOwnHouseAndBackWithEscape)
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

    EXPECT_EQ(g_seen.failure, "") << g_seen.note;
    EXPECT_TRUE(g_boxes.empty()) << g_boxes.front();
    EXPECT_TRUE(g_seen.done);
    EXPECT_EQ(g_seen.housePrevious, 16);
    EXPECT_TRUE(g_seen.avatar);
    EXPECT_TRUE(g_seen.plateShown);
    EXPECT_EQ(g_seen.plateName, "新舞者");
    EXPECT_EQ(g_seen.houseName, "新舞者的小屋");
    EXPECT_TRUE(g_seen.cameraActive);
    EXPECT_TRUE(g_seen.sceneAttached);
    EXPECT_EQ(g_seen.hallPrevious, 15);
    EXPECT_EQ(g_seen.hallArrival, 12);
    // The entry's requests, byte by byte: the own name (GBK), the mail headers' byte, the pots' byte.
    const std::vector<uint8_t> ownName = {0x06, 0x00, 0xD0, 0xC2, 0xCE, 0xE8, 0xD5, 0xDF};
    EXPECT_EQ(Received(peer, 17008), std::vector<std::vector<uint8_t>>{ownName});
    EXPECT_EQ(Received(peer, 13041), std::vector<std::vector<uint8_t>>{{1}});
    const auto mail = Received(peer, 6000);
    ASSERT_FALSE(mail.empty());
    EXPECT_EQ(mail.back(), std::vector<uint8_t>{1});
    EXPECT_FALSE(Received(peer, 7017).empty());
    EXPECT_FALSE(Received(peer, 2000).empty());
}

} // namespace my_house_root_test
