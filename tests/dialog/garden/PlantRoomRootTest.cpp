// The plant panel in the running client on the starter set, against the demo server's rules over
// TLS with the garden answers of this test before them, reached by a person's mouse only (SDL
// events): in the house room 7 a press on the empty pot 3 asks about the pots (13041); the
// answer (13042, tend flag 1, pot 3 empty) opens the plant panel through the room's garden maker;
// the right arrow chooses 红玫瑰, the gold-leaf box pays, and 种植 sends 13039 for pot 3 and closes
// the panel, which the room then deletes; the server's planting answer (13040) plants pot 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "2DControl/avtshow/CtlAvtShow.h"
#include "data/room/CohabitRoomSession.h"
#include "support/HousePotPoints.h"
#include "dialog/garden/PlantDlg.h"
#include "dialog/lobby/LobbyDlgSupport.h"
#include "net/Msg.h"
#include "state/StateFactory.h"
#include "state/room/StateRoom.h"
#include "support/RootMouse.h"
#include "support/RootRoomRun.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"
#include "system/stage/StageScene.h"
#include "ui/QelUIMgr.h"

namespace plant_room_root_test {

struct SPoint {
    int x = 0, y = 0;
};

struct SSeen {
    std::string openedOn;     // the plant the panel opened on
    bool previewModel = false; // its preview holds a model
    std::string chosen;       // after the right arrow
    std::string price;        // after the gold-leaf box
    bool deleted = false;     // the room let go of the closed panel
    uint8_t pot3Kind = 0;     // pot 3's kind after the planting answer
    int pressesOnScene = 0;
    size_t potPoints = 0, clearPoints = 0;
};
SSeen g_seen;

// Counts the presses the house scene's mouse area receives, beside the room's own handler.
struct SScenePresses {
    void OnPress(Ctl2D::ICtlInput*, int, int) { ++g_seen.pressesOnScene; }
};
SScenePresses g_presses;

bool Checked(const char* name) { return lobbydlg::IsChecked(testsupport::UiCtl(name)); }

// The points where a press reaches pot 3 (object 2).
std::vector<SPoint> Pot3Points(CStageScene& stage, const Ctl2D::CCtlBase* scene)
{
    const testsupport::SPotPoints points = testsupport::HousePotPoints(stage, scene, 2);
    g_seen.potPoints = points.picked;
    g_seen.clearPoints = points.clear.size();
    std::vector<SPoint> clear;
    for (const testsupport::SPotPoint& p : points.clear)
        clear.push_back({p.x, p.y});
    return clear;
}

class CWatchedRoom : public CStateRoom {
public:
    void MainStep() override
    {
        CStateRoom::Update();
        if (!testsupport::RootRoomGuard() || ++m_frames < 2)
            return;
        int& stage = testsupport::RootRoomRun().stage;
        auto click = [this](const char* name, int next) {
            testsupport::RootRoomClick(m_frames, m_clicked, kGapFrames, name, next);
        };
        auto* panel = dynamic_cast<CPlantDlg*>(GetDialog(RDLG_PLANT));
        switch (stage) {
        case 2: // the room's entry over, the window active
            testsupport::PushWindowFocus();
            m_clicked = m_frames;
            stage = 3;
            break;
        case 3: // where pot 3 stands on screen, once the room has settled
            if (m_frames - m_clicked < kGapFrames)
                break;
            if (Ctl2D::CCtlBase* scene = testsupport::UiCtl("shortcut"); scene && GetStage()) {
                scene->AddHandler(Ctl2D::kOnStaticPress, Ctl2D::MakeDelegate(&g_presses, &SScenePresses::OnPress));
                m_points = Pot3Points(*GetStage(), scene);
            }
            if (m_points.empty())
                return testsupport::RootRoomFail("pot 3 is nowhere clear on screen");
            stage = 4;
            break;
        case 4: // a press on pot 3; one that a control took is tried at the next point
            if (m_frames - m_clicked < kGapFrames)
                break;
            if (m_tries >= kTries || m_tries >= m_points.size())
                return testsupport::RootRoomFail("no press reached the house scene");
            testsupport::PushClickAt(m_points[m_tries].x, m_points[m_tries].y);
            ++m_tries;
            m_clicked = m_frames;
            stage = 5;
            break;
        case 5: // 13041 -> 13042 -> the panel
            if (panel) {
                stage = 6;
            } else if (g_seen.pressesOnScene == 0 && m_frames - m_clicked > kPressFrames) {
                stage = 4;
            }
            break;
        case 6: // the panel opened on the shared house's last plant, its preview built
            if (!panel || !testsupport::UiUsable("rightarrow") || testsupport::UiLabel("name").empty())
                break;
            g_seen.openedOn = testsupport::UiLabel("name");
            if (auto* show = dynamic_cast<Ctl2D::CCtlAvtShow*>(testsupport::UiCtl("PetShow13")))
                g_seen.previewModel = show->m_pMain != nullptr && show->IsVisible();
            click("rightarrow", 7);
            break;
        case 7:
            if (panel && panel->Selected() == 0) {
                g_seen.chosen = testsupport::UiLabel("name");
                click("J", 8);
            }
            break;
        case 8:
            if (Checked("J")) {
                g_seen.price = testsupport::UiLabel("CostMoney");
                click("planting", 9);
            }
            break;
        case 9: // closed and let go of; the planting answer reaches the room
            if (!panel)
                g_seen.deleted = true;
            if (g_seen.deleted && m_planted)
                testsupport::RootRoomDone(10);
            break;
        default: break;
        }
    }
    void OnNetMsg(CMsg* msg) override
    {
        CStateRoom::OnNetMsg(msg);
        if (msg && msg->GetID() == 13040) {
            m_planted = true;
            if (CCohabitRoomSession* house = CCohabitRoomSession::Get(); house && house->pots[2])
                g_seen.pot3Kind = house->pots[2]->kind;
        }
    }

private:
    static constexpr int kGapFrames = 40, kPressFrames = 300;
    static constexpr size_t kTries = 6;
    int m_frames = 0;
    int m_clicked = 0;
    size_t m_tries = 0;
    bool m_planted = false;
    std::vector<SPoint> m_points;
};

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

// The pot query finds the garden to tend (flag 1): pot 1 ripe, pot 2 growing, pot 3 empty; level
// 0 (prices at 100 %), the rich tree priced, pot style 0. Planting in pot 3 is granted: 红玫瑰
// (kind 1) at stage 1, for 400 in currency 6.
constexpr const char* kGardenRules =
    "on 13041 send 13042 i32:0 i32:2 u8:1 u8:3 u8:3 i32:90 u8:0 u8:0 u8:0 u8:0 u8:2 u8:8 u8:2 i32:10 u8:0 u8:0 u8:0 u8:0"
    " u8:1 u8:0 u8:1 u8:0 u8:0\n"
    "on 13039 send 13040 i32:0 u8:3 u8:1 u8:1 i32:0 u8:0 u8:0 u8:0 u8:0 i32:400 u8:6 u8:0\n";

class PlantRoomRoot : public testsupport::CStarterRootTest {
protected:
    PlantRoomRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new testsupport::CRootRoomDriver); });
        CStateFactory::Register(6, [] { return static_cast<IState*>(new CWatchedRoom); });
    }
};

TEST_F(PlantRoomRoot, APressOnTheEmptyPotOpensThePanelWhichPlantsByMouse)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScript(kGardenRules, peer, error)) << error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 180000, m_hooks, 7)); // the house room 7
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{})
        << g_seen.potPoints << " points of pot 3, " << g_seen.clearPoints << " clear of controls";
    EXPECT_EQ(testsupport::RootRoomRun().stage, 10);
    EXPECT_EQ(g_seen.pressesOnScene, 1);
    EXPECT_EQ(g_seen.openedOn, "星缘树");
    EXPECT_TRUE(g_seen.previewModel);
    EXPECT_EQ(g_seen.chosen, "红玫瑰");
    EXPECT_EQ(g_seen.price, "250金叶子");
    EXPECT_TRUE(g_seen.deleted);
    EXPECT_EQ(g_seen.pot3Kind, 1);
    // One query (home flag 0: a shared house) and one planting: 红玫瑰 (kind 1) in pot 3 for gold
    // leaves (6), not in the own house.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, 13041), (std::vector<std::vector<uint8_t>>{{0}}));
    EXPECT_EQ(testsupport::ReceivedBodies(peer, CPlantDlg::kMsgPlant), (std::vector<std::vector<uint8_t>>{{1, 3, 6, 0}}));
}

} // namespace plant_room_root_test
