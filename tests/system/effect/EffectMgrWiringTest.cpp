// The game frame updates the effects and draws passes 0 and 2; the scene draws passes 1 and 4.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "system/RenderSysFixture.h"
#include "platform/EventPump.h"
#include "support/files/ArchiveWriter.h"
#include "support/TempCwd.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"
#include "system/effect/EffectMgr.h"
#include "system/QelGameMgr.h"
#include "system/scene/SceneMgr.h"

using plat::math::Vector3;

namespace {
// Sets up a recording render system, a camera and an effect manager that reads its time from the
// test's own counter, then counts the draw calls that were recorded. Template 20 makes one node of
// life 100 per instance, so an instance whose pass is drawn adds one draw. One test runs a whole
// game frame and compares it with a frame without effects; the other renders the scene alone,
// through the hook that the game's initialisation installs.
struct EffectWiring : RenderSysFixture {
    void SetUp() override
    {
        RenderSysFixture::SetUp();
        camera.reset(CCamera::CreateLookAt(CCamera::Vector3(0, 10, -60), CCamera::Vector3(0, 10, 0)));
        cameras.ChangeCamera(camera.get());
        cameras.Update();
        effects = std::make_unique<CEffectMgr>();
        effects->SetClock([this] { return now; });
        effects->Initialize(); // no package: slots and clock only
        effects->BuildFreeList();
        EftTemplate* t = effects->GetTemplate(20);
        CEftEmitter& e = t->elements[0];
        e.flags = EFT_LINEAR_CURVES;
        e.spawnCount = 1;
        e.life = 100;
        e.size = {1, 1, 1};
        t->header.rootCount = 1;
    }
    void TearDown() override
    {
        // Destroyed before the render system: left to the member destructors, the manager would
        // outlive the base class's TearDown.
        effects.reset();
        RenderSysFixture::TearDown();
    }
    void Play(uint8_t pass)
    {
        const Vector3 zero, one(1, 1, 1);
        effects->CreateInstance(20, zero, zero, one, 1, nullptr, pass, false, nullptr, nullptr, 0);
    }
    size_t Draws() const
    {
        size_t n = 0;
        for (const auto& c : recorder->Calls())
            n += c.op == plat::gfx::RecordedCall::Draw;
        return n;
    }

    uint32_t now = 1000;
    CTempCwd cwd;
    CCameraMgr cameras;
    std::unique_ptr<CCamera> camera;
    std::unique_ptr<CEffectMgr> effects;
};

TEST_F(EffectWiring, FrameTicksTheEffectsAndDrawsPassesZeroAndTwo)
{
    CQelGameMgr game;
    recorder->ClearCalls();
    game.Frame();
    // Whatever the frame draws by itself is the baseline, so the check below counts the effects
    // alone.
    const size_t withoutEffects = Draws();

    // One instance in each of six passes; passes 1, 4, 3 and 5 must add nothing to the frame.
    for (uint8_t pass : {0, 2, 1, 4, 3, 5})
        Play(pass);
    now += 20; // one tick before the frame's drawing: nodes draw once started
    recorder->ClearCalls();
    game.Frame();
    EXPECT_EQ(Draws(), withoutEffects + 2);
    EXPECT_EQ(effects->GetFirstLive()->life, 99); // one tick ran before the drawing
}

TEST_F(EffectWiring, SceneDrawsPassesOneAndFourThroughItsHook)
{
    for (uint8_t pass : {0, 1, 4, 2})
        Play(pass);
    // No game frame runs here, so the nodes are started by hand; an unticked node would not be
    // drawn.
    effects->TickAll(device);
    ArchiveWriter arc;
    arc.SetArchiveCount(1);
    ASSERT_TRUE(arc.Write(cwd.Path()));
    {
        CQelGameMgr game;
        game.Initialize(); // makes the scene and installs its effect hook
        CSceneMgr* scene = CSceneMgr::Get();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(static_cast<bool>(scene->effectPass));
        // The four nodes must survive the initialisation, or the draw count below would say
        // nothing about passes.
        EXPECT_EQ(effects->GetLiveCount(), 4) << "game initialisation";
        device->BeginScene();
        recorder->ClearCalls();
        scene->Render();
        EXPECT_EQ(Draws(), 2u);
        device->EndScene();
        game.Shutdown();
    }
    plat::EventPump::Get().Reset();
}
} // namespace
