// The second play style's play mode: one frame (`Update`) carrying ten key events (nine arrows
// and the hit key), each played at its stamp with the rules script's calls, plus the display
// feed on the recording back end (target: at most 30 us), for each class by mode byte.
#include <benchmark/benchmark.h>

#include <memory>

#include "state/vz/mode/VZModeNormal.h"
#include "support/vz/VZModeEnv.h"

namespace bench_vz_mode {

namespace {

void BM_VZModeUpdateWithTenKeys(benchmark::State& state)
{
    testsupport::CVZModeEnv env;
    env.song.SetPlayBars(2, 1000000); // a song that does not end while the benchmark runs
    env.room.vzTeamBytesA[0] = env.room.vzTeamBytesA[1] = env.room.vzTeamBytesA[2] = 0;
    const auto modeByte = static_cast<uint8_t>(state.range(0));
    std::unique_ptr<CVZMode> owned(CreateVZMode(modeByte));
    CVZMode& mode = *owned;
    mode.SetTimeSource(&env.stamps);
    mode.Init(modeByte, 4242);
    mode.LoadSong(testsupport::CVZModeEnv::kSongId);
    static const uint32_t kArrows[] = {0x48, 0x4B, 0x4D, 0x50, 0xC8, 0xCB, 0xCD, 0xD0, 0x48};
    for (auto _ : state) {
        env.stamps.now += 16;
        env.clock->now += 16;
        for (int k = 0; k < 9; ++k)
            env.Press(kArrows[k], env.stamps.now - 15 + uint32_t(k));
        env.Press(0x39, env.stamps.now - 2);
        mode.Update();
        env.net->m_sent.clear();
    }
}
BENCHMARK(BM_VZModeUpdateWithTenKeys)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(5)->Arg(7)->Arg(8)->Arg(9)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_vz_mode
