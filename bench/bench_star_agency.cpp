// The star store's cost: 500 stars of one owner added under their three indexes, then walked by
// state, the own-star way the agency screen lists them (aim: at most 2 ms for both).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include "data/superstar/SuperStarData.h"

namespace bench_star_agency {

namespace {

void BM_AddAndWalk500StarsByState(benchmark::State& state)
{
    for (auto _ : state) {
        CSuperStarData data;
        for (int i = 0; i < 500; ++i) {
            auto star = std::make_unique<SuperStarInfo>();
            star->id = i;
            std::snprintf(star->name, sizeof star->name, "star%03d", (i * 37) % 500);
            star->state = i % 4;
            data.AddStar("Me", std::move(star));
        }
        int walked = 0;
        SuperStarInfo* out = nullptr;
        for (int32_t s = 0; s < 4; ++s)
            while (data.NextStarOfState("Me", s, out))
                ++walked;
        benchmark::DoNotOptimize(walked);
    }
}
BENCHMARK(BM_AddAndWalk500StarsByState)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_star_agency
