// The shared house's two residents on the starter set (null back end): both built with their
// plates (target at most 20 ms for the pair) and a re-dress of 60 items (13057, target at most
// 50 us).
#include <benchmark/benchmark.h>

#include <vector>

#include "net/Msg.h"
#include "state/cohabit/StateCohabitHouse.h"
#include "CohabitBenchHouse.h"

namespace bench_cohabit_residents {

namespace {

void BM_CohabitResidentsBuilt(benchmark::State& state)
{
    cohabitbench::SEnteredHouse entered(true);
    for (auto _ : state) {
        entered.house->BuildResident(0);
        entered.house->BuildResident(1);
    }
    if (!entered.house->GetResident(0) || !entered.house->GetResident(1))
        state.SkipWithError("the residents were not built");
}
BENCHMARK(BM_CohabitResidentsBuilt)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_CohabitResidentRedress(benchmark::State& state)
{
    cohabitbench::SEnteredHouse entered(true);
    // Resident 1, skin 0, size 0, four values, 60 of the starter set's clothes.
    std::vector<uint8_t> body = {1, 0, 0};
    auto put = [&body](int32_t v) {
        for (int k = 0; k < 4; ++k)
            body.push_back(uint8_t(uint32_t(v) >> (8 * k)));
    };
    for (int k = 0; k < 4; ++k)
        put(0);
    put(60);
    for (int k = 0; k < 60; ++k)
        put(k % 2 ? 20003 : 20004);
    for (auto _ : state) {
        CMsg msg(CStateCohabitHouse::kMsgResidentRedress, body.data(), int(body.size()));
        entered.house->OnNetMsg(&msg);
    }
}
BENCHMARK(BM_CohabitResidentRedress)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

} // namespace bench_cohabit_residents
