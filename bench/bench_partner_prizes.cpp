// Reading the partner prize file at start-up: 1,000 prizes of three conditions each (target:
// 5 ms or less).
#include <benchmark/benchmark.h>

#include <string>

#include "data/player/PartnerPrize.h"

namespace bench_partner_prizes {

static void BM_ParsePartnerPrizes(benchmark::State& state)
{
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += std::to_string(100986 + i) + "," + std::to_string(i % 50) + ",3,\n0,0," + std::to_string(i % 40) +
                "\n1,1,7\n2,100988,0\n";
    for (auto _ : state) {
        CPartnerPrizeTable table;
        table.Parse(text);
        benchmark::DoNotOptimize(table.GetPrizes().size());
    }
    state.SetLabel("1,000 prizes");
}
BENCHMARK(BM_ParsePartnerPrizes)->Unit(benchmark::kMillisecond);

} // namespace bench_partner_prizes
