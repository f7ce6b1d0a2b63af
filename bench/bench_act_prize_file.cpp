// The activity catalogue at start-up and after a download: loading a catalogue of 500 activities
// (about 2 MB: four tiers of 110 pairs each) from its file into the table and the activities
// dialog's view. Budget: 20 ms in the release build.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/ActivityPrizeTable.h"
#include "support/TempFolder.h"
#include "support/files/ActPrizeWriter.h"

namespace bench_act_prize_file {

namespace {
constexpr int kActivities = 500;
constexpr int kTiers = 4;
constexpr int kPairs = 110;

// Builds the file's bytes from the loop indexes alone, so each run loads the same catalogue: 500 x
// 4 x 110 = 220,000 pairs.
std::vector<uint8_t> Catalogue()
{
    std::vector<ActivityPrizeEntry> entries(kActivities);
    for (int e = 0; e < kActivities; ++e) {
        ActivityPrizeEntry& entry = entries[size_t(e)];
        entry.title = "活动 " + std::to_string(e);
        entry.startDate = "20261201";
        entry.endDate = "20261231";
        // Every third entry, from 0 to 498, gets kind 21, which makes 167 of them against 333 of
        // kind 1.
        entry.kind = e % 3 == 0 ? 21 : 1;
        entry.description = std::string(400, 'd');
        entry.tiers.resize(kTiers);
        for (int t = 0; t < kTiers; ++t) {
            ActivityPrizeTier& tier = entry.tiers[size_t(t)];
            tier.points = 10 * (t + 1);
            tier.maleItem = 10000 + e;
            tier.femaleItem = 20000 + e;
            for (int p = 0; p < kPairs; ++p) {
                // Both lists grow together, so equal positions form a pair: activity 7 at p = 3
                // adds 3 and 10.
                tier.listA.push_back(p);
                tier.listB.push_back(e + p);
            }
        }
    }
    return testsupport::ActPrizeFileBytes("2026121701", entries);
}
} // namespace

void BM_LoadFiveHundredActivities(benchmark::State& state)
{
    TempFolder folder("bench_act_prize_file");
    const std::string path = (folder.Path() / "ActAddPrizeFile.dat").string();
    const std::vector<uint8_t> bytes = Catalogue();
    {
        // The block closes the stream, so the bytes are flushed to the file before the first load
        // reads it.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    // One table takes all the loads, so the check after the loop would also catch entries piling
    // up from one load to the next.
    CActivityPrizeTable table;
    for (auto _ : state) {
        table.LoadActAddPrizeFile(path);
        benchmark::DoNotOptimize(table.GetActivities().size());
    }
    // Checked outside the timed loop; a short load would otherwise pass for a fast one.
    if (table.GetEntries().size() != size_t(kActivities))
        state.SkipWithError("the catalogue did not load whole");
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_LoadFiveHundredActivities)->Unit(benchmark::kMillisecond);

} // namespace bench_act_prize_file
