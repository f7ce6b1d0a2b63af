// Lists and counters on the null back end: chat lines with expression codes added to a text
// list (target: 1,000 lines in 20 ms or less; 250 to 2,000 lines, growing in step with the count), one frame of a 1,000-row text list or a
// 2,000-row report list (0.1 ms or less), GetItemText over 2,000 rows (1 ms or less), and
// 10,000 RollTo calls on a number label, whose effect count must stay flat.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "2DControl/labels/CtlNumLabel.h"
#include "2DControl/lists/CtlReportList.h"
#include "2DControl/lists/CtlTextList.h"
#include "platform/gfx/NullBackend.h"
#include "support/render/Ui2DHarness.h"
#include "system/render/FontMgr.h"
#include "system/render/RenderSysD3D.h"

namespace bench_lists {

namespace {

namespace gfx = plat::gfx;
using namespace Ctl2D;

// On false the run is already marked as skipped, and the caller must return before its timed loop.
bool Start(testsupport::CUi2DHarness& h, benchmark::State& state) {
    if (!h.Start(gfx::BackendKind::Null)) {
        state.SkipWithError("no device");
        return false;
    }
    if (gfx::NullBackend* recorder = h.Recorder())
        recorder->SetRecording(false);
    return true;
}

// The column fills the 300 wide row area, inside a control 320 wide. Expressions are switched on
// before any line is added.
std::unique_ptr<CCtlTextList> MakeTextList() {
    auto list = std::make_unique<CCtlTextList>();
    list->SetColumnCount(1);
    list->SetColumnWidth(0, 300);
    list->SetRowArea({0, 0, 300, 400});
    list->SetVisibleHeight(400);
    const SRectI r{0, 0, 320, 400};
    list->Create(nullptr, &r, nullptr, nullptr);
    list->EnableExpressions(true);
    return list;
}

std::string ChatLine(int i) {
    return "[Player" + std::to_string(i % 50) + "] 大家好 /GO hello everyone, 今天一起跳舞吧 /心 again " + std::to_string(i);
}

// The argument is the number of lines: each should cost the same however many the list holds.
void BM_ChatLinesWithCodes(benchmark::State& state) {
    const int count = int(state.range(0));
    testsupport::CUi2DHarness h;
    if (!Start(h, state))
        return;
    for (auto _ : state) {
        // A new list in every pass, so each starts empty; making and freeing it are part of the
        // measured time.
        auto list = MakeTextList();
        for (int i = 0; i < count; ++i)
            list->AddString(ChatLine(i).c_str(), nullptr, false);
        benchmark::DoNotOptimize(list->GetRowCount());
    }
    // Counting lines as items gives a rate per line that can be compared across the four sizes.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ChatLinesWithCodes)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// Fills the list once, then draws frames of the unchanged list, so filling is never timed. The
// list and the harness must outlive the call.
template <class Fill>
void RunFrame(benchmark::State& state, CCtlBase* list, testsupport::CUi2DHarness& h, Fill fill) {
    fill();
    auto frame = [&] {
        h.rs->BeginScene();
        h.Begin2D();
        list->Update();
        list->Draw(nullptr);
        // Flushed before EndScene, so that whatever the batch still holds is submitted within this
        // frame and its cost counted.
        h.batch->Flush();
        h.rs->EndScene();
    };
    // One untimed frame first, to keep work that only the first draw needs out of the figures.
    frame();
    for (auto _ : state)
        frame();
}

void BM_TextListFrame1000Rows(benchmark::State& state) {
    testsupport::CUi2DHarness h;
    if (!Start(h, state))
        return;
    auto list = MakeTextList();
    RunFrame(state, list.get(), h, [&] {
        // The loop watches the row count and not i, since a line too wide for the column may take
        // more than one row.
        for (int i = 0; list->GetRowCount() < 1000; ++i)
            list->AddString(ChatLine(i).c_str(), nullptr, false);
        list->EnsureRowVisible(list->TotalHeight());
    });
}
BENCHMARK(BM_TextListFrame1000Rows)->Unit(benchmark::kMicrosecond);

// Three columns of 120 take 360 of the 380 wide row area. The texts go to the row number AppendRow
// returns; column 1 holds i * 7, so "0" up to "13993" for 2000 rows.
std::unique_ptr<CCtlReportList> MakeReportList(int rows) {
    auto list = std::make_unique<CCtlReportList>();
    list->SetRowArea({0, 0, 380, 400});
    list->SetRowHeight(20);
    list->SetColumnCount(3);
    for (int c = 0; c < 3; ++c)
        list->SetColumnWidth(c, 120);
    const SRectI r{0, 0, 400, 400};
    list->Create(nullptr, &r, nullptr, nullptr);
    for (int i = 0; i < rows; ++i) {
        const int row = list->AppendRow(("Player" + std::to_string(i)).c_str(), i < 2);
        list->SetItemText(row, 1, std::to_string(i * 7).c_str());
        list->SetItemText(row, 2, "舞者");
    }
    return list;
}

void BM_ReportListFrame2000Rows(benchmark::State& state) {
    testsupport::CUi2DHarness h;
    if (!Start(h, state))
        return;
    auto list = MakeReportList(2000);
    RunFrame(state, list.get(), h, [&] {
        // Row 1000 is the middle of the list, with many rows above and below the view; 400 / 20 =
        // 20 rows fit in it.
        list->EnsureRowVisible(1000);
        list->SelectItem(1005);
    });
}
BENCHMARK(BM_ReportListFrame2000Rows)->Unit(benchmark::kMicrosecond);

void BM_GetItemText2000Rows(benchmark::State& state) {
    testsupport::CUi2DHarness h;
    if (!Start(h, state))
        return;
    auto list = MakeReportList(2000);
    // Kept outside the loops so that its storage can be reused from one read to the next.
    std::string text;
    for (auto _ : state) {
        // The sum gives the texts that were read a use, so the compiler cannot drop the reads as
        // unused.
        size_t total = 0;
        for (int i = 0; i < 2000; ++i) {
            list->GetItemText(i, 1, text);
            total += text.size();
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_GetItemText2000Rows)->Unit(benchmark::kMicrosecond);

void BM_RollTo10000(benchmark::State& state) {
    testsupport::CUi2DHarness h;
    if (!Start(h, state))
        return;
    // Declared after the harness and therefore destroyed before it.
    CCtlNumLabel label;
    std::vector<STexRect> strip(11, STexRect{1, 0, 0, 8, 10, 1});
    label.SetDigitFrames(strip);
    const SRectI r{0, 0, 48, 10};
    label.Create(&r, 0, nullptr, 6, nullptr);
    label.SetDigitFrames(strip);
    label.SetRollEnabled(true);
    size_t effects = 0;
    for (auto _ : state) {
        // Even i rolls to 654321 and odd i to 123456, which differ in all six digits. A pass ends
        // on odd 9999 and the next starts on 0, so no call repeats the value before it.
        for (int i = 0; i < 10000; ++i)
            label.RollTo(i % 2 ? 123456 : 654321);
        // Reset in each pass, so the counter shows what the label's direct children hold after the
        // last one. Effects left behind by each roll would make it climb with the number of calls.
        effects = 0;
        for (CCtlBase* c = label.m_firstChild; c; c = c->m_nextSibling)
            effects += c->GetEffectCount();
    }
    state.counters["effects"] = static_cast<double>(effects);
}
BENCHMARK(BM_RollTo10000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace bench_lists
