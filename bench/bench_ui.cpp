// The frame cost of a busy screen of the 2D interface: 300 controls in a tree (windows holding
// rows of pictures, a third of the controls with a short label), updated and drawn through the
// real 2D batch in immediate mode, as the UI manager's layer pass does.
// Target with the null back end: 0.3 ms or less per frame. The OpenGL case is reported only
// (Mesa's software renderer does the pixel work), and skipped without a display.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "2DControl/batch/2DBatch.h"
#include "2DControl/CtlBase.h"
#include "platform/gfx/NullBackend.h"
#include "support/render/Ui2DHarness.h"
#include "system/render/FontMgr.h"
#include "system/render/RenderSysD3D.h"

namespace bench_ui {

namespace {

namespace gfx = plat::gfx;

// A control with a picture and, optionally, a one-line label.
class CBenchCtl : public Ctl2D::CCtlBase {
public:
    bool OnInput(const SInputEvent&) override { return false; }
    void UpdateInput() override {}
    void Hook1(uintptr_t, uintptr_t, uintptr_t) override {}
    void Hook2(uintptr_t, uintptr_t, uintptr_t) override {}
    void OnChildNotify(int32_t, Ctl2D::ICtlInput*, int32_t) override {}
    void OnHoverNotify(Ctl2D::ICtlInput*, int32_t) override {}
    bool Draw(Ctl2D::C2DElement* parent) override {
        if (!CCtlBase::Draw(parent))
            return false;
        if (!label.empty()) {
            const Ctl2D::SRectI r{4, 2, m_localRect.right, m_localRect.bottom};
            DrawText(font, label.c_str(), -1, &r, 0x20, 0xFFFFFFFF);
        }
        return true;
    }
    std::string label;
    uint32_t font = 0;
};

constexpr int kWindows = 10;
constexpr int kPerWindow = 29; // 10 windows + 290 children = 300 controls

// Builds the screen under a root; returns the number of controls made.
int BuildScreen(Ctl2D::CCtlBase* root, uint32_t texture, uint32_t font, bool chinese) {
    int made = 0;
    for (int w = 0; w < kWindows; ++w) {
        auto* window = new CBenchCtl;
        const Ctl2D::SRectI wr{(w % 5) * 160, (w / 5) * 300, (w % 5) * 160 + 150, (w / 5) * 300 + 290};
        window->Create(&wr);
        window->SetPic(texture, &window->m_srcRect);
        root->AddChild(window);
        ++made;
        for (int c = 0; c < kPerWindow; ++c) {
            auto* ctl = new CBenchCtl;
            const Ctl2D::SRectI cr{5, 5 + c * 9, 145, 13 + c * 9};
            ctl->Create(&cr);
            ctl->SetPic(texture, &ctl->m_srcRect);
            if (c % 3 == 0) {
                ctl->label = "Item " + std::to_string(c) + (chinese ? " 名字" : " name");
                ctl->font = font;
            }
            window->AddChild(ctl);
            ++made;
        }
    }
    return made;
}

// Argument: 0 labels of Latin letters only, 1 labels with two Chinese characters each.
void RunScreen(benchmark::State& state, gfx::BackendKind kind) {
    testsupport::CUi2DHarness h;
    if (!h.Start(kind)) {
        state.SkipWithError(kind == gfx::BackendKind::OpenGL ? "no OpenGL display" : "no device");
        return;
    }
    if (gfx::NullBackend* recorder = h.Recorder())
        recorder->SetRecording(false);
    const uint32_t texture = h.MakeTexture("bench", 256, 256, 0xFF808080);
    const uint32_t font = h.fonts->GetDefaultFont();
    auto root = std::make_unique<CBenchCtl>();
    const Ctl2D::SRectI screen{0, 0, 800, 600};
    root->Create(&screen);
    const int controls = BuildScreen(root.get(), texture, font, state.range(0) != 0) + 1;
    auto frame = [&] {
        h.rs->BeginScene();
        h.Begin2D();
        root->Update();
        root->Draw(nullptr);
        h.batch->Flush();
        h.rs->EndScene();
        if (kind == gfx::BackendKind::OpenGL)
            h.rs->SwapBuffers();
    };
    frame(); // warms the glyph cache
    for (auto _ : state)
        frame();
    state.counters["controls"] = controls;
    state.SetItemsProcessed(int64_t(state.iterations()) * controls);
    root.reset();
}

void BM_UiScreen300ControlsNull(benchmark::State& state) { RunScreen(state, gfx::BackendKind::Null); }
BENCHMARK(BM_UiScreen300ControlsNull)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_UiScreen300ControlsOpenGL(benchmark::State& state) { RunScreen(state, gfx::BackendKind::OpenGL); }
BENCHMARK(BM_UiScreen300ControlsOpenGL)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_ui
