// Buttons and the worm field on the null back end: 100 masked buttons hit-tested for one mouse
// move (target: 20 us or less), and one update and draw of a worm field of 6 x 200 notes
// (target: 0.1 ms or less).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/buttons/CtlButton.h"
#include "2DControl/worm/CtlBeatupNote.h"
#include "platform/clock/LocalTime.h"
#include "platform/gfx/NullBackend.h"
#include "support/files/HitMaskWriter.h"
#include "support/render/Ui2DHarness.h"
#include "system/InstanceMgr.h"
#include "system/files/Package.h"
#include "system/input/InputEvent.h"
#include "ui/PicFolder.h"

namespace bench_buttons {

namespace {

namespace gfx = plat::gfx;
using namespace Ctl2D;

// On failure the state is already marked as skipped, so a caller only has to return before it
// reaches its timing loop.
bool Start(testsupport::CUi2DHarness& h, benchmark::State& state) {
    if (!h.Start(gfx::BackendKind::Null)) {
        state.SkipWithError("no device");
        return false;
    }
    // With recording off, the timing is not loaded with a log of calls that grows from frame to
    // frame. The recorder can be null, hence the test.
    if (gfx::NullBackend* recorder = h.Recorder())
        recorder->SetRecording(false);
    return true;
}

void BM_MaskedButtonsOneMove(benchmark::State& state) {
    testsupport::CUi2DHarness h;
    if (!Start(h, state))
        return;
    // The process id keeps two runs at the same time apart, which matters because the whole folder
    // is deleted at the end.
    const std::string folder = std::filesystem::temp_directory_path() / ("bench_buttons_" + std::to_string(::getpid()));
    // The mask is a disc of radius 16 about (20, 16) in a 40 x 32 image. The edge is excluded:
    // (20, 1) gives 225 and is inside, (20, 0) gives exactly 256 and is outside, as are the
    // corners.
    testsupport::WriteHitMask(folder, "round.msk", testsupport::HitMaskFor(40, 32, [](uint32_t x, uint32_t y) {
        const int dx = static_cast<int>(x) - 20, dy = static_cast<int>(y) - 16;
        return dx * dx + dy * dy < 256;
    }));
    // Has to precede the creation of the buttons, which name round.msk without its folder.
    SetCurrentPackage((folder + "/Datas.bin").c_str());
    SetCurPicFolder("");
    CCtlStatic root;
    const SRectI whole{0, 0, 800, 600};
    root.Create(nullptr, &whole, nullptr, -1);
    for (int i = 0; i < 100; ++i) {
        auto* b = new CCtlButton;
        // Ten columns of 80 by ten rows of 60, with gaps between the buttons: i = 37 is column 7,
        // row 3, so its box runs from (560, 180) to (600, 212).
        const SRectI r{(i % 10) * 80, (i / 10) * 60, (i % 10) * 80 + 40, (i / 10) * 60 + 32};
        b->Create("b", "b", "b", "b", "b", &r, "round.msk", &root, -1);
    }
    SInputEvent move;
    move.nType = INPUT_MOUSE_MOVE;
    int step = 0;
    for (auto _ : state) {
        // The pointer moves 7 across and 3 down per step and wraps at the edges, so the timing
        // mixes hits, near misses and gaps. Step 115 gives x = 805 % 800 = 5 and y = 345; the path
        // repeats after 800 steps.
        move.nData = SInputEvent::PackPos(static_cast<uint32_t>(step * 7 % 800), static_cast<uint32_t>(step * 3 % 600));
        ++step;
        benchmark::DoNotOptimize(root.DispatchInput(move));
        // Clears the capture state a move may have left, so that each dispatch starts from the
        // same condition.
        SetCaptured(false);
    }
    // Focus is dropped while the controls are still alive, and the package is reset before its
    // folder is removed.
    SetFocusCtl(nullptr);
    ResetCurrentPackage();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_MaskedButtonsOneMove);

void BM_WormField6x200(benchmark::State& state) {
    testsupport::CUi2DHarness h;
    if (!Start(h, state))
        return;
    ILocalTime* clock = CreateLocalTime();
    CInstanceMgr inst(nullptr, clock, nullptr);
    const uint32_t tex = h.MakeTexture("worm", 16, 16, 0xff80ff80);
    CCtlBeatupNote field;
    field.m_zoneOffsetL = field.m_zoneOffsetR = 100.0f;
    field.m_centreOffsetL = field.m_centreOffsetR = 10.0f;
    field.NoteFrames().push_back(STexRect{tex, 0, 0, 16, 16, 1});
    const SRectI r{0, 0, 800, 200};
    field.Create(nullptr, &r, nullptr, -1);
    field.GetManager()->m_columnWidth = 4;
    field.GetManager()->m_laneSpacing = 30;
    // A fixed seed keeps the field's random choices the same from run to run.
    field.GetManager()->Seed(1);
    // One byte per cell, all set to 1; the 1200 cells must match the 6 and 200 passed to
    // InitNotes.
    const std::vector<uint8_t> grid(6 * 200, 1);
    field.InitNotes(grid.data(), grid.size(), 6, 200);
    field.Start();
    uint32_t t = 1000;
    for (auto _ : state) {
        // The notes stay where they are, so every iteration does the same work.
        clock->SetTime(t += 16);
        // Has to be zero before UpdateInput, which would otherwise see the clock advance by 16 and
        // could move the notes.
        field.GetManager()->m_speed = 0.0f;
        field.UpdateInput();
        h.Begin2D();
        field.Draw(nullptr);
    }
}
BENCHMARK(BM_WormField6x200);

} // namespace

} // namespace bench_buttons
