// 3D particle effects: one frame of 100 playing instances of 20 quad nodes each (2,000 nodes,
// about the pool's size): one 20 ms tick of every node, then one pass drawn on the null back end.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/gfx/Device.h"
#include "platform/gfx/NullBackend.h"
#include "support/render/GfxTestDevice.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectMgr.h"

namespace bench_effects3d {

namespace {

constexpr int kInstances = 100;
constexpr int kNodesPerInstance = 20;
constexpr int kEffectId = 3;

// Endless, moving, spinning, coloured quads with a texture animation: every step of a full tick.
void FillTemplate(EftTemplate& t)
{
    CEftEmitter& e = t.elements[0];
    e = CEftEmitter{};
    e.flags = EFT_KEY_CURVES;
    e.spawnCount = kNodesPerInstance;
    e.life = -50;
    e.size = plat::math::Vector3(1, 1, 1);
    e.direction = plat::math::Vector3(0, 0.1f, 0);
    e.spreadX = 30;
    e.spreadY = 30;
    e.frameCount = 4;
    e.ticksPerFrame = 3;
    e.frameLoop = 1;
    for (EftCurve& c : e.curves) {
        c.keyCount = 3;
        c.keys[0] = {0, 0};
        c.keys[1] = {240, 231};
        c.keys[2] = {480, 462};
        c.minimum = 0;
        c.maximum = 255;
    }
    e.curves[8].maximum = e.curves[9].maximum = e.curves[10].maximum = 2;
    e.curves[14].maximum = e.curves[15].maximum = e.curves[16].maximum = 2;
    t.header.rootCount = 1;
    t.header.rootElement[0] = 0;
}

void BM_Effects3dFrame(benchmark::State& state)
{
    plat::gfx::Device* device = testsupport::CreateTestDevice(plat::gfx::BackendKind::Null);
    if (!device) {
        state.SkipWithError("no null device");
        return;
    }
    auto* backend = static_cast<plat::gfx::NullBackend*>(device->GetBackend());
    auto mgr = std::make_unique<CEffectMgr>();
    mgr->BuildFreeList();
    mgr->ResetAll();
    FillTemplate(*mgr->GetTemplate(kEffectId));
    std::vector<std::unique_ptr<CEffectInstance>> handles;
    for (int i = 0; i < kInstances; ++i) {
        handles.push_back(std::make_unique<CEffectInstance>());
        handles.back()->SetTransform(plat::math::Vector3(float(i % 10), float(i / 10), 0),
                                     plat::math::Vector3(), plat::math::Vector3(1, 1, 1));
        handles.back()->Play(kEffectId, 2, 0);
    }
    device->BeginScene();
    for (auto _ : state) {
        mgr->TickAll(device);
        mgr->DrawPass(device, 0, 0);
        backend->ClearCalls();
    }
    device->EndScene();
    state.counters["nodes"] = mgr->GetLiveCount();
    for (auto& h : handles)
        h->Stop();
    mgr.reset();
    device->Release();
}
BENCHMARK(BM_Effects3dFrame)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_effects3d
