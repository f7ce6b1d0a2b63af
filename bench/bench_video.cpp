// Recording a replay to a video must be much faster than the replay plays: a minute of replay
// (1,200 frames of the test picture and two 30 s songs) through AddFrame and Save, reported as
// wall time over the minute it shows (at most 0.25), with the cost of one frame (at most 10 ms),
// of Save (at most 2 s) and the memory Save adds at its peak (at most 32 MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <time.h>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/video/VideoRecorder.h"
#include "support/TempFolder.h"
#include "support/files/AudioFixtures.h"
#include "support/files/VideoProbe.h"

namespace bench_video {

namespace {

constexpr int kFrames = 1200; // 60 s at 20 frames a second
constexpr int kRate = 44100;

double NowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

long PeakRssKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_RecordReplayMinute(benchmark::State& state)
{
    TempFolder dir("bench_video");
    const std::string songA = (dir.Path() / "a.ogg").string(), songB = (dir.Path() / "b.ogg").string();
    fixture::WriteFile(songA, fixture::OggImage(fixture::Sine16(kRate * 30, kRate, 2, 440.0, 9000.0), kRate, 2, 0.3f));
    fixture::WriteFile(songB, fixture::OggImage(fixture::Sine16(kRate * 30, kRate, 2, 660.0, 9000.0), kRate, 2, 0.3f));
    // A few different pictures, so the encoder works as on moving frames.
    std::vector<std::vector<uint8_t>> pictures;
    for (int i = 0; i < 20; ++i)
        pictures.push_back(fixture::TestPatternFrame(i * 3, 800, 600));
    double frameMs = 0, saveMs = 0, ratio = 0, saveMb = 0;
    int round = 0;
    for (auto _ : state) {
        const std::string temp = (dir.Path() / "temp.avi").string();
        const std::string video = (dir.Path() / ("video" + std::to_string(round++) + ".avi")).string();
        const double t0 = NowMs();
        auto rec = plat::video::CreateObj(nullptr);
        rec->SetLog([](const std::string&) {});
        rec->Open(temp);
        rec->SetFrameRate(20);
        for (int i = 0; i < kFrames; ++i) {
            const auto& p = pictures[size_t(i) % pictures.size()];
            rec->AddFrame(p.data(), p.size());
        }
        rec->Stop();
        const double t1 = NowMs();
        rec->SetVideoFormat(800, 600, 32);
        rec->SetLength(60000, 0);
        rec->AddSound(songA, 0, 30000, 0, 30000);
        rec->AddSound(songB, 30000, 60000, 0, 30000);
        const long rssBefore = PeakRssKb();
        rec->Save(video);
        const double t2 = NowMs();
        saveMb = double(PeakRssKb() - rssBefore) / 1024.0;
        frameMs = (t1 - t0) / kFrames;
        saveMs = t2 - t1;
        ratio = (t2 - t0) / 60000.0;
        std::filesystem::remove(video);
        std::filesystem::remove(temp);
    }
    state.counters["wall_over_replay"] = ratio;
    state.counters["add_frame_ms"] = frameMs;
    state.counters["save_ms"] = saveMs;
    state.counters["save_peak_growth_MB"] = saveMb;
}
BENCHMARK(BM_RecordReplayMinute)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

} // namespace bench_video
