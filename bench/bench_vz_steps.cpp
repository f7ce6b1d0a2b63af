// The second play style's step data as the VZ state's loading thread builds it: the step table
// of a 2,000-row Step_Info.dom, the song's step list and a sequencer's linked index (target: at
// most 5 ms together); and a prime walk over the largest size, 24,509 (target: at most 1 ms).
#include <benchmark/benchmark.h>

#include <vector>

#include "data/room/RoomSession.h"
#include "state/vz/mode/PrimeWalk.h"
#include "state/vz/mode/VZStepIndex.h"
#include "state/vz/mode/VZStepTable.h"
#include "support/vz/VZStepFixture.h"

namespace bench_vz_steps {

namespace {

// 2,000 rows: lengths 1..11, both layouts, about 90 of each.
std::vector<testsupport::StepRow> TwoThousandRows()
{
    std::vector<testsupport::StepRow> rows;
    for (int i = 0; rows.size() < 2000; ++i) {
        const int keys = 1 + i % 11;
        for (auto& r : testsupport::StepRows(keys, 1, i % 2 ? 8 : 4, i))
            rows.push_back(r);
    }
    return rows;
}

void BM_VZStepTableListAndLinkedIndexOf2000Rows(benchmark::State& state)
{
    testsupport::InstallStepTable(TwoThousandRows());
    CRoomSession room;
    room.vzMode = 0; // the normal mode takes the most steps
    room.vzValue = 12345;
    for (auto _ : state) {
        CVZStepTable table;
        CVZStepIndex index(12345);
        index.LinkLayout(4) && index.LinkLayout(8);
        benchmark::DoNotOptimize(index.CountAt(-1, 6));
    }
    testsupport::RemoveStepTables();
}
BENCHMARK(BM_VZStepTableListAndLinkedIndexOf2000Rows)->Unit(benchmark::kMillisecond);

void BM_VZPrimeWalkOf24509(benchmark::State& state)
{
    for (auto _ : state) {
        CPrimeWalk walk(kPrimeWalkMax, 4, 32, 128);
        int sum = 0;
        for (int v; (v = walk.Next(false)) != -1;)
            sum += v;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_VZPrimeWalkOf24509)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_vz_steps
