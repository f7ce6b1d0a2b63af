// Stage scenes: loading the community hall from a fixture archive (target 30 ms), and one
// frame of the programs of scenes 3 (tile floor), 21 (saloon lamps) and 49 (the hall) on the
// null back end (target 20 us each); the cohabit-house pot program with six planted pots
// (target 20 us per frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "data/room/CohabitRoomSession.h"
#include "data/room/RoomSession.h"
#include "platform/gfx/Direct3D.h"
#include "support/files/ArchiveWriter.h"
#include "support/FakeLocalTime.h"
#include "support/files/StageSceneWriter.h"
#include "support/TempFolder.h"
#include "system/InstanceMgr.h"
#include "system/effect/EffectMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/ResourceMgr.h"
#include "system/options/GameOption.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/SceneResources.h"
#include "system/stage/StageScene.h"

namespace bench_stage {

namespace {

// The managers a stage scene uses, over an archive holding scenes 3, 21 and 49.
struct SStageBench {
    SStageBench()
    {
        plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
        rs = std::make_unique<CRenderSysD3D>();
        rs->Initialize();
        clock = new testsupport::CFakeLocalTime();
        clock->now = 100000;
        instance = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
        resources = std::make_unique<CResourceMgr>();
        RegisterSceneResources(*resources);
        effects = std::make_unique<CEffectMgr>();
        effects->BuildFreeList();
        effects->ResetAll();
        options = std::make_unique<CGameOption>();
        options->SetSceneEffect(true);
        ArchiveWriter archive;
        fixture::StageSceneWriter writer(archive);
        for (int32_t n : {3, 21, 49, 41})
            writer.AddScene(n);
        archive.Write(temp.String());
        CArcFile::StartArc("Datas", (temp.String() + "/").c_str());
    }
    ~SStageBench()
    {
        CArcFile::StopArc();
        options.reset();
        effects.reset();
        resources.reset();
        instance.reset();
        rs->Shutdown();
        rs.reset();
        plat::gfx::Direct3D::OverrideBackend(std::nullopt);
    }
    TempFolder temp{"bench_stage"};
    std::unique_ptr<CRenderSysD3D> rs;
    testsupport::CFakeLocalTime* clock = nullptr;
    std::unique_ptr<CInstanceMgr> instance;
    std::unique_ptr<CResourceMgr> resources;
    std::unique_ptr<CEffectMgr> effects;
    std::unique_ptr<CGameOption> options;
};

void BM_LoadHall(benchmark::State& state)
{
    SStageBench bench;
    for (auto _ : state) {
        CStageScene hall(49);
        benchmark::DoNotOptimize(hall.GetObjectCount());
    }
}
BENCHMARK(BM_LoadHall)->Unit(benchmark::kMillisecond);

void BM_UpdateScene(benchmark::State& state)
{
    SStageBench bench;
    CStageScene scene(int32_t(state.range(0)));
    for (auto _ : state) {
        bench.clock->now += 16;
        scene.Update();
    }
}
BENCHMARK(BM_UpdateScene)->Arg(3)->Arg(21)->Arg(49)->Unit(benchmark::kMicrosecond);

// Every frame a step frame: scene 3 re-textures all 256 tiles, scene 21 its 12 lamps.
void BM_UpdateSceneStepFrame(benchmark::State& state)
{
    SStageBench bench;
    CStageScene scene(int32_t(state.range(0)));
    state.counters["meshes"] = double(scene.GetObjectMesh(0) != nullptr);
    state.counters["frames"] = double(scene.GetFrameList(0).size());
    for (auto _ : state) {
        bench.clock->now += 300;
        scene.Update();
    }
}
BENCHMARK(BM_UpdateSceneStepFrame)->Arg(3)->Arg(21)->Unit(benchmark::kMicrosecond);

void BM_UpdatePlants(benchmark::State& state)
{
    SStageBench bench;
    CRoomSession room;
    CCohabitRoomSession house;
    house.potStyle = 0;
    house.ownerId = room.localPlayerId = 5;
    for (int p = 0; p < CCohabitRoomSession::kPots; ++p) {
        house.pots[p]->kind = uint8_t(1 + p);
        house.pots[p]->stage = uint8_t(1 + p % 3);
    }
    CStageScene scene(41);
    for (auto _ : state) {
        bench.clock->now += 16;
        scene.UpdatePlants();
    }
}
BENCHMARK(BM_UpdatePlants)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_stage
