// Opening a saved replay of the second play style: a current-version file of six dressed
// players (pets, babies), 5,000 recorded events of the style's kinds and 2,000 recorded arrow
// sequences, read from its bytes and the events re-added to a recorder. Players feel it as the
// pause between choosing the replay and its stage (the aim is well under 15 ms).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "note/replay/ReplayRecorder.h"
#include "state/replay/vz/ReplayEventFeedVZ.h"
#include "state/replay/vz/ReplayFileVZ.h"

namespace bench_replay_vz_file {

namespace {

constexpr uint32_t kEvents = 5000;
constexpr size_t kLists = 18, kPerList = 100, kSingle = 200; // 2,000 sequences

std::vector<uint8_t> SixPlayersFiveThousandEvents()
{
    CReplayRecorder rec;
    int32_t values[CReplayRecorder::kRoomValues] = {};
    values[5] = 6; // player count
    auto* bytes = reinterpret_cast<uint8_t*>(values);
    bytes[42] = 3;  // Sync8
    bytes[144] = 1; // the second play style
    rec.SetRoomInfo(values);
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
    for (uint32_t i = 0; i < kEvents; ++i) {
        const int seat = int(i % 6);
        const uint32_t t = 1000 + i * 10;
        switch (i % 5) {
        case 0: rec.AddVZEvent(seat, t, 1, 2, 3, 4, 5, 6); break;
        case 1: rec.AddVZEvent2(seat, t, 1, 2, 3, 4); break;
        case 2: rec.AddEventKind29(seat, t, 1, 2, 3, 4, 5, 6, 7); break;
        case 3: rec.AddSeatEvent2(seat, 13, t, 9, 1); break;
        default: rec.AddEvent(seat, 2, t, 1, 2, 3, 4); break;
        }
    }
    const std::vector<std::vector<SReplayStepRecord>> lists(kLists, std::vector<SReplayStepRecord>(kPerList));
    const std::vector<SReplayStepRecord> single(kSingle);
    return rec.BuildFile(&lists, &single);
}

void BM_VZReplayFileReadAndReAdded(benchmark::State& s)
{
    const std::vector<uint8_t> file = SixPlayersFiveThousandEvents();
    for (auto _ : s) {
        SVZReplayFileData data;
        const int result = vzreplayfile::ReadBytes(file.data(), file.size(), 140101, data);
        CReplayRecorder recorder;
        vzreplayevents::Feed(recorder, data.tagNumber, data.events);
        benchmark::DoNotOptimize(recorder.GetEvents().data());
        if (result != vzreplayfile::READ_OK || recorder.GetEvents().size() != kEvents || !data.players[5] ||
            data.stepLists.size() != kLists || data.stepList.size() != kSingle)
            s.SkipWithError("the file did not read whole");
    }
}
BENCHMARK(BM_VZReplayFileReadAndReAdded)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_replay_vz_file
