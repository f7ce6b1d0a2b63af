// The care panel, its result, the harvest and the reward draw in the running client on the
// starter set, against the demo server's rules over TLS (tools/demo/frontdoor.peer), reached by
// a person's mouse only (SDL events), in the house room 7: a press on the growing pot 2 (13041,
// 13042 with tend flag 1; pot 1 ripe, pot style 1 from the house block) opens the care panel
// from the room's maker; `SoloPlant` waters it (13043), the owner's answer (13044) opens the own
// result, closed by its OK; a press on the ripe pot 1 asks whether to harvest, 是 sends 13050, the answer (13051) opens
// the harvest with the apple badge, `lingqu` asks for the reward (13082), the answer (13083, 88)
// replaces it with the draw, which rolls to 88, and its `lingqu` takes it (13084) and closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "support/HousePotPoints.h"
#include "dialog/garden/CheckoutDlgs.h"
#include "dialog/garden/GetPlantDlg.h"
#include "dialog/garden/LingquDlg.h"
#include "dialog/garden/PlantDoDlg.h"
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

namespace garden_care_root_test {

struct SSeen {
    std::string careName;      // the care panel's plant name
    std::string grown, missing; // the result's labels
    bool resultFromMaker = false;
    bool resultDeleted = false;
    bool appleBadge = false;
    std::string harvestText;
    bool harvestReplaced = false;
    int drawShown = -1;        // the draw's number once it settled
    bool drawDeleted = false;
    int pressesOnScene = 0;
};
SSeen g_seen;

struct SScenePresses {
    void OnPress(Ctl2D::ICtlInput*, int, int) { ++g_seen.pressesOnScene; }
};
SScenePresses g_presses;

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
        switch (stage) {
        case 2:
            testsupport::PushWindowFocus();
            m_clicked = m_frames;
            stage = 3;
            break;
        case 3: // where pots 1 and 2 stand on screen, once the room has settled
            if (m_frames - m_clicked < kGapFrames)
                break;
            if (Ctl2D::CCtlBase* scene = testsupport::UiCtl("shortcut"); scene && GetStage()) {
                scene->AddHandler(Ctl2D::kOnStaticPress, Ctl2D::MakeDelegate(&g_presses, &SScenePresses::OnPress));
                m_pot1 = testsupport::HousePotPoints(*GetStage(), scene, 0).clear;
                m_pot2 = testsupport::HousePotPoints(*GetStage(), scene, 1).clear;
            }
            if (m_pot1.empty() || m_pot2.empty())
                return testsupport::RootRoomFail("pots 1 and 2 are not both clear on screen");
            stage = 4;
            break;
        case 4: PressPot(m_pot2, 5); break;
        case 5: // 13041 -> 13042 -> the care panel
            if (GetDialog(RDLG_PLANT_DO) && testsupport::UiUsable("SoloPlant")) {
                g_seen.careName = testsupport::UiLabel("plantname");
                stage = 6;
            } else if (Retry()) {
                stage = 4;
            }
            break;
        case 6: click("SoloPlant", 7); break;
        case 7: // 13043 -> 13044 -> the own result from the room's maker
            if (auto* result = dynamic_cast<CMyCheckoutDlg*>(GetDialog(RDLG_MY_CHECKOUT)); result && testsupport::UiUsable("btn_OK")) {
                g_seen.resultFromMaker = true;
                g_seen.grown = testsupport::UiLabel("PlantGrow");
                g_seen.missing = testsupport::UiLabel("GrownUpTime");
                click("btn_OK", 8);
            }
            break;
        case 8:
            if (!GetDialog(RDLG_MY_CHECKOUT)) {
                g_seen.resultDeleted = true;
                m_pressesBefore = g_seen.pressesOnScene;
                m_tries = 0;
                stage = 9;
            }
            break;
        case 9: PressPot(m_pot1, 10); break;
        case 10: // the harvest question
            if (testsupport::UiUsable("Dialog-Yes"))
                click("Dialog-Yes", 11);
            else if (Retry())
                stage = 9;
            break;
        case 11: // 13050 -> 13051 -> the harvest
            if (GetDialog(RDLG_GET_PLANT) && testsupport::UiUsable("lingqu")) {
                g_seen.appleBadge = testsupport::UiUsable("apple");
                g_seen.harvestText = testsupport::UiLabel("GetPlantLabel");
                click("lingqu", 12);
            }
            break;
        case 12: // 13082 -> 13083 -> the draw in place of the harvest
            if (auto* draw = dynamic_cast<CLingquDlg*>(GetDialog(RDLG_PLANT_REWARD))) {
                g_seen.harvestReplaced = !GetDialog(RDLG_GET_PLANT);
                if (draw->Done() && testsupport::UiUsable("lingqu")) {
                    if (auto* bai = dynamic_cast<Ctl2D::CCtlNumLabel*>(testsupport::UiCtl("bai")))
                        g_seen.drawShown = bai->GetShownValue();
                    click("lingqu", 13);
                }
            }
            break;
        case 13:
            // The take leaves in the frame that closes the draw: the run ends once the server has
            // it (ending at once would stop the server before the message is read).
            if (!GetDialog(RDLG_PLANT_REWARD)) {
                g_seen.drawDeleted = true;
                const CTestPeer* peer = testsupport::RootRoomRun().peer;
                if (peer && peer->WaitReceived(CLingquDlg::kMsgTake, 0))
                    testsupport::RootRoomDone(14);
            }
            break;
        default: break;
        }
    }

private:
    // A press on the pot; one that a control took is tried at the next point.
    void PressPot(const std::vector<testsupport::SPotPoint>& points, int next)
    {
        if (m_frames - m_clicked < kGapFrames)
            return;
        if (m_tries >= kTries || m_tries >= points.size())
            return testsupport::RootRoomFail("no press reached the house scene");
        testsupport::PushClickAt(points[m_tries].x, points[m_tries].y);
        ++m_tries;
        m_clicked = m_frames;
        testsupport::RootRoomRun().stage = next;
    }
    bool Retry() const { return g_seen.pressesOnScene == m_pressesBefore && m_frames - m_clicked > kPressFrames; }

    static constexpr int kGapFrames = 40, kPressFrames = 300;
    static constexpr size_t kTries = 6;
    int m_frames = 0;
    int m_clicked = 0;
    int m_pressesBefore = 0;
    size_t m_tries = 0;
    std::vector<testsupport::SPotPoint> m_pot1, m_pot2;
};

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

class GardenCareRoot : public testsupport::CStarterRootTest {
protected:
    GardenCareRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        g_seen = SSeen();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new testsupport::CRootRoomDriver); });
        CStateFactory::Register(6, [] { return static_cast<IState*>(new CWatchedRoom); });
    }
};

TEST_F(GardenCareRoot, CareResultHarvestAndDrawByMouse)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 240000, m_hooks, 7)); // the house room 7
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 14);
    EXPECT_EQ(g_seen.careName, "桃子树");
    EXPECT_TRUE(g_seen.resultFromMaker);
    EXPECT_EQ(g_seen.grown, "+1点");
    EXPECT_EQ(g_seen.missing, "589点"); // 桃子树 800 at the house's pot style 1 (75 %), 11 grown
    EXPECT_TRUE(g_seen.resultDeleted);
    EXPECT_TRUE(g_seen.appleBadge);
    EXPECT_EQ(g_seen.harvestText, "恭喜您和室友收获了苹果头顶标识");
    EXPECT_TRUE(g_seen.harvestReplaced);
    EXPECT_EQ(g_seen.drawShown, 88);
    EXPECT_TRUE(g_seen.drawDeleted);
    const auto care = testsupport::ReceivedBodies(peer, CPlantDoDlg::kMsgCare);
    ASSERT_EQ(care.size(), 1u);
    ASSERT_GE(care[0].size(), 14u);
    // Pot 2, watering (plan 1), not the own house, alone; the name; two zero words.
    EXPECT_EQ(std::vector<uint8_t>(care[0].begin(), care[0].begin() + 4), (std::vector<uint8_t>{2, 4, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(care[0].end() - 8, care[0].end()), std::vector<uint8_t>(8, 0));
    const auto harvest = testsupport::ReceivedBodies(peer, CPlantDoDlg::kMsgHarvest);
    ASSERT_EQ(harvest.size(), 1u);
    ASSERT_GE(harvest[0].size(), 6u);
    // ..., pot 1, kind 3, home flag 0 as a word.
    EXPECT_EQ(std::vector<uint8_t>(harvest[0].end() - 6, harvest[0].end()), (std::vector<uint8_t>{1, 3, 0, 0, 0, 0}));
    EXPECT_EQ(testsupport::ReceivedBodies(peer, CGetPlantDlg::kMsgReceive), (std::vector<std::vector<uint8_t>>{{3, 1}}));
    EXPECT_EQ(testsupport::ReceivedBodies(peer, CLingquDlg::kMsgTake), (std::vector<std::vector<uint8_t>>{{1, 0}}));
}

} // namespace garden_care_root_test
