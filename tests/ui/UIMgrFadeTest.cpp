#include "ui/UIMgrFixture.h"

using namespace uitest;

namespace {

TEST_F(UIMgrTest, FadeOutIsHalfBlackAtHalfTimeAndThenStaysBlack)
{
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
    EXPECT_EQ(m_mgr->GetFadeAlpha(), 191u);
    m_clock->now = 400;
    m_mgr->RenderFade();
    EXPECT_FALSE(m_mgr->IsFading());
    EXPECT_FALSE(m_mgr->IsFadeDone());
}

TEST_F(UIMgrTest, ReverseFadeTurnsAFadeOutIntoAFadeInWithTheSameDuration)
{
    m_mgr->ReverseFade(); // nothing running: nothing happens
    EXPECT_FALSE(m_mgr->IsFading());

    m_mgr->StartFadeOut(1000);
    m_clock->now = 600;
    m_mgr->RenderFade();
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
    m_mgr->RenderFade();
    EXPECT_TRUE(m_mgr->IsFadeDone());
    EXPECT_EQ(m_mgr->GetFadeAlpha(), 255u);
}

} // namespace
