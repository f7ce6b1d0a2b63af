// The avatar builders: assembling a dressed player avatar (twenty parts, a wings child) with the
// resources warm in the cache, and a room of thirty dressed avatars updated and drawn per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/DressTable.h"
#include "data/player/PlayerInfo.h"
#include "platform/gfx/Direct3D.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"
#include "support/TempCwd.h"
#include "support/render/TestRenderSystem.h"
#include "system/files/Package.h"
#include "system/files/ResourceMgr.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/Camera.h"
#include "system/scene/SceneMgr.h"
#include "system/scene/SceneResources.h"

namespace bench_avatar_builders {

namespace {
std::vector<fixture::HrcFrame> Biped()
{
    std::vector<fixture::HrcFrame> f(8);
    const char* names[] = {"Bip01",      "Bip01_Pelvis", "Bip01_Spine",   "Bip01_Spine1",
                           "Bip01_Neck", "Bip01_Head",   "Bip01_L_Thigh", "Bip01_R_Hand"};
    for (size_t i = 0; i < f.size(); ++i) {
        f[i].name = names[i];
        f[i].local = fixture::Translation(0, i ? 5.0f : 0.0f, 0);
    }
    f[0].child = 1;
    f[1].child = 2;
    f[2].child = 3;
    f[2].sibling = 6;
    f[3].child = 4;
    f[3].sibling = 7;
    f[4].child = 5;
    return f;
}

// The packages of a dressed man: twenty worn items of a skinned strip each, wings 21089.
struct SAvatarWorld {
    testsupport::CDisplayDriverChoice driver;
    std::unique_ptr<CRenderSysD3D> rs;
    std::unique_ptr<CTempCwd> cwd;
    std::unique_ptr<CResourceMgr> resources;
    CPlayerInfo record;

    bool Start(plat::gfx::BackendKind kind)
    {
        rs = testsupport::StartTestRenderSystem(kind, driver);
        if (!rs)
            return false;
        cwd = std::make_unique<CTempCwd>();
        std::filesystem::create_directories("Datas/Avatar");
        std::filesystem::create_directories("Datas/motion");
        const std::vector<uint8_t> hrc = fixture::WriteHrc(Biped());
        for (const char* name : {"male.hrc", "021089_man_chibang_g.hrc"})
            testsupport::WriteBytes(std::string("Datas/Avatar/") + name, hrc);
        fixture::MotTrack t;
        t.translationKeys = {{{0, 0, 0}, 0.0f}, {{0, 1, 0}, 30.0f}};
        testsupport::WriteBytes("Datas/motion/021089_man_chibang.mot", fixture::WriteMot({t}, 30.0f));
        testsupport::WriteBytes("Datas/Avatar/skin.dds", testsupport::DdsArgb(2, 2, {1, 2, 3, 4}));
        SMeshFilePart part = fixture::SkinnedStripPart(200, 6);
        part.materials[0].name = "skin.dds";
        const std::vector<uint8_t> msh = fixture::WriteMsh({part});
        testsupport::WriteBytes("Datas/Avatar/021089_man_chibang_g.msh", msh);
        SetCurrentPackage("Datas\\Avatar.bin");
        resources = std::make_unique<CResourceMgr>();
        RegisterSceneResources(*resources);
        record.m_gender = 1;
        record.m_bodyShape = 2;
        record.m_effectItem = kNoItem;
        for (int slot = 0; slot < CPlayerInfo::kWornSlots; ++slot) {
            const int32_t id = slot == 8 ? 21089 : 1000 + slot;
            record.m_wornItems[slot] = slot < 20 ? id : kNoItem;
            const std::string file = std::to_string(id) + ".msh";
            GetDressTable().Get(id).m_strMeshFile = file;
            testsupport::WriteBytes("Datas/Avatar/" + file, msh);
        }
        return true;
    }
    ~SAvatarWorld()
    {
        GetDressTable().Clear();
        resources.reset();
        ResetCurrentPackage();
        if (rs)
            testsupport::StopTestRenderSystem(rs);
        driver.Restore();
    }
};

void BM_CreatePlayerAvatarWarm(benchmark::State& state)
{
    SAvatarWorld world;
    if (!world.Start(plat::gfx::BackendKind::Null)) {
        state.SkipWithError("no render system");
        return;
    }
    // One model holds every resource, so the cache stays warm.
    std::unique_ptr<CAvatarModel> keep(CreatePlayerAvatar(world.record, true, true, false));
    for (auto _ : state) {
        SetCurrentPackage("Datas\\Avatar.bin");
        std::unique_ptr<CAvatarModel> model(CreatePlayerAvatar(world.record, true, true, false));
        benchmark::DoNotOptimize(model.get());
    }
    state.SetLabel("20 parts and a wings child, target <= 0.5 ms");
}
BENCHMARK(BM_CreatePlayerAvatarWarm)->Unit(benchmark::kMicrosecond);

// Argument 0: null back end (target <= 3 ms a frame); 1: OpenGL (llvmpipe under Xvfb, target
// >= 30 frames a second), each after a few untimed warm-up frames.
constexpr int kWarmUpFrames = 5;
void BM_RoomOfThirtyAvatars(benchmark::State& state)
{
    SAvatarWorld world;
    const bool gl = state.range(0) == 1;
    if (!world.Start(gl ? plat::gfx::BackendKind::OpenGL : plat::gfx::BackendKind::Null)) {
        state.SkipWithError("no render system");
        return;
    }
    CSceneMgr scene;
    scene.Initialize();
    CCameraMgr cameras;
    std::unique_ptr<CCamera> cam(
        CCamera::CreateLookAt(plat::math::Vector3(0, 20, -150), plat::math::Vector3(0, 20, 0)));
    cameras.ChangeCamera(cam.get());
    cameras.Update();
    for (int i = 0; i < 30; ++i) {
        SetCurrentPackage("Datas\\Avatar.bin");
        CAvatarModel* m = CreatePlayerAvatar(world.record, true, true, false);
        m->SetPosition(float(i % 6) * 20 - 50, 0, float(i / 6) * 10);
        scene.GetRoot()->AddChild(m);
    }
    auto frame = [&] {
        scene.Update();
        world.rs->BeginScene();
        world.rs->Clear(3, 0xFF000000, 1.0f, 0);
        world.rs->SetViewTransform(&cameras.GetViewMatrix());
        world.rs->SetProjectionTransform(&cameras.GetProjectionMatrix());
        scene.Render();
        world.rs->EndScene();
    };
    // The first frames upload the meshes and textures and build the driver's shaders: a few are
    // drawn before the timing, so that it measures the room as it is drawn frame after frame
    // (the OpenGL run otherwise timed that one cold frame).
    for (int i = 0; i < kWarmUpFrames; ++i)
        frame();
    for (auto _ : state)
        frame();
    scene.ClearScene();
    state.SetLabel(gl ? "30 avatars, OpenGL, target >= 30 fps" : "30 avatars, null back end, target <= 3 ms");
}
BENCHMARK(BM_RoomOfThirtyAvatars)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace

} // namespace bench_avatar_builders
