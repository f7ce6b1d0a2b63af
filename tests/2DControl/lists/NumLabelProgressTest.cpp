// Number label digits and rolls, progress bar fills and texts.
#include <gtest/gtest.h>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlString.h"
#include "2DControl/bars/CtlProgressBar.h"
#include "2DControl/labels/CtlNumLabel.h"
#include "ControlFixture.h"

using namespace Ctl2D;

namespace {

class NumLabel : public ctltest::ControlTest {
protected:
    // Frame i of the strip carries the id 100 + i. With the usual 11 frames, 0 to 9 are the digits
    // and 10 is the minus sign. Create is given no strip name, so the digits come from these
    // frames.
    std::unique_ptr<CCtlNumLabel> Make(uint16_t count, bool hideZero, size_t frames = 11) {
        auto label = std::make_unique<CCtlNumLabel>();
        std::vector<STexRect> strip;
        for (size_t i = 0; i < frames; ++i)
            strip.push_back(STexRect{static_cast<uint32_t>(100 + i), 0, 0, 8, 10, 1});
        label->SetDigitFrames(strip);
        label->SetHideZero(hideZero);
        const SRectI r{0, 0, 60, 10};
        EXPECT_TRUE(label->Create(&r, 0, nullptr, count, nullptr));
        label->SetDigitFrames(strip);
        return label;
    }
};

TEST_F(NumLabel, DigitsWithAndWithoutLeadingZeros) {
    // Each expected entry is a frame index, from the leftmost position to the right, and -1 is a
    // position that shows nothing. Hiding zeros still leaves the last one, so 0 shows a single
    // digit. A sign without room is dropped: -45 in two positions shows 45. A number too large for
    // its positions shows nines, 123456 in three giving 999.
    const struct {
        uint16_t count;
        bool hide;
        int64_t value;
        bool isSigned;
        std::vector<int32_t> frames;
    } cases[] = {
        {6, true, 120, false, {-1, -1, -1, 1, 2, 0}},
        {6, true, 0, false, {-1, -1, -1, -1, -1, 0}},
        {4, false, 7, false, {0, 0, 0, 7}},
        {4, true, -45, true, {-1, 10, 4, 5}},
        {2, true, -45, true, {4, 5}},
        {3, true, 123456, false, {9, 9, 9}},
    };
    for (const auto& c : cases) {
        auto label = Make(c.count, c.hide);
        if (c.isSigned)
            label->SetSignedNumber(static_cast<int32_t>(c.value));
        else
            label->SetNumber(static_cast<uint32_t>(c.value));
        EXPECT_EQ(label->ShownFrames(), c.frames) << c.value;
    }
    // A digit missing from the strip shows nothing.
    auto shortStrip = Make(2, false, 5);
    // Five frames cover the digits 0 to 4, so the 4 is shown and the 7 has no frame.
    shortStrip->SetNumber(47);
    EXPECT_EQ(shortStrip->ShownFrames(), (std::vector<int32_t>{4, -1}));
}

// A strip missing altogether (a screen naming a picture its folder lacks): the label is still made,
// at its box, and its digits show nothing.
TEST_F(NumLabel, WithoutAStripTheLabelIsMadeAndShowsNoDigit) {
    CCtlNumLabel label;
    const SRectI r{4, 6, 28, 22};
    ASSERT_TRUE(label.Create(&r, 15, "no_such_digits.an", 2, nullptr));
    EXPECT_EQ(label.ShownFrames(), (std::vector<int32_t>{-1, -1}));
    // The box keeps its width of 28 - 4 = 24 with no picture to take a size from.
    EXPECT_EQ(label.m_localRect.right - label.m_localRect.left, 24);
    label.SetNumber(7);
    EXPECT_EQ(label.ShownFrames(), (std::vector<int32_t>{-1, -1}));
}

TEST_F(NumLabel, RollsStepEvery50MsAndEndOnTheTargetAfterASecond) {
    auto label = Make(4, true);
    // A roll asked for while rolls are off is dropped: the value stays 0, and the same call is
    // made again after enabling.
    label->RollTo(100);
    EXPECT_EQ(label->GetShownValue(), 0) << "rolls are off until enabled";
    label->SetRollEnabled(true);
    label->RollTo(100);
    // A roll lasts a second in steps of 50 ms, which is 20 steps, so 100 / 20 = 5.
    EXPECT_EQ(label->m_step, 5);
    std::vector<int32_t> shown;
    // The first update falls at the time of RollTo itself and already adds a step. The loop makes
    // 21 updates, and 21 steps of 5 would be 105, so the end also shows that the roll stops on its
    // target.
    for (uint32_t t = 1000; t <= 2000; t += 50) {
        SetTime(t);
        label->UpdateInput();
        shown.push_back(label->GetShownValue());
    }
    EXPECT_EQ(shown[0], 5);
    EXPECT_EQ(shown[1], 10);
    EXPECT_EQ(shown.back(), 100);
    EXPECT_FALSE(label->IsRolling());

    auto small = Make(4, true);
    small->SetRollEnabled(true);
    SetTime(5000);
    small->RollTo(7);
    // The division 7 / 20 gives 0, so the value cannot creep up step by step. It stays 0 through
    // 5950 ms and takes the target when the second is over at 6000 ms.
    EXPECT_EQ(small->m_step, 0);
    for (uint32_t t = 5000; t < 6000; t += 50) {
        SetTime(t);
        small->UpdateInput();
        EXPECT_EQ(small->GetShownValue(), 0) << t;
    }
    SetTime(6000);
    small->UpdateInput();
    EXPECT_EQ(small->GetShownValue(), 7);
}

TEST_F(NumLabel, RepeatedRollsKeepOnePulsePerDigit) {
    auto label = Make(4, false);
    label->SetRollEnabled(true);
    // The targets alternate between 9 and 3, so each call asks for a different value than the
    // last. If each roll added a pulse without replacing the previous one, the digits would gather
    // hundreds of effects.
    for (int i = 1; i <= 1000; ++i)
        label->RollTo(i % 2 ? 9 : 3);
    for (CCtlBase* c = label->m_firstChild; c; c = c->m_nextSibling)
        EXPECT_EQ(c->GetEffectCount(), 2u) << "the digit's picture animation and one pulse";
}

using ProgressBar = ctltest::ControlTest;

// The bar is 200 x 100, so with a range of 0 to 200 a position equals its width in pixels. Crop
// and text are brought up to date by UpdateInput, which a test calls after SetPos before reading
// them.
std::unique_ptr<CCtlProgressBar> MakeBar(int32_t minimum, int32_t maximum, int32_t mode) {
    auto bar = std::make_unique<CCtlProgressBar>();
    const SRectI r{0, 0, 200, 100};
    EXPECT_TRUE(bar->Create(nullptr, nullptr, &r, nullptr));
    bar->SetRange(minimum, maximum);
    bar->SetFillMode(mode);
    return bar;
}

TEST_F(ProgressBar, EachFillModeCropsTheForeground) {
    // At 50 of 200, mode 0 keeps the left 50 pixels and mode 1 the right 50, from 200 - 50 = 150.
    // Mode 2 keeps the full width but shifts it left by 150, and mode 3 moves the top edge down by
    // 100 * 50 / 200 = 25.
    const struct {
        int32_t mode;
        SRectI source;
    } cases[] = {{0, {0, 0, 50, 100}}, {1, {150, 0, 200, 100}}, {2, {-150, 0, 50, 100}}, {3, {0, 25, 200, 100}}};
    for (const auto& c : cases) {
        auto bar = MakeBar(0, 200, c.mode);
        bar->SetPos(50);
        bar->UpdateInput();
        const SRectI& s = bar->GetForeground()->m_srcRect;
        EXPECT_EQ(s.left, c.source.left) << c.mode;
        EXPECT_EQ(s.top, c.source.top) << c.mode;
        EXPECT_EQ(s.right, c.source.right) << c.mode;
        EXPECT_EQ(s.bottom, c.source.bottom) << c.mode;
        EXPECT_EQ(bar->GetLabel()->GetText(), "25%");
    }
}

TEST_F(ProgressBar, TextsStaticCustomAndNone) {
    auto bar = MakeBar(0, 200, 0);
    bar->SetPos(50);
    SetCtlStringF(bar.get(), "%d/%d", 1, 4);
    bar->UpdateInput();
    EXPECT_EQ(bar->GetLabel()->GetText(), "1/4") << "a custom text stops the percentage";
    // A new position ends the custom text, and 100 of 200 reads 50%. The static text set next
    // outlasts SetPos(150), which would otherwise read 75%.
    bar->SetPos(100);
    bar->UpdateInput();
    EXPECT_EQ(bar->GetLabel()->GetText(), "50%");
    bar->SetStaticText("fixed");
    bar->SetPos(150);
    bar->UpdateInput();
    EXPECT_EQ(bar->GetLabel()->GetText(), "fixed");
    // Minimum and maximum are equal, so there is no share to work out: the text stays empty and
    // the foreground keeps its full width.
    auto flat = MakeBar(5, 5, 0);
    flat->SetPos(5);
    flat->UpdateInput();
    EXPECT_EQ(flat->GetLabel()->GetText(), "");
    EXPECT_EQ(flat->GetForeground()->m_srcRect.right, 200) << "no cropping";
}

TEST_F(ProgressBar, StepsAndAnimatedMovesEndOnTheirTargets) {
    auto bar = MakeBar(0, 3, 0);
    bar->SetPos(0);
    // Without a MoveTo the step is added on each update until the maximum of 3 stops it.
    bar->SetStep(1);
    std::vector<int32_t> seen;
    for (int i = 0; i < 5; ++i) {
        bar->UpdateInput();
        seen.push_back(bar->GetPos());
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 3, 3}));
    auto moving = MakeBar(0, 100, 0);
    moving->SetPos(0);
    moving->SetStep(3);
    // The target lies well below the maximum of 100, so it is the target that stops the move:
    // after 9 the next step would reach 12 and is cut to 10.
    moving->MoveTo(10);
    seen.clear();
    for (int i = 0; i < 6; ++i) {
        moving->UpdateInput();
        seen.push_back(moving->GetPos());
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{3, 6, 9, 10, 10, 10}));
    EXPECT_TRUE(moving->IsDone());
    auto flat = MakeBar(4, 4, 4);
    flat->SetStep(1);
    flat->MoveTo(9);
    flat->UpdateInput(); // a range of 0: no crop, no division
    float x = 0;
    // An empty range gives an effect no place to stand, so both calls report false.
    EXPECT_FALSE(flat->EffectPlacement(&x, nullptr));
    EXPECT_FALSE(flat->PlaceEffect(3, 0));
}

// The value is clamped to the maximum first and to the minimum last, so that a minimum above
// the maximum wins; a set value also stops an animated move.
TEST_F(ProgressBar, SetPosClampsToTheMaximumThenTheMinimum) {
    // With the range 10..5 the value 7 is first cut to 5 and then raised to 10. Clamping in the
    // other order would end at 5.
    const struct {
        int32_t minimum, maximum, value, shown;
    } cases[] = {{0, 100, 150, 100}, {0, 100, -5, 0}, {0, 100, 40, 40}, {10, 5, 7, 10}, {10, 5, 12, 10}, {10, 5, 3, 10}};
    for (const auto& c : cases) {
        auto bar = MakeBar(c.minimum, c.maximum, 0);
        // Starts an animated move, so that the m_animated of 0 checked below is the work of
        // SetPos.
        bar->MoveTo(c.maximum);
        bar->SetPos(c.value);
        EXPECT_EQ(bar->GetPos(), c.shown) << c.minimum << ".." << c.maximum << " " << c.value;
        EXPECT_EQ(bar->m_animated, 0);
    }
}

TEST_F(ProgressBar, TheFrontEffectFollowsThePosition) {
    auto bar = MakeBar(0, 200, 0);
    // The expected x counts from the bar's middle, less 1: at 150 it is 150 - 100 - 1 = 49. At the
    // ends this would give -101 and 99, but the effect is held at -94 and 91 and its clip begins
    // at -4.
    const struct {
        int32_t position;
        float x;
        int32_t clipLeft;
    } cases[] = {{100, -1.0f, 0}, {0, -94.0f, -4}, {200, 91.0f, -4}, {150, 49.0f, 0}};
    for (const auto& c : cases) {
        bar->SetPos(c.position);
        float x = 0;
        SRectI clip;
        ASSERT_TRUE(bar->EffectPlacement(&x, &clip));
        EXPECT_FLOAT_EQ(x, c.x) << c.position;
        EXPECT_EQ(clip.left, c.clipLeft) << c.position;
    }
}

} // namespace
