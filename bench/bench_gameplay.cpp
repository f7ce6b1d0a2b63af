// The song state's per-frame cost with six dancers on the stage (null graphics): the frame in
// play phase 5, and one dance-segment step that reports and paces all six.
#include <benchmark/benchmark.h>

#include "GameplayBenchStage.h"

namespace bench_gameplay {

namespace {

using SStage = SGameplayBenchStage<CGameplayBenchState>;

void BM_GameplayFrameSixDancers(benchmark::State& s)
{
    SStage stage;
    CDanceSeq seq;
    stage.state->Play(&seq);
    for (auto _ : s) {
        stage.clock->now += 16;
        stage.state->UpdateGame();
    }
    stage.state->Release();
}
BENCHMARK(BM_GameplayFrameSixDancers);

void BM_GameplaySegmentStepSixDancers(benchmark::State& s)
{
    SStage stage;
    CDanceSeq seq;
    stage.state->Play(&seq);
    for (auto _ : s)
        stage.state->StepSegment();
    stage.state->Release();
}
BENCHMARK(BM_GameplaySegmentStepSixDancers);

} // namespace

} // namespace bench_gameplay
