/*
 * Drives a dancer's head badges inside a live 2D control tree whose drawing goes to a recording
 * batch. The tests load the badges, switch one on, then step the fake clock and read scale and
 * visibility back from the controls. Time moves in 1 ms frames because growth and hiding are
 * checked to the exact millisecond.
 */
#include <gtest/gtest.h>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "DancerFixture.h"
#include "support/render/Recording2DBatch.h"
#include "ui/QelUIMgr.h"

namespace {

class DancerBadgeTest : public dancer_test::DancerFixture {
protected:
    void SetUp() override
    {
        DancerFixture::SetUp();
        ui = std::make_unique<CQelUIMgr>();
        // The batch factory is in place before Initialize runs, so anything set up there can
        // already draw into the recording batch.
        ui->SetBatchFactory([] { return new testsupport::CRecording2DBatch(); });
        ui->Initialize();
    }
    void TearDown() override
    {
        dancers.clear();
        ui.reset(); // the badges belong to the control tree
        DancerFixture::TearDown();
    }
    // Advances the clock by `ms` in 1 ms frames, updating the dancer's effects.
    void Run(CDancer* d, uint32_t ms)
    {
        for (uint32_t i = 0; i < ms; ++i) {
            clock.now += 1;
            d->UpdateEffects();
        }
    }
    std::unique_ptr<CQelUIMgr> ui;
};

TEST_F(DancerBadgeTest, PanelNeedsACompanionAndHoldsEmptyBadges)
{
    ASSERT_EQ(CQelUIMgr::Get(), ui.get());
    ASSERT_NE(ui->GetLayer(0), nullptr);
    CDancer* alone = NewDancer(0);
    alone->LoadHunterEffects();
    EXPECT_EQ(alone->GetHunterPanel(), nullptr);

    CDancer* d = NewDancer(0, true);
    d->LoadHunterEffects();
    Ctl2D::CCtlStatic* panel = d->GetHunterPanel();
    ASSERT_NE(panel, nullptr); // the pictures are missing: empty controls, still in the tree
    EXPECT_EQ(panel->m_parent, ui->GetLayer(0));
    ASSERT_NE(d->GetHunterBadge(0), nullptr);
    EXPECT_EQ(d->GetHunterBadge(0)->m_parent, panel);
    EXPECT_FALSE(d->GetHunterBadge(1)->IsVisible());
    d->LoadHunterEffects(); // once per dancer
    EXPECT_EQ(d->GetHunterPanel(), panel);
    d->LoadHunterAttackEffect();
    ASSERT_NE(d->GetHunterBadge(2), nullptr);
    EXPECT_EQ(d->GetHunterBadge(2)->m_parent, panel);
}

TEST_F(DancerBadgeTest, SuccessBadgeGrowsInTenTicksAndVanishesASecondLater)
{
    CDancer* d = NewDancer(0, true);
    d->LoadHunterEffects();
    d->SwitchHeadOverlay(0);
    Ctl2D::CCtlLabel* success = d->GetHunterBadge(0);
    EXPECT_TRUE(success->IsVisible());
    EXPECT_FALSE(d->GetHunterBadge(1)->IsVisible());
    EXPECT_EQ(success->m_scaleX, 0.0f);
    // The badge grows 0.1 per 5 ms tick, so 45 ms give nine ticks and 0.9; the next 5 ms bring the
    // tenth.
    Run(d, 45);
    EXPECT_NEAR(d->GetBadgeScale(false), 0.9f, 1e-5f);
    d->SwitchHeadOverlay(1); // a phase runs: nothing
    EXPECT_TRUE(success->IsVisible());
    Run(d, 5);
    EXPECT_GE(d->GetBadgeScale(false), 1.0f);
    EXPECT_EQ(success->m_scaleY, d->GetBadgeScale(false));
    // The second counts from full size, not from the switch: still shown after 999 ms, hidden at
    // 1000.
    Run(d, 999);
    EXPECT_TRUE(success->IsVisible());
    Run(d, 1);
    EXPECT_FALSE(success->IsVisible());
    d->SwitchHeadOverlay(5); // not a badge
    EXPECT_FALSE(d->GetHunterBadge(1)->IsVisible());
    // The success phase is over, so the call that was ignored at 45 ms now takes effect.
    d->SwitchHeadOverlay(1);
    EXPECT_TRUE(d->GetHunterBadge(1)->IsVisible());
}

TEST_F(DancerBadgeTest, AttackBadgeGrowsEveryFrame)
{
    CDancer* d = NewDancer(0, true);
    d->LoadHunterEffects();
    d->ShowExtraOverlay(); // no attack badge yet
    d->LoadHunterAttackEffect();
    d->ShowExtraOverlay();
    Ctl2D::CCtlLabel* attack = d->GetHunterBadge(2);
    EXPECT_TRUE(attack->IsVisible());
    for (int i = 0; i < 10; ++i)
        d->UpdateEffects(); // the clock stands still: still one step a frame
    EXPECT_GE(d->GetBadgeScale(true), 1.0f);
    // Growth ignores the clock but the hold after it does not: ten frames at a standstill fill the
    // badge, then 1000 ms of clock time hide it.
    Run(d, 999);
    EXPECT_TRUE(attack->IsVisible());
    Run(d, 1);
    EXPECT_FALSE(attack->IsVisible());
}

} // namespace
