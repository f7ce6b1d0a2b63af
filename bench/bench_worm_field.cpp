// The worm game's field as the game builds it when play starts: the hard field (6 lanes of 150
// columns, every pass two draws, then the halves shuffled). Target: 50 µs a field.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "dialog/minigame/WormField.h"

namespace bench_worm_field {

namespace {

void BM_BuildHardField(benchmark::State& state)
{
    const wormfield::SDifficulty& hard = wormfield::ForDifficulty(3);
    uint32_t seed = 1;
    for (auto _ : state) {
        wormfield::SField field = wormfield::Build(hard, seed++);
        benchmark::DoNotOptimize(field.cells.data());
    }
}
BENCHMARK(BM_BuildHardField)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_worm_field
