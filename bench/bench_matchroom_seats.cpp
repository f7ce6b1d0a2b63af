// The match room's seat rules per message and per frame: a dress list of 21 items applied to a
// record (3024), and the labels' drawing order of 16 seats by depth.
#include <benchmark/benchmark.h>

#include <vector>

#include "data/player/PlayerInfo.h"
#include "state/matchroom/MatchSeatRules.h"

namespace bench_matchroom_seats {

namespace {

int32_t CategoryOf(int32_t item)
{
    return item % 21; // a slot each
}

void BM_DressListOfTwentyOne(benchmark::State& state)
{
    std::vector<int32_t> items;
    for (int32_t i = 0; i < 21; ++i)
        items.push_back(8448 + 1000 * i + i);
    CPlayerInfo record;
    record.m_gender = 1;
    for (auto _ : state) {
        matchseats::ApplyDressList(record, items, &CategoryOf);
        benchmark::DoNotOptimize(record.m_wornItems[0]);
    }
}
BENCHMARK(BM_DressListOfTwentyOne)->Unit(benchmark::kMicrosecond);

void BM_DrawOrderOfSixteen(benchmark::State& state)
{
    bool has[matchseats::kSeats];
    float depth[matchseats::kSeats];
    for (int i = 0; i < matchseats::kSeats; ++i) {
        has[i] = i % 3 != 0;
        depth[i] = float((i * 37) % 11);
    }
    int order[matchseats::kSeats];
    for (auto _ : state) {
        // From the order of the frame before, which a walker has turned round.
        for (int i = 0; i < matchseats::kSeats; ++i)
            order[i] = matchseats::kSeats - 1 - i;
        matchseats::SortDrawOrder(order, has, depth);
        benchmark::DoNotOptimize(order[0]);
    }
}
BENCHMARK(BM_DrawOrderOfSixteen)->Unit(benchmark::kNanosecond);

} // namespace

} // namespace bench_matchroom_seats
