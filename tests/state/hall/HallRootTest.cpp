// The community hall in the running client on the starter set, against the demo server's rules
// over TLS: the server selection (which makes the hall scene) leads into the channel lobby, whose
// 返回 (returnlubbysel) leads to state 16; the hall loads its
// screen and the scene 49 stands under the overview camera, asks for the family items (7589)
// and shows the bubble when the answer holds two; a press on building 3 (the shop) picks it
// through the scene's boxes, flies the camera along camera list 79 and arrives with the shop
// building's buttons coming in. The day's tasks (12101, 12103) show their markers.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/effects/EftBase.h"
#include "net/NetHandler.h"
#include "platform/Settings.h"
#include "state/StateBase.h"
#include "state/StateMgr.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/StateLobby.h"
#include "state/lobbysel/StateLobbySel.h"
#include "state/login/StateLogin.h"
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

namespace hall_root_test {

namespace {

struct SSeen {
    std::string failure;
    bool screen = false, sceneAttached = false, bubble = false, flightList = false, shopButtons = false;
    int placeAtEntry = -99, picked = -99, destination = -1, placeAfter = -99;
    std::string note;
    std::vector<int> markers;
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

std::string g_timeline;
uint64_t g_start = 0;

void Next()
{
    ++g_stage;
    g_wait = 0;
    g_timeline += " " + std::to_string(g_stage) + "@" + std::to_string(SDL_GetTicks64() - g_start);
}

INetHandler* Net()
{
    return CInstanceMgr::Get() ? CInstanceMgr::Get()->GetNetHandler() : nullptr;
}

void Mouse(int type, int x, int y)
{
    SInputEvent e;
    e.nType = type;
    e.nData = SInputEvent::PackPos(uint32_t(x), uint32_t(y));
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->OnInput(e);
}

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
    auto* hall = dynamic_cast<CStateCommunityHall*>(state);
    const testsupport::SHallBox shop = testsupport::HallBuildingBox(3);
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
    case 1: { // the first server's first channel, as a mouse click chooses them (code 1)
        auto* selection = dynamic_cast<CStateLobbySel*>(state);
        if (!selection || !selection->AreChoicesAllowed() || ++g_wait < 10)
            return;
        if (!mgr->GetHallScene())
            return Fail("the server selection made no hall scene");
        for (const char* name : {"Server0", "Channel0"})
            if (Ctl2D::CCtlBase* c = testsupport::UiCtl(name))
                c->Raise(Ctl2D::kOnClick, 1, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(c)), 0);
        if (!testsupport::UiClick("EnterRoom"))
            return Fail("no EnterRoom");
        return Next();
    }
    case 2: // the lobby asks about the unread mail: No
        g_seen.note = "state " + std::to_string(mgr->GetCurrentStateId()) + ", notice " + testsupport::UiNoticeText();
        if (!dynamic_cast<CStateLobby*>(state) || testsupport::UiNoticeText().rfind("尊敬的玩家", 0) != 0 || ++g_wait < 3)
            return;
        if (!testsupport::UiClick("Dialog-No"))
            return Fail("no Dialog-No");
        return Next();
    case 3: // the way back leads to the hall
        if (++g_wait < 30)
            return;
        if (!testsupport::UiClick("returnlubbysel"))
            return Fail("no returnlubbysel");
        return Next();
    case 4: { // the hall: its screen, the scene, the family items
        if (!hall)
            return;
        CStageScene* scene = mgr->GetHallScene();
        g_seen.note = std::string("scene ") + (scene ? std::to_string(scene->hallPhase) : "none") + ", bubble " +
                      (testsupport::UiCtl("BnBubble") && testsupport::UiCtl("BnBubble")->IsVisible() ? "shown" : "hidden");
        if (!scene || scene->hallPhase != 1 || !testsupport::UiCtl("BnBubble") || !testsupport::UiCtl("BnBubble")->IsVisible())
            return;
        g_seen.screen = testsupport::UiCtl("shortcut") && testsupport::UiCtl("guangyun7") && testsupport::UiCtl("task14");
        g_seen.sceneAttached = scene->GetSceneRoot() && scene->GetSceneRoot()->GetParent();
        g_seen.bubble = hall->familyItemIds == std::vector<int32_t>{601, 602};
        g_seen.placeAtEntry = hall->hallPlace;
        if (++g_wait < 10)
            return;
        // The day's tasks: slots 0 and 3 open, slot 1 done and rewarded.
        for (int i = 0; i < 15; ++i)
            if (Ctl2D::CCtlBase* marker = testsupport::UiCtl(("task" + std::to_string(i)).c_str()); marker && marker->IsVisible())
                g_seen.markers.push_back(i);
        // The pointer over the shop building, then a press there.
        Mouse(INPUT_MOUSE_MOVE, shop.x + shop.w / 2, shop.y + shop.h / 2);
        g_seen.picked = scene->hallHovered;
        Mouse(INPUT_LBUTTON_DOWN, shop.x + shop.w / 2, shop.y + shop.h / 2);
        Mouse(INPUT_LBUTTON_UP, shop.x + shop.w / 2, shop.y + shop.h / 2);
        g_seen.destination = mgr->GetHallPage();
        return Next();
    }
    case 5: // the flight along its list
        if (!hall)
            return Fail("the hall went away");
        if (CCameraMgr* cameras = CCameraMgr::Get(); cameras && cameras->mainCount == 2)
            g_seen.flightList = true;
        g_seen.note = "place " + std::to_string(hall->hallPlace) + ", destination " + std::to_string(mgr->GetHallPage()) +
                      ", mode " + std::to_string(mgr->GetHallScene()->hallPhase) + ", flight " + std::to_string(hall->flightState) +
                      "/" + std::to_string(hall->flightStarted) + ", list " +
                      std::to_string(CCameraMgr::Get() ? CCameraMgr::Get()->mainCursor : 99) + "/" +
                      std::to_string(CCameraMgr::Get() ? CCameraMgr::Get()->mainCount : 99);
        if (hall->hallPlace != 3)
            return;
        g_seen.placeAfter = hall->hallPlace;
        if (++g_wait < 30)
            return;
        g_seen.shopButtons = testsupport::UiCtl("shop1") && testsupport::UiCtl("shop1")->IsVisible() &&
                             CStateCommunityHall::Effect("transhop1") != nullptr;
        g_seen.done = true;
        Net()->Close();
        testsupport::CloseClientWindow();
        return;
    default: return;
    }
}

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

class HallRoot : public testsupport::CStarterRootTest {
protected:
    HallRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        g_seen = SSeen{};
        g_stage = 0;
        g_wait = 0;
        g_deadline = SDL_GetTicks64() + 120000;
        g_start = SDL_GetTicks64();
        g_timeline.clear();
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

TEST_F(HallRoot, FromTheLobbyIntoTheHallAndAFlightToTheShopBuilding)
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

    EXPECT_EQ(g_seen.failure, "") << g_seen.note << " stages" << g_timeline;
    EXPECT_TRUE(g_seen.done);
    EXPECT_TRUE(g_seen.screen);
    EXPECT_TRUE(g_seen.sceneAttached);
    EXPECT_TRUE(g_seen.bubble);
    EXPECT_EQ(g_seen.markers, (std::vector<int>{0, 5, 9}));
    EXPECT_EQ(g_seen.placeAtEntry, -1);
    EXPECT_EQ(g_seen.picked, 3);
    EXPECT_EQ(g_seen.destination, 4);
    EXPECT_TRUE(g_seen.flightList);
    EXPECT_EQ(g_seen.placeAfter, 3);
    EXPECT_TRUE(g_seen.shopButtons);
    bool askedItems = false;
    for (const CMsg& m : peer.GetReceived())
        askedItems = askedItems || (m.GetID() == 7589 && m.GetBodySize() == 0);
    EXPECT_TRUE(askedItems);
}

} // namespace hall_root_test
