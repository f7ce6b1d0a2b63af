// One frame of a replay of the second play style in the Crazy8 mode: six recorded dancers with
// their seats' windows, the screen of the mode and the crazy gauge blinking through its levels,
// on the null back end. Players feel it as the replay's frame rate (the aim is under 1 ms).
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "VZBenchRoom.h"
#include "state/replay/vz/StateReplayVZ.h"
#include "support/files/ReplayWriter.h"
#include "system/options/GameOption.h"
#include "ui/QelUIMgr.h"

namespace bench_replay_vz_frame {

namespace {

constexpr uint8_t kCrazy8 = 6;

// A Crazy8 song of six players, the first of them the recording one.
bool WriteReplay(const std::string& folder)
{
    testsupport::CReplayWriter w;
    w.Seated(6);
    for (int seat = 0; seat < 6; ++seat) {
        SReplayPlayer p;
        std::strcpy(p.name, "dancer");
        w.FilePlayer(seat, p);
    }
    w.block[28] = 0;
    w.block[42] = kCrazy8;
    w.block[144] = 1;
    w.stepList.resize(3);
    const std::vector<uint8_t> bytes = w.VZFileBytes(12, 0);
    std::filesystem::create_directories(folder + "/record");
    std::ofstream out(folder + "/record/crazy8.rec", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

void BM_VZReplayCrazy8Frame(benchmark::State& s)
{
    vzbench::SSongRoom room;
    if (!WriteReplay(room.fx.cwd.Path())) {
        s.SkipWithError("no replay file");
        return;
    }
    room.fx.options->SetReplayFileName("crazy8.rec");
    auto st = std::make_unique<CStateReplay_VZ>();
    st->SetBaseFolder(room.fx.cwd.Path() + "/");
    st->LoadingThread();
    st->m_nSkillGauge = 15000;
    st->m_nSkillLevel = 2;
    uint32_t& now = room.fx.clock->now;
    now += 16;
    st->Update();
    int dancers = 0;
    for (int seat = 0; seat < 6; ++seat)
        dancers += st->GetDancer(seat) ? 1 : 0;
    if (dancers != 6 || !st->Screen().gaugeLine) {
        s.SkipWithError("the replay did not start with six dancers and the gauge");
        st->Leave();
        return;
    }
    for (auto _ : s) {
        now += 16;
        // A blink begins whenever the last has ended: the gauge's rules run every frame.
        if (!st->m_gaugeBlinkTime)
            st->m_gaugeBlinkTime = now;
        st->Update();
        room.fx.ui->Update();
    }
    st->Leave();
}
BENCHMARK(BM_VZReplayCrazy8Frame)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_replay_vz_frame
