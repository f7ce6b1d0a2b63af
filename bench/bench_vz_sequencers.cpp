// The key sequencers of the second play style: a list kind's Generate over a song of 2,000
// steps (target: at most 1 ms), and one frame of twelve key presses checked against four
// offered finishing moves and matched, with the rules script's calls (target: at most 20 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "state/vz/mode/VZSequencerKinds.h"
#include "state/vz/mode/VZSequencerNormal.h"
#include "support/vz/VZSequencerFixture.h"

namespace bench_vz_sequencers {

namespace {

void BM_VZListGenerateOver2000Steps(benchmark::State& state)
{
    testsupport::VZStepList list;
    for (int len = 1; len <= 11; ++len) {
        list.AddRow(len * 1000, len, 91);
        list.AddRow(len * 1000 + 500, len, 91, 8);
    }
    for (auto _ : state) {
        state.PauseTiming(); // the step index is the sequencer's construction, measured apart
        auto s = std::make_unique<CVZSequencerCrazy8>(4242); // both layouts and the special moves
        state.ResumeTiming();
        benchmark::DoNotOptimize(s->Generate(4242));
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VZListGenerateOver2000Steps)->Unit(benchmark::kMicrosecond);

void BM_VZTwelveKeysAgainstFourCandidates(benchmark::State& state)
{
    testsupport::CVZSequencerEnv env;
    testsupport::VZStepList list;
    list.AddRow(1, 1, 3);
    CVZSequencerNormal s(7);
    s.SetJudgeScript(env.judge.get());
    s.finishStage = -1;
    s.Advance(CVZSequencer::kAdvanceFinish, 4); // four nine-key moves
    const std::string keys = s.GetCandidates()[3].ToDigits() + "246";
    const std::vector<SInputEvent> frame = testsupport::VZDigitKeys(keys);
    for (auto _ : state) {
        s.SetMaxKeys(9); // the frame brings twelve presses; the sequence takes nine
        s.ResetInput();
        benchmark::DoNotOptimize(s.OnKeys(frame));
        benchmark::DoNotOptimize(s.MatchInput());
    }
}
BENCHMARK(BM_VZTwelveKeysAgainstFourCandidates)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_vz_sequencers
