// The plant game in the running client on the starter set, against the demo server's rules over
// TLS (tools/demo/frontdoor.peer), in the house room 7, by a person's mouse and keyboard (SDL
// events): a press on pot 2 opens the care panel (13041, 13042), plan 3 cheers the plant up
// (13043 action 2), the answer (13044 kind 2) opens the plant game from the room's maker; the
// hard game is played with Space to a win, whose result (13048) reaches the peer; its answer
// (13049) closes the game, and the room's music comes back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "support/HousePotPoints.h"
#include "dialog/minigame/MiniGameResult.h"
#include "dialog/minigame/PlantGameDlg.h"
#include "sound/SoundMgr.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/room/StateRoom.h"
#include "support/RootMouse.h"
#include "support/RootRoomRun.h"
#include "support/RootTestUi.h"
#include "support/StarterRootTest.h"
#include "support/net/PeerScript.h"
#include "support/net/TestPeer.h"

namespace plant_game_root_test {

struct SSeen {
    bool gameFromMaker = false;
    bool miniGameFlag = false;
    bool musicOffWhilePlaying = false;
    bool won = false;
    int32_t pots = 0;
    bool deleted = false;
    bool musicBack = false;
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
        auto* game = dynamic_cast<CPlantGameDlg*>(GetDialog(RDLG_PLANT_GAME));
        switch (stage) {
        case 2:
            testsupport::PushWindowFocus();
            m_clicked = m_frames;
            stage = 3;
            break;
        case 3:
            if (m_frames - m_clicked < kGapFrames)
                break;
            if (Ctl2D::CCtlBase* scene = testsupport::UiCtl("shortcut"); scene && GetStage()) {
                scene->AddHandler(Ctl2D::kOnStaticPress, Ctl2D::MakeDelegate(&g_presses, &SScenePresses::OnPress));
                m_pot2 = testsupport::HousePotPoints(*GetStage(), scene, 1).clear;
            }
            if (m_pot2.empty())
                return testsupport::RootRoomFail("pot 2 is not clear on screen");
            stage = 4;
            break;
        case 4: PressPot(5); break;
        case 5:
            if (GetDialog(RDLG_PLANT_DO) && testsupport::UiUsable("CheckPlan3"))
                click("CheckPlan3", 6);
            else if (g_seen.pressesOnScene == 0 && m_frames - m_clicked > kPressFrames)
                stage = 4;
            break;
        case 6: click("SoloPlant", 7); break;
        case 7: // 13043 -> 13044 kind 2 -> the plant game
            if (game && testsupport::UiUsable("hard")) {
                g_seen.gameFromMaker = true;
                g_seen.miniGameFlag = CStateMgr::Get() && CStateMgr::Get()->GetMiniGameFlag();
                click("hard", 8);
            }
            break;
        case 8: click("start", 9); break;
        case 9:
            if (!game)
                return testsupport::RootRoomFail("the plant game went away while playing");
            if (CSoundMgr* sound = CSoundMgr::Get())
                g_seen.musicOffWhilePlaying = sound->IsMusicOff();
            Play(*game);
            if (game->Phase() == CPlantGameDlg::kOver) {
                g_seen.won = game->Won();
                g_seen.pots = game->PotsStarted();
                if (!game->Won())
                    return testsupport::RootRoomFail("the plant game was lost");
                stage = 10;
            }
            break;
        case 10: // 5 s later 13048 -> 13049 -> the game deleted
            if (!game) {
                g_seen.deleted = true;
                CSoundMgr* sound = CSoundMgr::Get();
                g_seen.musicBack = sound && !sound->IsMusicOff();
                testsupport::RootRoomDone(11);
            }
            break;
        default: break;
        }
    }

    static constexpr uint32_t kFrameMs = 20;

private:
    // Space when the pot will stand on the target once the press effect has run; held while the
    // bar fills, let go when it is full.
    void Play(CPlantGameDlg& game)
    {
        const int t = game.Track();
        Ctl2D::CCtlBase* flower = testsupport::UiCtl(t == 0 ? "flowerstart0" : "flowerstart1");
        auto* bar = dynamic_cast<Ctl2D::CCtlProgressBar*>(testsupport::UiCtl(t == 0 ? "Flower_progress0" : "Flower_progress1"));
        if (!flower || !bar)
            return testsupport::RootRoomFail("the plant game has no pot");
        // The press is judged when its effect ends, some 60 ms after the key reaches the game (its
        // steps of 20 ms reach the end early); the key reaches it in the next frame, and the end
        // is judged a frame after the effect's last step. Every frame counts kFrameMs.
        const float lead = float(game.Speed()) / 150.0f * float(60 + 2 * kFrameMs);
        const float d = float(int(flower->m_x + game.JudgeOffset(t))) - game.TargetX();
        if (!m_down && game.Phase() == CPlantGameDlg::kSliding && !game.Judged() && d <= lead && d > -15.0f) {
            testsupport::PushKey(true, SDLK_SPACE);
            m_down = true;
        } else if (m_down && game.Phase() == CPlantGameDlg::kFilling && bar->GetPos() >= 98) {
            testsupport::PushKey(false, SDLK_SPACE);
            m_down = false;
        } else if (m_down && game.Judged() && game.Phase() != CPlantGameDlg::kFilling) {
            testsupport::PushKey(false, SDLK_SPACE);
            m_down = false;
        }
    }
    void PressPot(int next)
    {
        if (m_frames - m_clicked < kGapFrames)
            return;
        if (m_tries >= m_pot2.size())
            return testsupport::RootRoomFail("no press reached the house scene");
        testsupport::PushClickAt(m_pot2[m_tries].x, m_pot2[m_tries].y);
        ++m_tries;
        m_clicked = m_frames;
        testsupport::RootRoomRun().stage = next;
    }

    static constexpr int kGapFrames = 40, kPressFrames = 300;
    int m_frames = 0;
    int m_clicked = 0;
    size_t m_tries = 0;
    bool m_down = false;
    std::vector<testsupport::SPotPoint> m_pot2;
};

void KeepBox(const std::string&, const std::string&, plat::MessageBoxIcon) {}

class PlantGameRoot : public testsupport::CStarterRootTest {
protected:
    PlantGameRoot() : CStarterRootTest(&KeepBox) {}
    void SetUp() override
    {
        CStarterRootTest::SetUp();
        // The player below presses Space by the frame it sees: with every frame counting the same
        // game time, each press lands where it was aimed however late the frame is drawn.
        FixFrameTime(CWatchedRoom::kFrameMs);
        g_seen = SSeen();
        CStateFactory::Register(1, [] { return static_cast<IState*>(new testsupport::CRootRoomDriver); });
        CStateFactory::Register(6, [] { return static_cast<IState*>(new CWatchedRoom); });
    }
};

TEST_F(PlantGameRoot, CheeringAPlantUpWinsThePlantGameByKeys)
{
    CTestPeer peer;
    std::string error;
    ASSERT_TRUE(LoadPeerScriptFile(std::string(QEL_TEST_SOURCE_DIR) + "/tools/demo/frontdoor.peer", peer, error)) << error;
    EXPECT_TRUE(testsupport::RunRootRoom(peer, 300000, m_hooks, 7)); // the house room 7
    EXPECT_EQ(testsupport::RootRoomRun().failures, std::vector<std::string>{});
    EXPECT_EQ(testsupport::RootRoomRun().stage, 11);
    EXPECT_TRUE(g_seen.gameFromMaker);
    EXPECT_TRUE(g_seen.miniGameFlag);
    EXPECT_TRUE(g_seen.musicOffWhilePlaying);
    EXPECT_TRUE(g_seen.won);
    EXPECT_EQ(g_seen.pots, 12);
    EXPECT_TRUE(g_seen.deleted);
    EXPECT_TRUE(g_seen.musicBack);
    const auto care = testsupport::ReceivedBodies(peer, 13043);
    ASSERT_EQ(care.size(), 1u);
    ASSERT_GE(care[0].size(), 4u);
    EXPECT_EQ(std::vector<uint8_t>(care[0].begin(), care[0].begin() + 4), (std::vector<uint8_t>{2, 2, 0, 0}));
    // Pot 2, the plant game, alone, won, hard, not the own house, the together flag cleared.
    EXPECT_EQ(testsupport::ReceivedBodies(peer, minigame::kMsgResult),
              (std::vector<std::vector<uint8_t>>{{2, 2, 0, 1, 3, 0, 0}}));
}

} // namespace plant_game_root_test
