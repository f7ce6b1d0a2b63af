// The cost of drawing text each frame: 2,000 glyphs of mixed Chinese and Latin text with a
// warm glyph cache, on the null back end (layout, cache look-ups and vertex building only).
// Target: 1 ms or less per frame.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/gfx/NullBackend.h"
#include "support/render/GfxTestDevice.h"
#include "system/render/FontD3DWin.h"

namespace bench_font {

namespace {

void BM_FontMixedText2000Glyphs(benchmark::State& state) {
    plat::gfx::Device* device = testsupport::CreateTestDevice(plat::gfx::BackendKind::Null);
    if (!device) {
        state.SkipWithError("no device");
        return;
    }
    static_cast<plat::gfx::NullBackend*>(device->GetBackend())->SetRecording(false);
    {
        CFontD3DWin font(device);
        if (!font.Create("SimSun", 0, 12, 400, false)) {
            state.SkipWithError("no font");
            device->Release();
            return;
        }
        // 20 lines of 100 glyphs: 50 Chinese characters and 50 Latin letters each.
        std::string line;
        for (int i = 0; i < 25; ++i)
            line += "中文Ab字体Cd";
        device->BeginScene();
        for (int i = 0; i < 20; ++i)
            font.DrawText(line.c_str(), -1, nullptr, 0, 0xFFFFFFFF, 2, 0, 0); // warms the cache
        for (auto _ : state) {
            int32_t glyphs = 0;
            for (int i = 0; i < 20; ++i) {
                plat::gfx::Rect rect{0, i * 14, 1024, i * 14 + 14};
                glyphs += font.DrawText(line.c_str(), -1, &rect, FONT_SINGLELINE, 0xFFFFFFFF, 2, 0, 0);
            }
            benchmark::DoNotOptimize(glyphs);
        }
        device->EndScene();
        state.SetItemsProcessed(int64_t(state.iterations()) * 2000);
    }
    device->Release();
}
BENCHMARK(BM_FontMixedText2000Glyphs)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_font
