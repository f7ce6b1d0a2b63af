// One frame of the note engine: a 4,000-note chart at 200 beats a minute, four lanes, with
// eight lane key events (four presses, four releases) judged at their stamps every frame.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "note/engine/NoteTrack.h"
#include "note/script/ScriptSlotMgr.h"
#include "note/script/ScriptState.h"
#include "note/chart/SongListMgr.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/TimeSource.h"
#include "support/files/ChartWriter.h"
#include "system/input/KeyMap.h"

namespace bench_note_frame {

namespace {
// Times one frame of the note engine: key events enter the key map, then the track updates against
// a fake clock that moves 16 a round. Setup builds the chart once, loads the two script functions
// and publishes the room through the note context. When the song is no longer running, a restart
// builds a new track from the same chart bytes, outside the measured time. The script rates a
// distance up to 3 as 4, up to 10 as 2 and beyond that as 1.
const char kRules[] = R"(
function IsAutoPlay() return false end
function ChoseJudgeResult(dist, flag) if dist <= 3 then return 4, flag elseif dist <= 10 then return 2, flag end return 1, flag end
)";

// Four lanes of 16 rows make 64 notes a measure, so 4,000 notes fill measures 0 to 61 and lanes 0
// and 1 of measure 62.
testsupport::CChartWriter BusyChart()
{
    testsupport::CChartWriter w;
    w.tempo = 200;
    w.noteCount[0] = 4000;
    int notes = 0;
    for (int m = 0; notes < 4000; ++m)
        for (int lane = 0; lane < 4 && notes < 4000; ++lane) {
            std::vector<uint32_t> events(16, 0);
            for (int r = 0; r < 16 && notes < 4000; ++r, ++notes)
                events[static_cast<size_t>(r)] = testsupport::NoteEvent(1 + lane);
            w.Add(0, m, static_cast<uint16_t>(2 + lane), events);
        }
    return w;
}

void BM_NoteFrame(benchmark::State& state)
{
    CScriptState::SetDebugOutput([](const char*) {});
    CScriptSlotMgr slots;
    CSongListMgr songs;
    songs.AppendScript(kRules, std::strlen(kRules));
    songs.SetScriptReady(true);
    CNoteContextValues room;
    INoteContext::Set(&room);
    plat::clock::FakeTimeSource clock(1000);
    std::unique_ptr<ILocalTime> local(CreateLocalTime(&clock));
    CKeyMap keys;
    static const uint32_t kCodes[4] = {0x1F, 0x20, 0x21, 0x39};
    for (uint32_t c : kCodes)
        keys.Bind(c, c);
    const auto chart = BusyChart().Build();
    std::unique_ptr<CNoteTrack> track;
    auto restart = [&] {
        track = std::make_unique<CNoteTrack>();
        track->SetKeyMap(&keys);
        track->CreateNote();
        CNewNote& n = *track->GetNote();
        n.SetLocalTime(local.get());
        // The loader gets a pointer to a copy of the key, so the const chart serves every restart
        // unchanged.
        SChartKeyBlock key = chart.key;
        n.LoadNoteFromMemory(chart.file.data(), chart.file.size(), &key);
        n.Effects().SetPhase(4);
        n.StartPlay(0);
    };
    restart();
    for (auto _ : state) {
        if (track->GetNote()->GetState() != CNewNote::PLAY_RUNNING) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        const uint32_t now = clock.NowMs();
        for (int i = 0; i < 4; ++i) {
            // Stamps run from now to now + 7, press and release in turn. The clock moves on by 16
            // only afterwards, so all eight events lie before the time at which the track updates.
            keys.OnInputEvent(SInputEvent{INPUT_KEY_DOWN, kCodes[i], 0, now + 2 * i});
            keys.OnInputEvent(SInputEvent{INPUT_KEY_UP, kCodes[i], 0, now + 2 * i + 1});
        }
        clock.Advance(16);
        local->Tick();
        track->Update(true);
    }
    // The track goes first, while the room it may consult is still published.
    track.reset();
    INoteContext::Set(nullptr);
    CScriptState::SetDebugOutput(nullptr);
}
BENCHMARK(BM_NoteFrame);
} // namespace

} // namespace bench_note_frame
