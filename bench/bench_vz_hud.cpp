// The second play style's head-up display on the recording (null) back end: one frame of three
// boards with three rows of eleven keys (some typed), the level gauge, both icons and the judge
// bar (target: at most 30 us), and the display's construction, which loads its 824 pictures
// from the package (target: at most 100 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "2DControl/batch/2DBatch.h"

#include "support/vz/VZHudEnv.h"

namespace bench_vz_hud {

namespace {

VZStep ElevenKeys(uint32_t offered)
{
    return testsupport::StepOf("24682468246", offered);
}

void BM_VZHudFrameOfThreeRows(benchmark::State& state)
{
    testsupport::CVZHudEnv env;
    if (!env.Start(plat::gfx::BackendKind::Null)) {
        state.SkipWithError("no render system");
        return;
    }
    CVZHud hud;
    VZStep first = ElevenKeys(env.clock->now - 200);
    first.matched = 1;
    VZStep typed = testsupport::StepOf("24682");
    for (int k = 0; k < 5; ++k)
        typed.times[k] = env.clock->now - 40 * uint32_t(k);
    const std::vector<VZStep> rows = {first, ElevenKeys(0), ElevenKeys(0)};
    float phase = 0;
    for (auto _ : state) {
        env.ui.batch->Clear();
        hud.SetRows(rows, typed);
        hud.DrawRows(phase, 3, 0);
        hud.DrawKeyModeIcon(0);
        hud.DrawChanceIcon(2);
        hud.DrawLevelPanel(0, 4, 0, 0, 0.9f);
        hud.DrawJudgeBar(phase);
        hud.EndDraw();
        phase = phase >= 0.99f ? 0 : phase + 0.01f;
        ++env.clock->now;
    }
}
BENCHMARK(BM_VZHudFrameOfThreeRows)->Unit(benchmark::kMicrosecond);

void BM_VZHudConstruction(benchmark::State& state)
{
    testsupport::CVZHudEnv env;
    if (!env.Start(plat::gfx::BackendKind::Null)) {
        state.SkipWithError("no render system");
        return;
    }
    for (auto _ : state) {
        // Each round on a fresh texture manager would measure the render system too; the
        // manager shares a loaded picture, so the first round is the one that reads the files.
        auto hud = std::make_unique<CVZHud>();
        benchmark::DoNotOptimize(hud->Handle(VZIMG_JUDGE_BAR));
    }
}
BENCHMARK(BM_VZHudConstruction)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

} // namespace bench_vz_hud
