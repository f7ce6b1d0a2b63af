// The ranking screen of the web screen (state 17, null back end): a tab switch that draws ten
// cached rows of the integrate list, the own-row query sent (target: at most 300 us).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "net/Msg.h"
#include "state/web/StateWeb.h"
#include "support/LoginFixture.h"
#include "system/options/GameOption.h"

namespace bench_web_rank {

namespace {

void Put(std::vector<uint8_t>& b, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

// Ten integrate rows of 60 bytes.
CMsg IntegratePage()
{
    std::vector<uint8_t> b{10};
    for (int r = 0; r < 10; ++r) {
        Put(b, 0);
        char name[13] = {};
        std::snprintf(name, sizeof name, "dancer%d", r);
        b.insert(b.end(), name, name + 13);
        b.insert(b.end(), {1, 0, 0});
        Put(b, 1);
        for (int v = 0; v < 7; ++v)
            Put(b, 100 * r + v);
        Put(b, r + 1);
        Put(b, r + 3);
    }
    return CMsg(55001, b.data(), b.size());
}

void BM_RankTabSwitch(benchmark::State& state)
{
    testsupport::CLoginFixture fx(nullptr);
    fx.options->SetWebPage(CStateWeb::kPageRanking);
    auto* web = new CStateWeb;
    fx.Enter(web);
    CMsg page = IntegratePage();
    web->OnNetMsg(&page);
    CMsg empty(55003, std::vector<uint8_t>{0}.data(), 1);
    web->OnLevelCheck(0, nullptr, 0);
    web->OnNetMsg(&empty);
    for (auto _ : state) {
        web->OnIntegrateCheck(0, nullptr, 0);
        benchmark::DoNotOptimize(web->GetRankKind());
        state.PauseTiming();
        web->OnLevelCheck(0, nullptr, 0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RankTabSwitch)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_web_rank
