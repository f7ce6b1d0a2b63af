/*
 * Sends input events into the UI manager and reads back which layers' controls were offered them.
 * Logging controls append their names to a shared string, so the text gives both the layers and
 * their order, and it must be cleared before a second event is judged. The last fixture adds a
 * state manager with a state on its loading thread, because routing and updating are narrower
 * until loading ends.
 */
#include <thread>

#include "2DControl/TestCtl.h"
#include "state/StateBase.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "ui/UIMgrFixture.h"

using namespace uitest;

namespace {

// One row of the routing table; expected is the whole log, each name followed by a space.
struct SRouteCase {
    const char* what;
    int consumingLayer; // -1: none
    bool quitScreen;
    bool idleCheck;
    const char* expected;
};

class RoutingTest : public UIMgrTest, public ::testing::WithParamInterface<SRouteCase> {};

// Every layer but 9 (tips) holds one logging control named after its layer.
TEST_P(RoutingTest, RoutesThroughTheLayers)
{
    const SRouteCase& c = GetParam();
    for (int n = 0; n < CQelUIMgr::kLayerCount; ++n) {
        // In the quit case layer 15 is left empty here, because OpenTopScreen fills it below with
        // a control that is also called L15.
        if (n == 9 || (n == 15 && c.quitScreen))
            continue;
        m_mgr->AddToLayer(n, new CLogCtl("L" + std::to_string(n), &m_log, n == c.consumingLayer));
    }
    if (c.quitScreen) {
        Layout("Quit\\Quit.xml", "L15");
        m_mgr->OpenTopScreen("Quit\\Quit.xml");
    }
    // With this link answering true the walk ends after layer 12, so layer 14, next in the order,
    // is not offered the event.
    if (c.idleCheck)
        m_mgr->Links().idleCheckOpen = [] { return true; };

    m_mgr->OnInput(Event(INPUT_LBUTTON_DOWN));
    EXPECT_EQ(m_log, c.expected) << c.what;
}

// Layers 13 and 12 come before 14. When 13 consumes, 12 and 14 still get the event and the walk
// ends before 11; when 3 consumes, 2 and 1 still get it. The test names use the index because
// GoogleTest does not accept spaces in them.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutingTest,
    ::testing::Values(
        SRouteCase{"nothing consumes: top down, layer 0 never", -1, false, false,
                   "L15 L13 L12 L14 L11 L10 L8 L7 L6 L5 L4 L3 L2 L1 "},
        SRouteCase{"a dialog in layer 6 stops the walk", 6, false, false, "L15 L13 L12 L14 L11 L10 L8 L7 L6 "},
        SRouteCase{"the state screen does not stop the walk", 3, false, false,
                   "L15 L13 L12 L14 L11 L10 L8 L7 L6 L5 L4 L3 L2 L1 "},
        SRouteCase{"layer 2 stops before layer 1", 2, false, false, "L15 L13 L12 L14 L11 L10 L8 L7 L6 L5 L4 L3 L2 "},
        SRouteCase{"the anti-idle layer stops at its place without a second offer", 13, false, false,
                   "L15 L13 L12 L14 "},
        SRouteCase{"the quit screen blocks every lower layer", 5, true, false, "L15 "},
        SRouteCase{"an anti-idle check stops after layers 15, 13 and 12", -1, false, true, "L15 L13 L12 "}),
    [](const ::testing::TestParamInfo<SRouteCase>& info) { return "Case" + std::to_string(info.index); });

// A mouse move is sent twice: while the quit screen is open it stops there, and after closing,
// which also empties layer 15, it reaches layer 3.
TEST_F(UIMgrTest, QuitScreenResultIsTheFlagAndClosingReleasesIt)
{
    Layout("Quit\\Quit.xml", "quit");
    m_mgr->AddToLayer(3, new CLogCtl("screen", &m_log));
    m_mgr->OpenTopScreen("Quit\\Quit.xml");
    EXPECT_TRUE(CQelUIMgr::IsTopLayerOpen());
    EXPECT_TRUE(m_mgr->OnInput(Event(INPUT_MOUSE_MOVE)));
    EXPECT_EQ(m_log, "quit ");
    m_mgr->CloseTopScreen();
    EXPECT_FALSE(CQelUIMgr::IsTopLayerOpen());
    EXPECT_EQ(ChildCount(m_mgr->GetLayer(15)), 0);
    m_log.clear();
    m_mgr->OnInput(Event(INPUT_MOUSE_MOVE));
    EXPECT_EQ(m_log, "screen ");
}

TEST_F(UIMgrTest, InputSinkEntryRoutesAndSetsThePressFlag)
{
    m_mgr->AddToLayer(3, new CLogCtl("screen", &m_log));
    IInputSink* sink = m_mgr.get();
    SInputEvent e = Event(INPUT_LBUTTON_UP);
    sink->SetPressFlag(1);
    EXPECT_TRUE(m_mgr->GetPressFlag());
    sink->OnInput(&e);
    // A null event must be ignored: the log below still holds a single entry.
    sink->OnInput(nullptr);
    sink->SetPressFlag(0);
    EXPECT_FALSE(m_mgr->GetPressFlag());
    EXPECT_EQ(m_log, "screen ");
}

// Capture: a control of the dialog layer that took the capture on a press keeps the mouse; the
// state screen's control below it cannot take the hover until the release.
TEST_F(UIMgrTest, CaptureKeepsTheMouseWithTheDialogControl)
{
    std::string log;
    // The press at (110, 110) lies on both controls, the button being in the higher layer; (400,
    // 400) lies on the screen control alone.
    auto* button = new testctl::CTestCtl("dlg", &log, 100, 100, 50, 20);
    auto* under = new testctl::CTestCtl("screen", &log, 0, 0, 800, 600);
    int clicks = 0;
    struct SCounter {
        int* n;
        void OnClick(int, Ctl2D::ICtlInput*, int) { ++*n; }
    } counter{&clicks};
    button->AddHandler(Ctl2D::kOnClick, Ctl2D::MakeDelegate(&counter, &SCounter::OnClick));
    m_mgr->AddToLayer(6, button);
    m_mgr->AddToLayer(3, under);

    EXPECT_TRUE(m_mgr->OnInput(Event(INPUT_LBUTTON_DOWN, 0, 110, 110)));
    EXPECT_TRUE(Ctl2D::IsCaptured());
    EXPECT_EQ(Ctl2D::GetFocusCtl(), static_cast<Ctl2D::ICtlInput*>(button));
    // Dragged outside and over the screen control: the dialog control keeps it.
    log.clear();
    m_mgr->OnInput(Event(INPUT_MOUSE_MOVE, 0, 400, 400));
    EXPECT_EQ(Ctl2D::GetFocusCtl(), static_cast<Ctl2D::ICtlInput*>(button));
    EXPECT_EQ(under->m_hover, 0);
    // Released back inside: one click, capture released.
    m_mgr->OnInput(Event(INPUT_LBUTTON_UP, 0, 110, 110));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(Ctl2D::IsCaptured());
}

// A state manager whose current state is still loading its screen.
class LoadingStateTest : public UIMgrTest {
protected:
    class CBackState : public IState {
    public:
        // The count lives in the fixture because the factory makes the state and the test holds no
        // pointer to it.
        explicit CBackState(int* backs) : m_backs(backs) {}
        void Initialize() override {}
        void UnloadPicFolders() override {}
        void MainStep() override {}
        void OnBack() override { ++*m_backs; }
        void Render() override {}
        void RenderOverlay() override {}

    private:
        int* m_backs;
    };

    // The factory entry has to exist before the state manager is asked for the state. Yielding in
    // place of sleeping keeps the waits short.
    void SetUp() override
    {
        UIMgrTest::SetUp();
        GetStateServices().sleep = [](uint32_t) { std::this_thread::yield(); };
        CStateFactory::Register(kState, [this] { return new CBackState(&backs); });
        m_states = std::make_unique<CStateMgr>();
        m_states->ChangeState(kState);
        m_states->Update(); // the state is made and its loading thread starts
    }
    // The loading thread must have ended before the state manager goes, and the factory entry,
    // which captures this fixture, is removed before the fixture itself is destroyed.
    void TearDown() override
    {
        m_states->WaitForLoading();
        m_states.reset();
        CStateFactory::ClearRegistered();
        UIMgrTest::TearDown();
    }
    void FinishLoading()
    {
        m_states->WaitForLoading();
        // The thread's end alone need not clear IsLoading, so updates follow, at most ten so that
        // a stuck state fails instead of hanging. The ASSERT leaves this helper, not the calling
        // test.
        for (int i = 0; i < 10 && m_states->IsLoading(); ++i)
            m_states->Update();
        ASSERT_FALSE(m_states->IsLoading());
    }

    static constexpr int kState = CStateMgr::kStateLogin; // needs no connection
    int backs = 0;
    std::unique_ptr<CStateMgr> m_states;
};

TEST_F(LoadingStateTest, WhileLoadingOnlyLayers15To12SeeEventsAndOnlyLayer0Updates)
{
    ASSERT_TRUE(m_states->IsLoading());
    CLogCtl* ctls[CQelUIMgr::kLayerCount] = {};
    for (int n : {0, 3, 6, 12, 13, 15}) {
        ctls[n] = new CLogCtl("L" + std::to_string(n), &m_log);
        m_mgr->AddToLayer(n, ctls[n]);
    }
    m_mgr->OnInput(Event(INPUT_KEY_DOWN, 2));
    EXPECT_EQ(m_log, "L15 L13 L12 ");
    m_mgr->Update();
    EXPECT_EQ(ctls[0]->updates, 1);
    EXPECT_EQ(ctls[3]->updates, 0);
    EXPECT_EQ(ctls[15]->updates, 0);

    FinishLoading();
    m_log.clear();
    m_mgr->OnInput(Event(INPUT_KEY_DOWN, 2));
    EXPECT_EQ(m_log, "L15 L13 L12 L6 L3 ");
    m_mgr->Update();
    // One, not two: the Update made while loading did not reach layer 3.
    EXPECT_EQ(ctls[3]->updates, 1);
    EXPECT_EQ(ctls[15]->updates, 1);
}

TEST_F(LoadingStateTest, EscapeWithNothingOpenIsTheStatesBack)
{
    FinishLoading();
    Layout("Login\\QelLogin.xml", "login");
    m_mgr->LoadStateScreen(kState);
    m_mgr->OnInput(Event(INPUT_KEY_DOWN, CQelUIMgr::kKeyEscape));
    EXPECT_EQ(backs, 0); // Escape acts on release
    m_mgr->OnInput(Event(INPUT_KEY_UP, CQelUIMgr::kKeyEscape));
    EXPECT_EQ(backs, 1);
    m_mgr->OnInput(Event(INPUT_KEY_UP, 0x1C)); // Enter does nothing
    EXPECT_EQ(backs, 1);
}

} // namespace
