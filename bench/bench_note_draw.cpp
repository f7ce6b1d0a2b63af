// A dense panel on the null back end: 200 visible notes over four lanes, 10 long notes and 30
// live effect slots, drawn each frame through the real 2D batch; and the tilted view's effect
// layer, which switches the camera for each of its 168 slot numbers; and the whole panel of
// each room kind the frame's dispatcher tells apart.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "note/draw/JudgeEffects.h"
#include "note/engine/NewNote.h"
#include "note/engine/NoteContext.h"
#include "platform/gfx/NullBackend.h"
#include "support/files/ChartWriter.h"
#include "support/FakeLocalTime.h"
#include "support/render/Ui2DHarness.h"

namespace bench_note_draw {

using testsupport::CChartWriter;
using testsupport::NoteEvent;

namespace {

struct SDensePanel {
    explicit SDensePanel(int view, uint8_t keyStyle = 2, uint8_t gameMode = 0, int plimoValue = 0)
    {
        ok = ui.Start(plat::gfx::BackendKind::Null);
        if (!ok)
            return;
        if (plat::gfx::NullBackend* r = ui.Recorder())
            r->SetRecording(false);
        room.keyStyle = keyStyle;
        room.gameMode = gameMode;
        room.plimoValue = plimoValue;
        room.noteView = view;
        INoteContext::Set(&room);
        for (int i = 0; i < 64; ++i)
            pics.push_back(ui.MakeTexture(("bp" + std::to_string(i)).c_str(), 40, 20, 0xFFFFFFFF));
        note = std::make_unique<CNewNote>();
        note->SetLocalTime(&clock);
        note->SetImageLoaders(
            [&](const char* file, std::vector<uint32_t>& handles) {
                handles = std::string(file) == "n0.an" ? pics : std::vector<uint32_t>(pics.begin(), pics.begin() + 35);
                return true;
            },
            [](const char*, std::string& text) {
                text = "k.an\nf.an\nn0.an\n"; // idle keys, key flashes, notes
                return true;
            });
        note->LoadNoteImages("set.dgn");
        note->LoadSinglePictures([&](const char* name) { return ui.MakeTexture(name, 320, 600, 0x80FFFFFF); });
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
        // 30 live effect slots: 26 sparks, a judgement word, the combo and two icons.
        CJudgeEffects& fx = note->Effects();
        for (int l = 0; l < CJudgeEffects::kLists; ++l)
            fx.List(l) = std::vector<uint32_t>(pics.begin(), pics.begin() + 24);
        for (int i = 0; i < 26; ++i)
            fx.StartHitEffect(20.0f * i, 480, 100000, 2, i % 4);
        fx.ShowJudgement(6, 100000);
        fx.ShowCombo(100000, 1234);
        fx.StartIcon(0, 100000);
        fx.StartIcon(1, 100000);
        note->SetState(CNewNote::PLAY_RUNNING);
        if (gameMode == 8) { // full rows and a full opponent
            note->BubblePictures() = std::vector<uint32_t>(203, pics[0]);
            note->SetBubbleBackground(pics[1]);
            note->InitBubbleRows();
            note->AddBubbles(32);
        }
    }
    ~SDensePanel()
    {
        note.reset();
        INoteContext::Set(nullptr);
    }
    testsupport::CUi2DHarness ui;
    bool ok = false;
    CNoteContextValues room;
    testsupport::CFakeLocalTime clock;
    std::vector<uint32_t> pics;
    std::unique_ptr<CNewNote> note;
};

} // namespace

static void BM_DenseLanePanel(benchmark::State& state)
{
    SDensePanel panel(0);
    if (!panel.ok) {
        state.SkipWithError("no render system");
        return;
    }
    for (auto _ : state) {
        panel.ui.batch->Clear();
        panel.note->Render(true);
        panel.ui.batch->Flush();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DenseLanePanel)->Unit(benchmark::kMicrosecond);

static void BM_TiltedEffectLayer(benchmark::State& state)
{
    SDensePanel panel(1);
    if (!panel.ok) {
        state.SkipWithError("no render system");
        return;
    }
    for (auto _ : state) {
        panel.note->Effects().Render(0, 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TiltedEffectLayer)->Unit(benchmark::kMicrosecond);

// Room kinds: 0 plain, 1 tilted, 2 move-up, 3 gem battle, 4 plimo, 5 tilted item battle.
static void BM_PanelByRoom(benchmark::State& state)
{
    static const struct {
        int view;
        uint8_t keyStyle, gameMode;
        int plimo;
    } kRooms[6] = {{2, 2, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}, {2, 2, 8, 0}, {2, 2, 0, 2}, {1, 2, 5, 0}};
    const auto& r = kRooms[state.range(0)];
    SDensePanel panel(r.view, r.keyStyle, r.gameMode, r.plimo);
    if (!panel.ok) {
        state.SkipWithError("no render system");
        return;
    }
    for (auto _ : state) {
        panel.ui.batch->Clear();
        panel.note->Render(true);
        panel.ui.batch->Flush();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PanelByRoom)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

} // namespace bench_note_draw
