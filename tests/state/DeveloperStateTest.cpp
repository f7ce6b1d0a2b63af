// The developer states through the state manager: the menu (29) over the starter set's layout and
// the scene viewer (32) over a tiny scn0001 package, with the developer setting on and off.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "2DControl/CtlBase.h"
#include "platform/Settings.h"
#include "state/DeveloperStates.h"
#include "state/StateDebugMenu.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "state/StateSceneView.h"
#include "state/StateServices.h"
#include "support/render/Recording2DBatch.h"
#include "support/files/SceneFiles.h"
#include "support/ScriptedInputMgr.h"
#include "support/starter/StarterAvatarView.h"
#include "support/starter/StarterChartTest.h"
#include "support/starter/StarterDebugMenu.h"
#include "system/base/QelException.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/FreeCamera.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/ModelNode.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneNode.h"
#include "system/stage/StageFixture.h"
#include "ui/QelUIMgr.h"
#include "ui/XmlLayoutLoader.h"

namespace {

using CScriptedInput = testsupport::CScriptedInputMgr;

// Runs a real state manager over a stage whose archive also holds the developer layouts and a
// small scene. Tests press keys through Frame and read the results from the manager, the interface
// and the viewer's kept values.
class DeveloperStateTest : public stagetest::StageTest {
protected:
    void SetUp() override
    {
        stagetest::StageTest::SetUp();
        // The manager opens the developer menu first only with this setting on; with 0 it opens
        // the login. The settings are global, so TearDown erases the key again.
        plat::GetSettings().SetInt("debug.developerStates", 1);
        GetStateServices() = CStateServices{};
        // Sleeping does nothing here, so no frame waits in real time; effect sounds are only noted
        // by number in the order they are asked for.
        GetStateServices().sleep = [](uint32_t) {};
        GetStateServices().playEffect = [this](int effect, int, int) { sounds.push_back(effect); };
        scene = std::make_unique<CSceneMgr>();
        scene->Initialize();
        cameras = std::make_unique<CCameraMgr>();
        input = std::make_unique<CScriptedInput>();
        ui = std::make_unique<CQelUIMgr>();
        ui->SetLayoutLoader(MakeXmlLayoutLoader(ui.get()));
        ui->SetBatchFactory([] { return new testsupport::CRecording2DBatch(); });
        ui->Initialize();
        archive.Add(testsupport::kStarterDebugMenuMember, testsupport::StarterDebugMenuLayout());
        archive.Add(testsupport::kStarterAvatarViewMember, testsupport::StarterAvatarViewLayout());
        archive.Add(testsupport::kStarterChartTestMember, testsupport::StarterChartTestLayout());
        archive.Add("Scene\\scn0001\\scn0001.hrc", fixture::WriteHrc(fixture::ThreeBoneFrames()));
        archive.Add("Scene\\scn0001\\scn0001.msh", fixture::WriteMsh({fixture::RigidQuadPart()}));
        // The effect manager takes its time from the fixture's clock, so a test decides how many
        // milliseconds pass between two frames.
        effects->SetClock([this] { return clock->now; });
        // The viewer's values (camera, scale, position, angle) live in one static object that
        // outlasts the state. Without this reset a test would start with what the one before it
        // left there.
        CStateSceneView::Viewer() = CStateSceneView::SViewer{};
    }
    void TearDown() override
    {
        // The manager goes first because its current state still works on the interface, input,
        // cameras and scene. These are taken down after it, and the services are emptied once no
        // state is left to call them.
        mgr.reset();
        ui->Shutdown();
        ui.reset();
        input.reset();
        cameras.reset();
        scene.reset();
        GetStateServices() = CStateServices{};
        plat::GetSettings().Erase("debug.developerStates");
        stagetest::StageTest::TearDown();
    }

    // Starts the manager (the developer menu first) and runs it until the menu runs.
    void StartMenu()
    {
        Start();
        mgr = std::make_unique<CStateMgr>();
        mgr->Start();
        Frames(4);
    }
    // One frame with `keys` pressed in it.
    void Frame(std::set<uint32_t> keys = {})
    {
        // Moves the key set in for this frame only; it is cleared at the end, so a key counts as
        // pressed in one update.
        input->pressed = std::move(keys);
        try {
            mgr->Update();
        } catch (const CQelException& e) {
            // An exception from a state becomes a test failure with its message, and the frame
            // still finishes.
            ADD_FAILURE() << e.GetMessage();
        }
        // Waiting for the loading thread after each update makes the number of frames a state
        // needs the same on every run, which the fixed frame counts in these tests rely on.
        if (IState* state = mgr->GetCurrentState())
            state->WaitForLoadingThread();
        input->pressed.clear();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // The casts give null while a state of another class is current, so tests check the pointer
    // before they use it.
    CStateDebugMenu* Menu() const { return dynamic_cast<CStateDebugMenu*>(mgr->GetCurrentState()); }
    CStateSceneView* Viewer() const { return dynamic_cast<CStateSceneView*>(mgr->GetCurrentState()); }
    Ctl2D::CCtlBase* Entry(int i) const { return ui->FindCtl(CStateDebugMenu::GetEntryName(i)); }

    // Runs the viewer as the current state.
    void StartViewer()
    {
        StartMenu();
        // Four steps down lead from entry 0 to entry 4, the one that asks for state 32.
        for (int i = 0; i < 4; ++i)
            Frame({CStateDebugMenu::kKeyDown});
        Frame({CStateDebugMenu::kKeyEnter});
        // These frames let the menu leave and the viewer load until it runs; the asserts below
        // stop the test if that is not enough.
        Frames(6);
        ASSERT_EQ(mgr->GetCurrentStateId(), kStateSceneView);
        ASSERT_NE(Viewer(), nullptr);
        ASSERT_EQ(Viewer()->GetPhase(), IState::PHASE_RUNNING);
    }

    std::unique_ptr<CSceneMgr> scene;
    std::unique_ptr<CCameraMgr> cameras;
    std::unique_ptr<CScriptedInput> input;
    std::unique_ptr<CQelUIMgr> ui;
    std::unique_ptr<CStateMgr> mgr;
    std::vector<int> sounds;
};

TEST_F(DeveloperStateTest, TheMenuOpensFirstWithTheArrowAtTheFirstEntry)
{
    StartMenu();
    EXPECT_EQ(mgr->GetCurrentStateId(), kStateDebugMenu);
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->GetPhase(), IState::PHASE_RUNNING);
    EXPECT_EQ(Menu()->GetSelected(), 0);
    ASSERT_NE(Menu()->GetArrow(), nullptr);
    EXPECT_EQ(Menu()->GetArrow(), ui->FindCtl("arrow"));
    EXPECT_EQ(Menu()->GetArrow()->m_parent, Entry(0));
    for (int i = 0; i < CStateDebugMenu::kEntryCount; ++i)
        ASSERT_NE(Entry(i), nullptr) << i;
}

// The selection stops at both ends instead of wrapping: Up at entry 0 stays at 0, and the fifth
// Down stays at 4.
TEST_F(DeveloperStateTest, ArrowKeysStayWithinTheFiveEntriesAndTheArrowFollows)
{
    StartMenu();
    const struct {
        uint32_t key;
        int selected;
    } steps[] = {
        {CStateDebugMenu::kKeyUp, 0},   {CStateDebugMenu::kKeyDown, 1}, {CStateDebugMenu::kKeyDown, 2},
        {CStateDebugMenu::kKeyDown, 3}, {CStateDebugMenu::kKeyDown, 4}, {CStateDebugMenu::kKeyDown, 4},
        {CStateDebugMenu::kKeyUp, 3},
    };
    for (const auto& step : steps) {
        Frame({step.key});
        EXPECT_EQ(Menu()->GetSelected(), step.selected);
        EXPECT_EQ(Menu()->GetArrow()->m_parent, Entry(step.selected)) << step.selected;
    }
    // Only the arrow moved: each entry holds at most it.
    int arrows = 0;
    // Walks the child lists themselves, not just the arrow's parent pointer, so an arrow still
    // linked under an earlier entry would be counted a second time.
    for (int i = 0; i < CStateDebugMenu::kEntryCount; ++i)
        for (Ctl2D::CCtlBase* c = Entry(i)->m_firstChild; c; c = c->m_nextSibling)
            arrows += c == Menu()->GetArrow();
    EXPECT_EQ(arrows, 1);
}

// Enter works over three updates: the first puts the menu in its leaving phase, the second makes
// the request and the third changes the state.
TEST_F(DeveloperStateTest, EnterOnEachEntryRequestsItsState)
{
    const struct {
        int entry;
        int state; // 0: none
    } cases[] = {{0, 1}, {1, 30}, {2, 0}, {3, 31}, {4, 32}};
    // The log-in's own screen is not in this test's data: its number makes no state here.
    CStateFactory::Register(1, [] { return static_cast<IState*>(nullptr); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        EXPECT_EQ(CStateDebugMenu::GetEntryState(c.entry), c.state);
        // Every row starts from a new manager and a stopped archive, since StartMenu starts both
        // again.
        mgr.reset();
        CArcFile::StopArc();
        StartMenu();
        for (int i = 0; i < c.entry; ++i)
            Frame({CStateDebugMenu::kKeyDown});
        // Kept from before Enter so that the idle case can show that the very same menu object is
        // still current. It is not used after a change of state.
        CStateDebugMenu* menu = Menu();
        Frame({CStateDebugMenu::kKeyEnter});
        EXPECT_EQ(menu->GetPhase(), IState::PHASE_LEAVING);
        EXPECT_EQ(mgr->GetRequestedStateId(), 0);
        // The next update carries the entry out.
        Frame();
        if (c.state == 0) {
            // "scene" leaves the menu idle, and nothing else happens.
            EXPECT_EQ(mgr->GetCurrentState(), menu);
            EXPECT_EQ(menu->GetPhase(), IState::PHASE_LEFT);
            Frames(3);
            EXPECT_EQ(mgr->GetCurrentStateId(), kStateDebugMenu);
            EXPECT_EQ(mgr->GetRequestedStateId(), 0);
            EXPECT_EQ(menu->GetPhase(), IState::PHASE_LEFT);
            continue;
        }
        EXPECT_EQ(mgr->GetRequestedStateId(), c.state);
        Frame();
        EXPECT_EQ(mgr->GetCurrentStateId(), c.state);
        EXPECT_EQ(mgr->GetPreviousStateId(), kStateDebugMenu);
        // The menu asked for the same state once more as it left: nothing changes.
        Frames(2);
        EXPECT_EQ(mgr->GetCurrentStateId(), c.state);
    }
    // The factory's registrations are shared by the whole program; left in place, the maker for
    // state 1 would go on returning null in later tests.
    CStateFactory::ClearRegistered();
}

// The setting is read at each call, not once at the start: after it is turned on below, the same
// numbers create states without a new manager.
TEST_F(DeveloperStateTest, WithoutTheSettingTheNumbersCreateNothingAndNeedAServer)
{
    plat::GetSettings().SetInt("debug.developerStates", 0);
    Start();
    mgr = std::make_unique<CStateMgr>();
    mgr->Start();
    Frame();
    EXPECT_EQ(mgr->GetCurrentStateId(), CStateMgr::kStateLogin);
    for (int number : {kStateDebugMenu, kStateSceneView}) {
        EXPECT_EQ(CStateFactory::Create(number), nullptr);
        EXPECT_FALSE(IsReachableDeveloperState(number));
        mgr->ChangeState(number); // no connection: refused
        EXPECT_EQ(mgr->GetRequestedStateId(), 0);
    }
    plat::GetSettings().SetInt("debug.developerStates", 1);
    // 28 and 33 are the numbers just outside the developer range of 29 to 32, so they stay
    // unreachable even with the setting on.
    EXPECT_FALSE(IsReachableDeveloperState(28));
    EXPECT_FALSE(IsReachableDeveloperState(33));
    for (int number : {kStateDebugMenu, kStateSceneView}) {
        std::unique_ptr<IState> state(CStateFactory::Create(number));
        EXPECT_NE(state, nullptr);
    }
}

TEST_F(DeveloperStateTest, TheViewerShowsTheTestSceneThroughAFreeCamera)
{
    StartViewer();
    CModelNode* model = Viewer()->GetModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetParent(), scene->GetRoot());
    ASSERT_NE(model->GetMeshInstance()->GetMesh(), nullptr);
    EXPECT_NE(model->GetMeshInstance()->GetSkeleton(), nullptr);
    CFreeCamera* camera = CStateSceneView::Viewer().camera;
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(cameras->GetActiveCamera(), camera);
    EXPECT_EQ(camera->GetEyePosition(), plat::math::Vector3(50, 50, -50));

    // Leaving deletes the camera (the manager falls back to its own) and the model.
    mgr->ChangeState(kStateDebugMenu);
    // One update is enough for the viewer to leave and clean up, whether or not the next state is
    // already there.
    Frame();
    EXPECT_EQ(CStateSceneView::Viewer().camera, nullptr);
    EXPECT_EQ(cameras->GetActiveCamera(), cameras->GetDefaultCamera());
    EXPECT_EQ(scene->GetRoot()->GetFirstChild(), nullptr);
}

TEST_F(DeveloperStateTest, ViewerKeysChangeTheKeptValues)
{
    StartViewer();
    CStateSceneView::SViewer& v = CStateSceneView::Viewer();
    // The first press gives handle 0 and the second gives 1.
    Frame({CStateSceneView::kKeyE});
    EXPECT_EQ(v.previewHandle, 0);
    Frame({CStateSceneView::kKeyE});
    EXPECT_EQ(v.previewHandle, 1);
    // X is pressed at scale 1 and has to leave it there; two presses of M then bring it to 4.
    Frame({CStateSceneView::kKeyX});
    EXPECT_EQ(v.scale, 1.0f);

    Frame({CStateSceneView::kKeyM});
    Frame({CStateSceneView::kKeyM});
    EXPECT_EQ(v.scale, 4.0f);

    // Held arrows: one sound and one step a frame each.
    const struct {
        uint32_t key;
        int sound;
        float x, y;
    } arrows[] = {{CStateSceneView::kKeyUp, 0, 0.0f, 0.1f},
                  {CStateSceneView::kKeyDown, 0, 0.0f, -0.1f},
                  {CStateSceneView::kKeyLeft, 1, -0.1f, 0.0f},
                  {CStateSceneView::kKeyRight, 2, 0.1f, 0.0f}};
    for (const auto& a : arrows) {
        SCOPED_TRACE(a.key);
        // Position and sounds start from zero in each row, so three frames of Up must give exactly
        // three sounds and a y of 3 * 0.1 = 0.3.
        v.x = v.y = 0.0f;
        sounds.clear();
        // Frame clears only the pressed keys, so a held key stays down through all three frames
        // until it is cleared here.
        input->held = {a.key};
        Frames(3);
        input->held.clear();
        EXPECT_EQ(sounds, (std::vector<int>{a.sound, a.sound, a.sound}));
        // 0.1 has no exact float value and the sum of three steps can be slightly off, hence the
        // tolerance.
        EXPECT_NEAR(v.x, 3 * a.x, 1e-5f);
        EXPECT_NEAR(v.y, 3 * a.y, 1e-5f);
    }
    // Q undoes both kinds of change at once: the scale of 4 from the M presses and the 0.3 that
    // the last arrow row left in x.
    Frame({CStateSceneView::kKeyQ});
    EXPECT_EQ(v.scale, 1.0f);
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 0.0f);

    // The left button turns one degree a frame and starts again after passing 360.
    v.angle = 359.0f;
    input->leftHeld = true;
    Frame();
    EXPECT_EQ(v.angle, 360.0f);
    Frame();
    EXPECT_EQ(v.angle, 0.0f);
    Frame();
    EXPECT_EQ(v.angle, 1.0f);
    input->leftHeld = false;
    Frame();
    EXPECT_EQ(v.angle, 1.0f);
}

// The limit is inclusive: 9 ms after the last update nothing happens, and at 10 ms the viewer
// updates and takes the new time as its last.
TEST_F(DeveloperStateTest, TheViewerUpdatesEffectsEvery10Milliseconds)
{
    StartViewer();
    // Times are compared with the value found here because starting the viewer may already have
    // set it.
    const uint32_t start = Viewer()->GetLastEffectUpdate();
    Advance(9);
    Frame();
    EXPECT_EQ(Viewer()->GetLastEffectUpdate(), start);
    Advance(1);
    Frame();
    EXPECT_EQ(Viewer()->GetLastEffectUpdate(), start + 10);
    // The effect manager itself ticks in whole 20 ms steps of its own clock.
    Advance(10);
    Frame();
    EXPECT_EQ(Viewer()->GetLastEffectUpdate(), start + 20);
    EXPECT_EQ(effects->GetLastUpdate(), start + 20);
}

} // namespace
