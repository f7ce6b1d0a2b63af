// A dense panel on the null back end: 200 visible notes over four lanes, 10 long notes, drawn
// each frame through the real 2D batch.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "note/NewNote.h"
#include "note/NoteContext.h"
#include "support/ChartWriter.h"
#include "support/FakeLocalTime.h"
#include "support/Ui2DHarness.h"

using testsupport::CChartWriter;
using testsupport::NoteEvent;

static void BM_DenseLanePanel(benchmark::State& state)
{
    testsupport::CUi2DHarness ui;
    if (!ui.Start(plat::gfx::BackendKind::Null)) {
        state.SkipWithError("no render system");
        return;
    }
    CNoteContextValues room;
    room.keyStyle = 2;
    room.noteView = 0;
    INoteContext::Set(&room);
    testsupport::CFakeLocalTime clock;
    std::vector<uint32_t> pics;
    for (int i = 0; i < 64; ++i)
        pics.push_back(ui.MakeTexture(("bp" + std::to_string(i)).c_str(), 40, 20, 0xFFFFFFFF));
    auto note = std::make_unique<CNewNote>();
    note->SetLocalTime(&clock);
    note->SetImageLoaders(
        [&](const char* file, std::vector<uint32_t>& handles) {
            if (std::string(file) == "n0.an")
                handles = pics;
            return true;
        },
        [](const char*, std::string& text) {
            text = "k.an\nf.an\nn0.an\n"; // idle keys, key flashes, notes
            return true;
        });
    note->LoadNoteImages("set.dgn");
    // 48 rows a measure on lanes 0..2 (the panel shows about 1.3 measures: 200 notes), and
    // long notes on lane 3.
    CChartWriter w;
    for (int m = 0; m < 4; ++m) {
        for (int c = 2; c <= 4; ++c)
            w.Add(0, m, static_cast<uint16_t>(c), std::vector<uint32_t>(48, NoteEvent(1)));
        std::vector<uint32_t> longs(8, 0);
        for (int k = 0; k < 8; k += 2) {
            longs[static_cast<size_t>(k)] = NoteEvent(6, 2);
            longs[static_cast<size_t>(k + 1)] = NoteEvent(7, 3);
        }
        w.Add(0, m, 5, longs);
    }
    CChartWriter::SContainer c = w.Build();
    note->LoadNoteFromMemory(c.file.data(), c.file.size(), &c.key);
    note->StartPlay(192 + 192);
    for (auto _ : state) {
        ui.batch->Clear();
        note->DrawLaneNotes(0);
        ui.batch->Flush();
        benchmark::ClobberMemory();
    }
    note.reset();
    INoteContext::Set(nullptr);
}
BENCHMARK(BM_DenseLanePanel)->Unit(benchmark::kMicrosecond);
