// Opening a saved replay: a current-version file of six dressed players (pets, babies) and
// 20,000 recorded events of every common kind read from its bytes and re-added to a recorder.
// Players feel it as the pause between choosing a replay on the house TV and the stage.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "note/replay/ReplayRecorder.h"
#include "state/replay/ReplayEventFeed.h"
#include "state/replay/ReplayFileReader.h"

namespace bench_replay_file {

namespace {

std::vector<uint8_t> SixPlayersTwentyThousandEvents()
{
    CReplayRecorder rec;
    int32_t values[CReplayRecorder::kRoomValues] = {};
    values[5] = 6; // player count
    rec.SetRoomInfo(values);
    rec.SetSlotValue(0, 77);
    for (int seat = 0; seat < 6; ++seat) {
        SReplayPlayer p;
        std::strcpy(p.name, "dancer");
        for (uint32_t& item : p.items)
            item = 10000 + uint32_t(seat);
        p.petIndex = seat % 2 ? 5 : -1;
        p.babyIndex = seat % 3 ? -1 : 2;
        rec.AddPlayer(p, seat, nullptr);
    }
    rec.StartRecording();
    static constexpr int kKinds[] = {6, 5, 8, 2, 13, 22, 24, 12};
    for (uint32_t i = 0; i < 20000; ++i) {
        const int seat = int(i % 6);
        const uint32_t t = 1000 + i * 10;
        switch (kKinds[i % 8]) {
        case 5: rec.AddSeatEvent2(seat, 5, t, 3, 0); break;
        case 8: rec.AddSeatEvent(seat, 8, t, 1, 10, 20, 30); break;
        case 13: rec.AddSeatEvent2(seat, 13, t, 9, 1); break;
        case 22: rec.AddGameEvent(seat, t, 1, 2, 3000, 0, 0, 0); break;
        case 24: rec.AddGameEvent2(seat, t, 3, 40, 50); break;
        default: rec.AddEvent(seat, kKinds[i % 8], t, 1, 2, 3, 4); break;
        }
    }
    return rec.BuildFile(nullptr, nullptr);
}

void BM_ReplayFileReadAndReAdded(benchmark::State& s)
{
    const std::vector<uint8_t> file = SixPlayersTwentyThousandEvents();
    for (auto _ : s) {
        SReplayFileData data;
        replayfile::ReadBytes(file.data(), file.size(), 140101, data);
        CReplayRecorder recorder;
        replayevents::Feed(recorder, data.events);
        benchmark::DoNotOptimize(recorder.GetEvents().data());
        if (recorder.GetEvents().size() != 20000 || !data.players[5])
            s.SkipWithError("the file did not read whole");
    }
    s.counters["bytes"] = double(file.size());
}
BENCHMARK(BM_ReplayFileReadAndReAdded)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_replay_file
