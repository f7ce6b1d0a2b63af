// What a player feels of edit boxes: one keystroke into a full 255-byte multi-line box followed
// by its draw through the real 2D batch (null back end, real font), and a 1 MiB paste into a
// box that takes 255 bytes. Targets: 50 µs per keystroke and draw, 1 ms per paste.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/batch/2DBatch.h"
#include "2DControl/edit/EditBoxList.h"
#include "2DControl/edit/EditText.h"
#include "platform/TextInput.h"
#include "platform/Window.h"
#include "platform/WindowMessage.h"
#include "platform/gfx/NullBackend.h"
#include "support/render/Ui2DHarness.h"
#include "system/render/RenderSysD3D.h"

namespace bench_edit {

namespace {

namespace gfx = plat::gfx;

std::string MixedText(size_t bytes)
{
    // Words and Chinese runs, as a notice reads.
    const std::string piece = "hello \xC4\xE3\xBA\xC3 world ";
    std::string s;
    while (s.size() + piece.size() <= bytes)
        s += piece;
    while (s.size() < bytes)
        s += 'x';
    return s;
}

void BM_EditKeystrokeAndDraw255(benchmark::State& state)
{
    testsupport::CUi2DHarness h;
    if (!h.Start(gfx::BackendKind::Null)) {
        state.SkipWithError("no device");
        return;
    }
    if (gfx::NullBackend* recorder = h.Recorder())
        recorder->SetRecording(false);
    plat::Window window;
    Ctl2D::SetEditHostWindow(&window);
    {
        Ctl2D::CCtlEdit box;
        box.m_maxLength = 255;
        box.m_singleLine = 0;
        box.SetTextColor(0xFFFFFFFF);
        const Ctl2D::SRectI rect{100, 100, 400, 300};
        box.Create(nullptr, &rect, nullptr);
        box.TakeFocus();
        box.GetEngine()->SetTextNoNotify(MixedText(255).c_str());
        bool add = false;
        for (auto _ : state) {
            // Alternately Backspace and a letter: the box stays full.
            window.SendMessage(plat::WM_CHAR, add ? 'a' : 8, 0);
            add = !add;
            h.Begin2D();
            box.Draw(nullptr);
            h.batch->Flush();
        }
    }
    Ctl2D::SetEditHostWindow(nullptr);
}
BENCHMARK(BM_EditKeystrokeAndDraw255)->Unit(benchmark::kMicrosecond);

void BM_EditPaste1MiB(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no video driver");
        return;
    }
    std::string big;
    while (big.size() < (1u << 20))
        big += "\xE4\xBD\xA0" "ab"; // 你ab in UTF-8
    SDL_SetClipboardText(big.c_str());
    plat::Window window;
    Ctl2D::SetEditHostWindow(&window);
    {
        Ctl2D::CCtlEdit box;
        box.m_maxLength = 255;
        const Ctl2D::SRectI rect{0, 0, 300, 20};
        box.Create(nullptr, &rect, nullptr);
        box.TakeFocus();
        for (auto _ : state) {
            box.GetEngine()->SetTextNoNotify("");
            plat::SetKeyModifiers(plat::KEYMOD_CTRL);
            window.SendMessage(plat::WM_KEYDOWN, 'V', 0);
            plat::SetKeyModifiers(0);
        }
        state.counters["bytes"] = static_cast<double>(box.GetText().size());
    }
    Ctl2D::SetEditHostWindow(nullptr);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_EditPaste1MiB)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_edit
