// UI effects: one frame of 300 controls, each running a fade, a move and a frame animation
// (the busiest dialogs open with this many effects at once).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftAlphaBlend.h"
#include "2DControl/effects/EftAnimation.h"
#include "2DControl/effects/EftTransform.h"

namespace bench_effects {

namespace {

constexpr int kControls = 300;

// Builds the controls and starts their effects once, then times passes in which only the clock
// moves and the controls update.
void BM_EffectsFrame(benchmark::State& state) {
    std::vector<std::unique_ptr<Ctl2D::CCtlStatic>> controls;
    std::vector<STexRect> frames(8);
    for (uint32_t i = 0; i < frames.size(); ++i)
        frames[i] = STexRect{i + 1, 0, 0, 16, 16, 1};
    for (int i = 0; i < kControls; ++i) {
        auto c = std::make_unique<Ctl2D::CCtlStatic>();
        // A grid of 40 columns with a step of 20: control 41 lies at column 1, row 1, so from (20,
        // 20) to (36, 36).
        const Ctl2D::SRectI r{i % 40 * 20, i / 40 * 20, i % 40 * 20 + 16, i / 40 * 20 + 16};
        c->Create(nullptr, &r, nullptr, -1);
        // The third effect, the frame animation, comes from this list; only the fade and the move
        // are created by hand.
        c->SetFrameList(frames);
        Ctl2D::SEftAlphaBlendParam fade;
        fade.target = c.get();
        fade.backward = true;
        fade.repeatTimes = -1;
        (new Ctl2D::CEftAlphaBlend(fade))->Play();
        Ctl2D::SEftTransformParam move;
        move.target = c.get();
        move.startX = c->m_x;
        move.startY = c->m_y;
        move.endX = c->m_x + 50;
        move.endY = c->m_y + 10;
        move.backward = true;
        move.repeatTimes = -1;
        (new Ctl2D::CEftTransform(move))->Play();
        // The effects hold plain pointers to the control. Growing the vector moves the owning
        // pointers, not the controls, so those targets stay valid.
        controls.push_back(std::move(c));
    }
    uint32_t clock = 0;
    for (auto _ : state) {
        clock += 16;
        for (auto& c : controls) {
            c->m_elapsed = clock;
            // The qualified name bypasses virtual dispatch, so the base class's update runs
            // whatever the control overrides.
            c->C2DElement::Update();
        }
        benchmark::DoNotOptimize(controls.front()->m_alpha);
    }
    // Counts effects, not controls: 300 * 3 = 900 items per frame.
    state.SetItemsProcessed(state.iterations() * kControls * 3);
}
BENCHMARK(BM_EffectsFrame)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace bench_effects
