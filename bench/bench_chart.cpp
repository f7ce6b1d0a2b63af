// Chart load of a 4,000-note chart (target: 2 ms or less) and one judge-script call (target:
// 2 us or less).
#include <benchmark/benchmark.h>

#include <cstring>

#include "note/script/JudgeScript.h"
#include "note/engine/NewNote.h"
#include "note/script/ScriptSlotMgr.h"
#include "note/chart/SongListMgr.h"
#include "support/files/ChartWriter.h"

namespace bench_chart {

namespace {
// Each full measure holds 16 notes on each of channels 2 to 5, which is 64. Measures 0 to 61 give
// 3968, and measure 62 fills only channels 2 and 3 to land on exactly 4000.
testsupport::CChartWriter FourThousandNotes()
{
    testsupport::CChartWriter w;
    w.noteCount[0] = 4000;
    int notes = 0;
    for (int m = 0; notes < 4000; ++m) {
        for (uint16_t ch = 2; ch <= 5 && notes < 4000; ++ch) {
            w.Add(0, m, ch, std::vector<uint32_t>(16, testsupport::NoteEvent(static_cast<uint32_t>(ch))));
            notes += 16;
        }
        // These two events per measure on channel 12 are left out of the running count, so they
        // come on top of the 4000.
        w.Add(0, m, 12, {testsupport::NoteEvent(5), 0, testsupport::NoteEvent(6), 0});
    }
    return w;
}
} // namespace

static void BM_ChartLoad4000Notes(benchmark::State& state)
{
    testsupport::CChartWriter::SContainer c = FourThousandNotes().Build(0, 0x1234);
    SNoteLoadInput in;
    in.markCounts[0] = 3;
    for (auto _ : state) {
        // The key is passed through a non-const pointer, so every load gets its own copy and
        // starts from the same key.
        SChartKeyBlock key = c.key;
        CNewNote note;
        note.SetLoadInput(in);
        benchmark::DoNotOptimize(note.LoadNoteFromMemory(c.file.data(), c.file.size(), &key));
    }
}
BENCHMARK(BM_ChartLoad4000Notes)->Unit(benchmark::kMillisecond);

static void BM_JudgeScriptCall(benchmark::State& state)
{
    CScriptSlotMgr slots;
    CSongListMgr songs;
    // The limits are exclusive: a distance of 7 returns 4, 8 to 15 return 3 with the flag passed
    // in, and 16 or more returns 0.
    const char rules[] = "function IsAutoPlay() return false end\n"
                         "function ChoseJudgeResult(d, f, lane, marked, judged, show, mode)\n"
                         "  local a = math.abs(d) if a < 8 then return 4, true elseif a < 16 then return 3, f end\n"
                         "  return 0, false end\n";
    // The judge is not handed the song list, so the script has to be appended and marked ready
    // before the first call.
    songs.AppendScript(rules, std::strlen(rules));
    songs.SetScriptReady(true);
    CJudgeScript judge;
    bool flag = false;
    double distance = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(judge.ChoseJudgeResult(distance, flag, 1, false, false, false, 1));
        // Runs through 0 to 21 and starts again, so all three branches of the script are timed: 8,
        // 8 and 6 calls per round.
        distance = distance > 20 ? 0 : distance + 1;
    }
}
BENCHMARK(BM_JudgeScriptCall)->Unit(benchmark::kMicrosecond);

} // namespace bench_chart
