/*
 * Steps the UI manager's full-screen fade along a fake clock and checks its black level, its
 * running state and what it draws. Starting a fade notes the time, and RenderFade works out the
 * alpha from the time passed since then. The two directions end differently: a fade-out holds
 * black and reports done until it is stopped, while a fade-in goes idle. The last test swaps in a
 * backend that records the draw calls.
 */
#include "ui/UIMgrFixture.h"

using namespace uitest;

namespace {

TEST_F(UIMgrTest, FadeOutIsHalfBlackAtHalfTimeAndThenStaysBlack)
{
    // A start other than 0 shows that the alpha follows elapsed time, not the clock itself.
    m_clock->now = 10000;
    m_mgr->StartFadeOut(1000);
    EXPECT_TRUE(m_mgr->IsFading());
    EXPECT_FALSE(m_mgr->IsFadeDone());
    EXPECT_EQ(m_mgr->GetFadeAlpha(), 0u);

    struct SStep {
        uint32_t at;
        uint32_t alpha;
        bool done;
    };
    // Alpha is 255 * elapsed / duration, rounded down: 250 of 1000 ms gives 63.75, so 63, and 999
    // ms gives 254.
    const SStep steps[] = {{10000, 0, false}, {10250, 63, false}, {10500, 127, false}, {10999, 254, false},
                           {11000, 255, true}, {15000, 255, true}};
    for (const SStep& s : steps) {
        m_clock->now = s.at;
        m_mgr->RenderFade();
        EXPECT_EQ(m_mgr->GetFadeAlpha(), s.alpha) << s.at;
        EXPECT_EQ(m_mgr->IsFadeDone(), s.done) << s.at;
        EXPECT_TRUE(m_mgr->IsFading()) << s.at; // held black until stopped
    }
    m_mgr->StopFade();
    EXPECT_FALSE(m_mgr->IsFading());
    EXPECT_TRUE(m_mgr->IsFadeDone());
}

TEST_F(UIMgrTest, FadeInEndsIdle)
{
    m_mgr->StartFadeIn(400);
    EXPECT_EQ(m_mgr->GetFadeAlpha(), 255u);
    m_clock->now = 100;
    m_mgr->RenderFade();
    // The remaining share counts: 255 * 300 / 400 is 191.25, so 191.
    EXPECT_EQ(m_mgr->GetFadeAlpha(), 191u);
    m_clock->now = 400;
    m_mgr->RenderFade();
    EXPECT_FALSE(m_mgr->IsFading());
    // Done is reported for a finished fade-out, not for a fade-in.
    EXPECT_FALSE(m_mgr->IsFadeDone());
}

TEST_F(UIMgrTest, ReverseFadeTurnsAFadeOutIntoAFadeInWithTheSameDuration)
{
    m_mgr->ReverseFade(); // nothing running: nothing happens
    EXPECT_FALSE(m_mgr->IsFading());

    m_mgr->StartFadeOut(1000);
    m_clock->now = 600;
    m_mgr->RenderFade();
    // The fade-in starts again from full black, not from the 153 reached at 600 ms, and takes the
    // full 1000 ms from here: half way at 1100, over at 1600.
    m_mgr->ReverseFade();
    EXPECT_FALSE(m_mgr->IsFadingOut());
    EXPECT_EQ(m_mgr->GetFadeAlpha(), 255u);
    m_clock->now = 1100;
    m_mgr->RenderFade();
    EXPECT_EQ(m_mgr->GetFadeAlpha(), 127u);
    m_clock->now = 1600;
    m_mgr->RenderFade();
    EXPECT_FALSE(m_mgr->IsFading());
}

TEST_F(UIMgrTest, ZeroLengthFadeEndsAtOnce)
{
    m_mgr->StartFadeOut(0);
    // The clock has not moved: a duration of zero must end on the first frame without being
    // divided by.
    m_mgr->RenderFade();
    EXPECT_TRUE(m_mgr->IsFadeDone());
    EXPECT_EQ(m_mgr->GetFadeAlpha(), 255u);
}

} // namespace

#include "platform/gfx/Device.h"
#include "platform/gfx/Direct3D.h"
#include "platform/gfx/NullBackend.h"
#include "system/render/RenderSysD3D.h"

namespace {

// The fade is one untextured full-screen quad of position and colour per frame, and a second,
// fully black one on the frame a fade-out ends.
TEST_F(UIMgrTest, FadeDrawsItsQuadThroughTheDevice)
{
    plat::gfx::Direct3D::OverrideBackend(plat::gfx::BackendKind::Null);
    {
        CRenderSysD3D rs;
        ASSERT_TRUE(rs.Initialize());
        // The cast relies on the override above having selected the null backend.
        auto* recorder = static_cast<plat::gfx::NullBackend*>(rs.GetDevice()->GetBackend());
        // Returns the vertex formats drawn since the last call and clears the record, so each
        // check sees its own frame.
        auto draws = [&] {
            std::vector<uint32_t> fvfs;
            for (const auto& call : recorder->Calls())
                if (call.op == plat::gfx::RecordedCall::Draw)
                    fvfs.push_back(call.fvf);
            recorder->ClearCalls();
            return fvfs;
        };
        const uint32_t quad = plat::gfx::FVF_XYZ | plat::gfx::FVF_DIFFUSE;
        rs.BeginScene();
        recorder->ClearCalls();
        m_mgr->RenderFade();
        EXPECT_TRUE(draws().empty());
        m_mgr->StartFadeOut(1000);
        m_clock->now = 500;
        m_mgr->RenderFade();
        EXPECT_EQ(draws(), (std::vector<uint32_t>{quad}));
        m_clock->now = 1000;
        m_mgr->RenderFade();
        EXPECT_EQ(draws(), (std::vector<uint32_t>{quad, quad}));
        rs.EndScene();
        rs.Shutdown();
    }
    // Lifted after the render system is gone, so later tests get the usual backend.
    plat::gfx::Direct3D::OverrideBackend(std::nullopt);
}

} // namespace
