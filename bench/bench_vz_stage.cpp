// The second play style's stage (null back end): one frame's leaders, overlays and queued moves of
// six dancers with changing scores and the rank board (target: at most 30 us), and the motion
// tables' step name maps for 300 step rows with the companion lists (target: at most 100 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "avatar/DancerVZ.h"
#include "state/vz/play/StateGamePlayVZ.h"
#include "state/vz/stage/VZMoveNames.h"
#include "VZBenchRoom.h"

namespace bench_vz_stage {

namespace {

using vzbench::SSongRoom;

class CStageBench : public CStateGamePlay_VZ {
public:
    void Frame(uint32_t frame)
    {
        for (int i = 0; i < kSeats; ++i)
            if (m_pDancers[i])
                m_pDancers[i]->m_nScore += int32_t((frame * 7 + uint32_t(i) * 13) % 50);
        if (m_vPendingMoves.size() < 12) {
            SPendingMove m;
            m.seat = uint8_t(frame % kSeats);
            m.moveId = int16_t(frame % 40);
            m.bar = int16_t(frame / 8);
            m.barOffset = 0.25f;
            QueueMove(m);
        }
        UpdateLeaderPositions();
        PlayQueuedMoves();
        UpdateRanking();
    }
    void Tables() { LoadMotionTables(); }
};

void BM_VZStageFrame(benchmark::State& state)
{
    SSongRoom room;
    CStageBench* st = room.ToPlaying<CStageBench>();
    uint32_t frame = 0;
    for (auto _ : state) {
        room.fx.clock->now += 16;
        st->Frame(frame++);
    }
}
BENCHMARK(BM_VZStageFrame)->Unit(benchmark::kMicrosecond);

void BM_VZStageStepMaps300(benchmark::State& state)
{
    std::vector<std::string> pool[4];
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 102; ++i)
            pool[k].push_back("00" + std::to_string(k + 1) + "_2_Game_" + std::to_string(i) + ".mot");
    const std::vector<std::string>* pools[4] = {&pool[0], &pool[1], &pool[2], &pool[3]};
    SSongRoom room;
    CStageBench* st = room.ToPlaying<CStageBench>();
    for (auto _ : state) {
        st->Tables(); // the companion lists (and the song's own rows)
        vzstage::SStepMaps maps;
        int counter = 0;
        for (int32_t id = 0; id < 300; ++id)
            maps.Add(id, vzstage::StepMotionNames(id, "w_step", 5 + id % 3, pools, counter));
        benchmark::DoNotOptimize(maps.step.size());
    }
}
BENCHMARK(BM_VZStageStepMaps300)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_vz_stage
