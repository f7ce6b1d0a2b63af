#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ActivityPrizeTable.h"
#include "dialog/results/StatisticOwner.h"
#include "system/RenderSysFixture.h"
#include "platform/EventPump.h"
#include "platform/math/Matrix.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "state/StateFactory.h"
#include "state/StateMgr.h"
#include "system/GameMgr.h"
#include "system/options/GameOption.h"
#include "system/render/GaussianGlow.h"
#include "system/motion/MotionLib.h"
#include "system/base/QelException.h"
#include "system/QelGameMgr.h"
#include "system/InstanceMgr.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "ui/BgSceneMgr.h"
#include "support/files/ArchiveWriter.h"
#include "support/TempCwd.h"

namespace {
std::vector<std::string> g_steps;
void Record(CQelGameMgr::EEvent, const char* name, bool)
{
    g_steps.push_back(name);
}

class GameMgr : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_steps.clear();
        CQelGameMgr::SetObserver(&Record);
    }
    void TearDown() override { CQelGameMgr::SetObserver(nullptr); }
    CTempCwd m_cwd;
};
} // namespace

TEST_F(GameMgr, WithoutArchivesInitializeRaises)
{
    CQelGameMgr game;
    EXPECT_EQ(IGameMgr::Get(), &game);
    try {
        game.Initialize();
        FAIL();
    } catch (const CQelException& e) {
        EXPECT_STREQ(e.GetMessage(), "Can't open arc index file [Datas.sai]");
    }
    EXPECT_FALSE(game.IsInitialized());
    EXPECT_EQ(CStateMgr::Get(), nullptr);
}

TEST_F(GameMgr, InitializeStartsTheStatesAndShutdownEndsThem)
{
    ArchiveWriter arc;
    arc.SetArchiveCount(1);
    ASSERT_TRUE(arc.Write(m_cwd.Path()));
    // The empty archives hold no log-in screen: the state machine runs without a state here.
    CStateFactory::Register(CStateMgr::kStateLogin, [] { return static_cast<IState*>(nullptr); });
    {
        CQelGameMgr game;
        game.Initialize();
        EXPECT_TRUE(game.IsInitialized());
        ASSERT_NE(CStateMgr::Get(), nullptr);
        EXPECT_EQ(CStateMgr::Get()->GetRequestedStateId(), CStateMgr::kStateLogin);
        // The background holder is made with the login's background requested.
        ASSERT_NE(CBgSceneMgr::Get(), nullptr);
        EXPECT_EQ(CBgSceneMgr::Get()->GetRequested(), CStateMgr::kStateLogin);
        // The motion library is made and filled (with null clips: the archives are empty).
        ASSERT_NE(CMotionLib::Get(), nullptr);
        EXPECT_EQ(CMotionLib::Get()->GetCategorySize(1, 1), 10u);
        // The activity prize table is made and answers the results dialog's deferred event.
        ASSERT_NE(CActivityPrizeTable::Get(), nullptr);
        EXPECT_TRUE(StatisticLinks().deferredEvent);
        const std::vector<std::string> init = g_steps;
        ASSERT_GE(init.size(), 3u);
        EXPECT_EQ(init.front(), "CArcFile::StartArc");
        EXPECT_EQ(init.back(), "ClearFlags");
        // The glow filter is made (not ready without a render system) and the options' glow
        // switch reaches it.
        ASSERT_NE(CGaussianGlow::Get(), nullptr);
        EXPECT_FALSE(CGaussianGlow::Get()->IsReady());
        ASSERT_TRUE(CGameOption::Links().setGlow);
        CGameOption::Links().setGlow(true);
        EXPECT_TRUE(CGaussianGlow::Get()->IsEnabled());
        CGameOption::Links().setGlow(false);
        EXPECT_FALSE(CGaussianGlow::Get()->IsEnabled());

        g_steps.clear();
        game.Frame();
        EXPECT_EQ(g_steps.size(), 15u + 24u);
        EXPECT_EQ(g_steps[7], "CStateMgr::Update");
        EXPECT_EQ(g_steps[15], "CRenderSysD3D::SwapBuffers");

        // The state manager's quit wish, with no state loading, destroys the main window.
        CStateMgr::Get()->SetQuitFlag(true);
        plat::EventPump::Get().Reset();
        game.Frame();
        plat::WindowMessage m;
        ASSERT_TRUE(plat::EventPump::Get().PeekMessage(m));
        EXPECT_EQ(m.message, plat::WM_DESTROY);

        EXPECT_EQ(CBgSceneMgr::Get()->GetCurrent(), CStateMgr::kStateLogin);
        g_steps.clear();
        game.Shutdown();
        EXPECT_EQ(CStateMgr::Get(), nullptr);
        EXPECT_EQ(CBgSceneMgr::Get(), nullptr);
        EXPECT_EQ(CGaussianGlow::Get(), nullptr);
        EXPECT_EQ(CMotionLib::Get(), nullptr);
        EXPECT_EQ(CActivityPrizeTable::Get(), nullptr);
        EXPECT_FALSE(StatisticLinks().deferredEvent);
        EXPECT_FALSE(CGameOption::Links().setGlow);
        EXPECT_EQ(g_steps, (std::vector<std::string>{"CUIPicMgr::CancelCommonPics", "CBgSceneMgr", "CStateMgr::Stop", "CScriptSlotMgr", "CGaussianGlow",
                                                      "CSceneMgr", "CMotionLib", "CWebRadio", "CActivityPrizeTable",
                                                      "CArcFile::StopArc"}));
    }
    EXPECT_EQ(IGameMgr::Get(), nullptr);
    plat::EventPump::Get().Reset();
    CStateFactory::ClearRegistered();
}

namespace {
// The view and projection the device holds when a render step starts.
struct Seen {
    plat::math::Matrix view, projection;
    size_t depthClears = 0;
};
std::vector<std::pair<std::string, Seen>> g_seen;

void RecordCamera(CQelGameMgr::EEvent event, const char* name, bool)
{
    if (event != CQelGameMgr::EEvent::Render)
        return;
    Seen seen;
    plat::gfx::Device* device = CRenderSysD3D::Get()->GetDevice();
    device->GetTransform(plat::gfx::TS_VIEW, &seen.view);
    device->GetTransform(plat::gfx::TS_PROJECTION, &seen.projection);
    for (const auto& c : static_cast<plat::gfx::NullBackend*>(device->GetBackend())->Calls())
        seen.depthClears += c.op == plat::gfx::RecordedCall::Clear && c.args[0] == 2;
    g_seen.push_back({name, seen});
}

const Seen& SeenAt(const std::string& step, int occurrence = 0)
{
    for (const auto& [name, seen] : g_seen)
        if (name == step && occurrence-- == 0)
            return seen;
    static const Seen none;
    ADD_FAILURE() << "no step " << step;
    return none;
}

struct GameMgrRender : RenderSysFixture {
    void SetUp() override
    {
        RenderSysFixture::SetUp();
        g_seen.clear();
        camera.reset(CCamera::CreateLookAt(CCamera::Vector3(0, 10, -60), CCamera::Vector3(0, 10, 0)));
        cameras.ChangeCamera(camera.get());
        cameras.Update();
        CQelGameMgr::SetObserver(&RecordCamera);
    }
    void TearDown() override
    {
        CQelGameMgr::SetObserver(nullptr);
        RenderSysFixture::TearDown();
    }
    CCameraMgr cameras;
    std::unique_ptr<CCamera> camera;
};
} // namespace

// The 3D scene and the state draw with the scene camera; the effects inside the interface with
// their own fixed camera; the depth buffer is cleared before each of the later passes.
TEST_F(GameMgrRender, PassesSetTheirCamerasAndClearDepth)
{
    CQelGameMgr game;
    recorder->ClearCalls();
    game.Frame();
    plat::math::Matrix fixedView, fixedProjection;
    const plat::math::Vector3 eye(-3, 46, -181), at(-2, 38, 21), up(0, 1, 0);
    plat::math::MatrixLookAtLH(&fixedView, &eye, &at, &up);
    plat::math::MatrixPerspectiveFovLH(&fixedProjection, 3.14159265f / 4.0f, 4.0f / 3.0f, 5.0f, 75000.0f);

    const plat::math::Matrix& view = cameras.GetViewMatrix();
    const plat::math::Matrix& projection = cameras.GetProjectionMatrix();
    for (const char* step : {"CSceneMgr::Render", "CStateMgr::DrawOverlay", "CQelUIMgr::RenderFadeTop"}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(SeenAt(step).view, view);
        EXPECT_EQ(SeenAt(step).projection, projection);
    }
    EXPECT_EQ(SeenAt("CEffectMgr::Render2").view, fixedView);
    EXPECT_EQ(SeenAt("CEffectMgr::Render2").projection, fixedProjection);
    EXPECT_EQ(SeenAt("CQelUIMgr::RenderScreens").depthClears, 1u);
    EXPECT_EQ(SeenAt("SetInterfaceEffectView").depthClears, 2u);
    EXPECT_EQ(SeenAt("CQelUIMgr::RenderFadeTop").depthClears, 3u);
}

// While recording, each frame counts 50 ms on the local clock and first waits until 50 ms of
// real time have passed since the one before: frames drawn faster wait out the rest, a slow
// frame is made up by the next ones, which do not wait until they are back in time. Without
// recording nothing waits.
namespace qelgamemgrpace {
plat::clock::FakeTimeSource g_real(1000);
std::vector<uint32_t> g_waits;
void WaitOnTheFakeClock(uint32_t ms)
{
    g_waits.push_back(ms);
    g_real.Advance(ms);
}
} // namespace qelgamemgrpace

TEST_F(GameMgr, RecordedFramesKeepTimeWithTheRealClock)
{
    using qelgamemgrpace::g_real;
    using qelgamemgrpace::g_waits;
    g_waits.clear();
    CInstanceMgr instance(nullptr, CreateLocalTime(&g_real), nullptr);
    ILocalTime& local = *instance.GetLocalTime();
    CQelGameMgr game;
    CQelGameMgr::SetPaceClock(&g_real, &qelgamemgrpace::WaitOnTheFakeClock);
    game.SetRecording(true);
    const uint32_t start = local.GetTime();
    game.Frame();             // the first frame of the run: nothing to wait for
    g_real.Advance(10);       // frames drawn in 10 ms wait out the other 40
    game.Frame();
    g_real.Advance(10);
    game.Frame();
    EXPECT_EQ(g_waits, (std::vector<uint32_t>{40, 40}));
    g_real.Advance(130);      // a frame of 130 ms: the next two come at once, the third waits
    game.Frame();
    game.Frame();
    g_real.Advance(10);
    game.Frame();
    EXPECT_EQ(g_waits, (std::vector<uint32_t>{40, 40, 10}));
    EXPECT_EQ(local.GetTime() - start, 6u * 50u);
    game.SetRecording(false);
    g_real.Advance(1);
    game.Frame();
    game.Frame();
    EXPECT_EQ(g_waits.size(), 3u);
    CQelGameMgr::SetPaceClock(nullptr, nullptr);
}

// With a fixed frame time every frame counts exactly that time on the local clock, however long
// it took, and waits like a recorded frame so that the game never runs ahead of real time; a
// slow frame only slows the game down. Recording keeps its own 50 ms; 0 gives real time back,
// and a time past the limit is taken as the limit.
TEST_F(GameMgr, FixedFrameTimeCountsEachFrameTheSame)
{
    using qelgamemgrpace::g_real;
    using qelgamemgrpace::g_waits;
    g_waits.clear();
    CInstanceMgr instance(nullptr, CreateLocalTime(&g_real), nullptr);
    ILocalTime& local = *instance.GetLocalTime();
    CQelGameMgr game;
    CQelGameMgr::SetPaceClock(&g_real, &qelgamemgrpace::WaitOnTheFakeClock);
    game.SetFixedFrameTime(20);
    uint32_t start = local.GetTime();
    game.Frame();
    g_real.Advance(5); // a quick frame waits out its other 15 ms
    game.Frame();
    EXPECT_EQ(local.GetFrameTime(), 20u);
    g_real.Advance(400); // a frame of 400 ms still counts 20: nothing in the game jumps ahead
    game.Frame();
    EXPECT_EQ(g_waits, (std::vector<uint32_t>{15}));
    EXPECT_EQ(local.GetTime() - start, 3u * 20u);
    EXPECT_EQ(local.GetFrameTime(), 20u);

    game.SetRecording(true);
    start = local.GetTime();
    game.Frame();
    EXPECT_EQ(local.GetTime() - start, 50u);
    game.SetRecording(false);

    game.SetFixedFrameTime(0);
    start = local.GetTime();
    g_real.Advance(123);
    game.Frame();
    EXPECT_EQ(local.GetTime() - start, 123u);

    game.SetFixedFrameTime(100000);
    EXPECT_EQ(game.FixedFrameTime(), CQelGameMgr::kMaxFixedFrameMs);
    CQelGameMgr::SetPaceClock(nullptr, nullptr);
}

// While recording, the frame is drawn into the recording target and copied out of it.
TEST_F(GameMgrRender, RecordingFrameFillsTheRecordTarget)
{
    CQelGameMgr game;
    EXPECT_EQ(rs->GetRecordFrame(), nullptr);
    game.SetRecording(true);
    game.Frame();
    EXPECT_NE(rs->GetRecordFrame(), nullptr);
    rs->ReleaseRecordTargets();
}
