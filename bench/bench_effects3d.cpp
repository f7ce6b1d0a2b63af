// Frame cost of 3D particle effects: 100 playing instances of a 20-node effect (endless
// camera-facing quads), one 20 ms tick and one draw pass per iteration on the null back end.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <optional>

#include "platform/gfx/Device.h"
#include "platform/gfx/Direct3D.h"
#include "system/CameraMgr.h"
#include "system/EffectMgr.h"
#include "system/RenderSysD3D.h"

namespace {
constexpr int kInstances = 100;
constexpr int kNodesPerEffect = 20;

void FillEffect(EftTemplate& effect)
{
    std::memset(static_cast<void*>(&effect), 0, sizeof(EftTemplate));
    CEftEmitter& e = effect.elements[0];
    e.flags = EFT_LINEAR_CURVES | EFT_BILLBOARD;
    e.blendKind = 0;
    e.spawnCount = kNodesPerEffect;
    e.life = -50; // endless
    e.direction = {0.0f, 1.0f, 0.0f};
    e.size = {1.0f, 1.0f, 1.0f};
    e.spreadX = 30;
    e.spreadY = 30;
    for (EftCurve& c : e.curves) {
        c.keyCount = 2;
        c.keys[0] = {0.0f, 0.0f};
        c.keys[1] = {480.0f, 231.0f};
        c.minimum = 0.0f;
        c.maximum = 255.0f;
    }
    effect.header.rootCount = 1;
}

void BM_EffectsTickAndDraw(benchmark::State& state)
{
    plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
    auto rs = std::make_unique<CRenderSysD3D>();
    if (!rs->Initialize() || !rs->GetDevice()) {
        plat::gfx::Direct3D::OverrideBackend(std::nullopt);
        state.SkipWithError("no device");
        return;
    }
    auto cameras = std::make_unique<CCameraMgr>();
    auto effects = std::make_unique<CEffectMgr>();
    effects->Initialize(); // no package: slots only
    effects->BuildFreeList();
    FillEffect(*effects->GetTemplate(1));
    static char owners[kInstances];
    for (int i = 0; i < kInstances; ++i)
        effects->CreateInstance(1, {float(i), 0.0f, 0.0f}, {}, {1.0f, 1.0f, 1.0f}, 1,
                                reinterpret_cast<const CEffectInstance*>(&owners[i]), 0, false, nullptr, nullptr, 0);
    plat::gfx::Device* device = rs->GetDevice();
    for (auto _ : state) {
        effects->TickAll(device);
        effects->DrawPass(device, 0, 0);
    }
    state.counters["nodes"] = effects->GetLiveCount();
    effects.reset();
    cameras.reset();
    rs->Shutdown();
    rs.reset();
    plat::gfx::Direct3D::OverrideBackend(std::nullopt);
}
BENCHMARK(BM_EffectsTickAndDraw)->Unit(benchmark::kMicrosecond);
} // namespace
