// UI effects on a clock that the tests move by hand: the element's clock for the alpha, move,
// scale and frame kinds, the local clock for the rotation.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/batch/2DElement.h"
#include "2DControl/effects/EftAlphaBlend.h"
#include "2DControl/effects/EftAnimation.h"
#include "2DControl/effects/EftCircumgyrate.h"
#include "2DControl/effects/EftScale.h"
#include "2DControl/effects/EftTransform.h"
#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"

using namespace Ctl2D;

namespace {

// Counts the raises of an effect's lists.
struct SListener {
    // The counters only grow, so a test that checks for an exact number of raises must count from
    // the moment `Watch` was called.
    int starts = 0, ends = 0, loops = 0;
    void OnStart(CEftBase*) { ++starts; }
    void OnEnd(CEftBase*) { ++ends; }
    void OnLoop(CEftBase*) { ++loops; }
    void Watch(CEftBase& e) {
        // The delegates hold this object's address, so the listener must stay alive and in place
        // for as long as the effect can still raise one of its lists.
        e.StartList().Add(MakeDelegate(this, &SListener::OnStart));
        e.EndList().Add(MakeDelegate(this, &SListener::OnEnd));
        e.LoopList().Add(MakeDelegate(this, &SListener::OnLoop));
    }
};

// Sets the element's clock and runs the effect once, as the element's update does.
void At(C2DSprite& s, CEftBase& e, uint32_t t) {
    s.m_elapsed = t;
    // A paused or removed effect gets no update here. Once an effect has paused itself at its end,
    // later calls move the clock but change neither the element nor the counters.
    if (!e.IsPaused() && !e.IsRemoved())
        e.Update();
}

// Only the fields under test are set; alpha range, interval and start time keep the struct's
// defaults. The expected numbers below rest on a range from 0 to 1 and an interval of 50 ms.
SEftAlphaBlendParam Alpha(C2DElement* target, uint32_t duration, bool backward, int32_t repeat = 1) {
    SEftAlphaBlendParam p;
    p.target = target;
    p.duration = duration;
    p.backward = backward;
    p.repeatTimes = repeat;
    return p;
}

} // namespace

TEST(EftBase, ConstructionAttachesStoppedAndAddsItsOwnHandlersFirst) {
    C2DSprite s;
    // The constructor attaches the effect to its target, and from then on the element owns it.
    // That is why the tests allocate effects with `new` and do not delete them, except after a
    // detach.
    auto* e = new CEftAlphaBlend(Alpha(&s, 200, false));
    EXPECT_EQ(s.GetEffectCount(), 1u);
    EXPECT_FALSE(e->IsRunning());
    EXPECT_FALSE(e->IsPaused());
    EXPECT_FALSE(e->IsRemoved());
    // A fresh effect already carries one handler of its own in the end list and one in the loop
    // list, so whatever a test adds runs behind these. The start list begins empty.
    EXPECT_EQ(e->EndList().Size(), 1u);
    EXPECT_EQ(e->LoopList().Size(), 1u);
    EXPECT_EQ(e->StartList().Size(), 0u);
    EXPECT_STREQ(e->GetKindName(), "AlphaBlend");
    e->SetName("fade");
    EXPECT_EQ(e->GetName(), "fade");
    // Not running: updates change nothing.
    At(s, *e, 500);
    EXPECT_FLOAT_EQ(s.m_alpha, 1.0f);
}

TEST(EftAlphaBlend, OneWayPassDoublesTheStep) {
    C2DSprite s;
    auto* e = new CEftAlphaBlend(Alpha(&s, 200, false));
    SListener l;
    l.Watch(*e);
    // 200 ms at 50 ms per step is four steps, or 0.25 each. A pass without the way back doubles
    // that to 0.5, so it crosses the range in two steps and takes 100 ms, half of the nominal
    // duration.
    EXPECT_FLOAT_EQ(e->m_step, 0.5f);
    s.m_elapsed = 50;
    e->Play();
    At(s, *e, 50); // first step: start value, start list
    EXPECT_FLOAT_EQ(s.m_alpha, 0.0f);
    EXPECT_EQ(l.starts, 1);
    At(s, *e, 100);
    EXPECT_FLOAT_EQ(s.m_alpha, 0.5f);
    At(s, *e, 150);
    EXPECT_FLOAT_EQ(s.m_alpha, 1.0f);
    EXPECT_EQ(l.loops, 1);
    EXPECT_EQ(e->GetRepeatCount(), 1u);
    EXPECT_EQ(l.ends, 0); // the end comes at the earliest in the next frame
    // The pass was counted at 150, but the repeat limit takes effect only in this later update.
    // The effect then pauses itself and stays "running", so a finished effect is told by its pause
    // and not by `IsRunning`.
    At(s, *e, 200);
    EXPECT_GE(l.ends, 1);
    EXPECT_TRUE(e->IsPaused());
    EXPECT_TRUE(e->IsRunning());
    EXPECT_FLOAT_EQ(s.m_alpha, 1.0f);
    // Playing again clears the pause and starts from the start value.
    e->Play();
    EXPECT_FALSE(e->IsPaused());
    // No update lies between `Play` and this check: `Play` itself writes the start value and
    // clears the pass count.
    EXPECT_FLOAT_EQ(s.m_alpha, 0.0f);
    EXPECT_EQ(e->GetRepeatCount(), 0u);
}

TEST(EftAlphaBlend, BackwardPassGoesThereAndBackInFourHundredMs) {
    C2DSprite s;
    auto* e = new CEftAlphaBlend(Alpha(&s, 200, true));
    // With the way back included the step is not doubled: 1 / (200 / 50) = 0.25. Four steps up and
    // four down make eight steps of 50 ms.
    EXPECT_FLOAT_EQ(e->m_step, 0.25f);
    e->Play();
    At(s, *e, 100);
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f};
    for (int i = 0; i < 8; ++i) {
        // Checked before each step, so the count must still be 0 at the turning point, after four
        // steps. Only the return to the start value completes a pass.
        EXPECT_EQ(e->GetRepeatCount(), 0u) << i;
        At(s, *e, 100 + 50 * (i + 1));
        EXPECT_FLOAT_EQ(s.m_alpha, expected[i]) << i;
    }
    EXPECT_EQ(e->GetRepeatCount(), 1u);
}

TEST(EftAlphaBlend, AFrameOf130MsMakesTwoStepsAndDropsTheRest) {
    C2DSprite s;
    SEftAlphaBlendParam p = Alpha(&s, 1000, false, -1); // step 0.1
    auto* e = new CEftAlphaBlend(p);
    e->Play();
    // The first update only sets the start value and the time from which steps are counted. The
    // 130 ms therefore run from 10 to 140.
    At(s, *e, 10);
    At(s, *e, 140);
    EXPECT_NEAR(s.m_alpha, 0.2f, 1e-6);
    // The last step time becomes the time of the update, 140, and not 10 + 2 * 50 = 110. This is
    // what drops the remainder.
    EXPECT_EQ(e->GetLastStepTime(), 140u);
    // 30 ms were dropped: 20 more make no step, although 50 ms have passed since the last one.
    At(s, *e, 160);
    EXPECT_NEAR(s.m_alpha, 0.2f, 1e-6);
    // 190 - 140 = 50 ms is one full interval again, hence exactly one more step of 0.1.
    At(s, *e, 190);
    EXPECT_NEAR(s.m_alpha, 0.3f, 1e-6);
}

TEST(EftAlphaBlend, WaitsForItsStartTimeOnTheElementClock) {
    C2DSprite s;
    SEftAlphaBlendParam p = Alpha(&s, 200, false);
    p.startTime = 1000;
    p.startAlpha = 0.2f;
    // A value that is neither the start nor the end alpha, so any write before the start time
    // would show.
    s.m_alpha = 0.9f;
    auto* e = new CEftAlphaBlend(p);
    SListener l;
    l.Watch(*e);
    e->Start();
    for (uint32_t t = 400; t < 1000; t += 50)
        At(s, *e, t);
    EXPECT_EQ(l.starts, 0);
    EXPECT_FLOAT_EQ(s.m_alpha, 0.9f);
    // The start time itself already counts as reached. The loop above stopped at 950, so this is
    // the first update that may act.
    At(s, *e, 1000);
    EXPECT_EQ(l.starts, 1);
    EXPECT_FLOAT_EQ(s.m_alpha, 0.2f);
}

TEST(EftAlphaBlend, RepeatLimits) {
    struct Case {
        int32_t repeat;
        bool endsAtFirstUpdate;
        bool everEnds;
    };
    // A limit of 0 is met before any pass and ends the effect in its first update, 1 ends it after
    // one pass, and -1 means no limit.
    for (const Case c : {Case{0, true, true}, Case{1, false, true}, Case{-1, false, false}}) {
        C2DSprite s;
        auto* e = new CEftAlphaBlend(Alpha(&s, 200, false, c.repeat));
        SListener l;
        l.Watch(*e);
        e->Play();
        // `Play` has already written the start value. Overwriting it here makes sure that the 0.0
        // expected below comes from the first update.
        s.m_alpha = 0.7f;
        At(s, *e, 50);
        EXPECT_EQ(l.ends > 0, c.endsAtFirstUpdate) << c.repeat;
        EXPECT_FLOAT_EQ(s.m_alpha, 0.0f) << c.repeat; // the first step happens all the same
        EXPECT_EQ(e->IsPaused(), c.endsAtFirstUpdate) << c.repeat;
        // These are 39 more updates. A one-way pass needs two steps, so the endless case gets well
        // past the ten passes asked for below, while a paused effect is skipped by `At`.
        for (uint32_t t = 100; t <= 2000; t += 50)
            At(s, *e, t);
        EXPECT_EQ(l.ends > 0, c.everEnds) << c.repeat;
        if (c.repeat == -1) {
            EXPECT_GE(e->GetRepeatCount(), 10u);
        }
    }
}

TEST(EftAlphaBlend, EqualStartAndEndNeverCompleteAPass) {
    C2DSprite s;
    SEftAlphaBlendParam p = Alpha(&s, 200, false);
    // With no distance to cover the step is 0 and the end value never counts as reached. Even a
    // limit of one pass then leaves the effect running without end.
    p.startAlpha = p.endAlpha = 0.5f;
    auto* e = new CEftAlphaBlend(p);
    e->Play();
    // 3000 ms is thirty times the 100 ms that a one-way pass of this duration takes when its two
    // values differ.
    for (uint32_t t = 50; t <= 3000; t += 50)
        At(s, *e, t);
    EXPECT_EQ(e->GetRepeatCount(), 0u);
    EXPECT_FALSE(e->IsPaused());
    EXPECT_FLOAT_EQ(s.m_alpha, 0.5f);
}

TEST(EftAlphaBlend, ResetStopsAndRestoresTheStartValue) {
    C2DSprite s;
    auto* e = new CEftAlphaBlend(Alpha(&s, 200, false));
    e->Play();
    At(s, *e, 50);
    At(s, *e, 100);
    // The alpha stands at 0.5 here. `Reset` writes the start value at once and clears the running
    // state, unlike a normal end, which pauses the effect and leaves the end value in place.
    e->Reset();
    EXPECT_FALSE(e->IsRunning());
    EXPECT_FLOAT_EQ(s.m_alpha, 0.0f);
    At(s, *e, 150);
    EXPECT_FLOAT_EQ(s.m_alpha, 0.0f);
}

TEST(EftAlphaBlend, ZeroIntervalStepsEveryMillisecondInsteadOfDividingByZero) {
    C2DSprite s;
    SEftAlphaBlendParam p = Alpha(&s, 10, false);
    // An interval of 0 is raised to 1 ms. The duration of 10 ms then gives ten steps, doubled to
    // 0.2 each for one way, and the 5 ms between the two updates make five of them: 5 * 0.2 = 1.0.
    p.interval = 0;
    auto* e = new CEftAlphaBlend(p);
    EXPECT_EQ(e->GetInterval(), 1u);
    e->Play();
    At(s, *e, 5);
    At(s, *e, 10);
    EXPECT_FLOAT_EQ(s.m_alpha, 1.0f);
}

TEST(EftTransform, MovesFromWhereTheElementStandsToTheTargetOnce) {
    C2DSprite s;
    s.m_x = 10;
    s.m_y = 20;
    SEftTransformParam p;
    p.target = &s;
    p.startX = 10;
    p.startY = 20;
    p.endX = 110;
    p.endY = 220;
    auto* e = new CEftTransform(p);
    SListener l;
    l.Watch(*e);
    EXPECT_STREQ(e->GetKindName(), "Transform");
    // `IsFinished` is true whenever no move is in progress: before the start, after the last pass
    // and after a reset.
    EXPECT_TRUE(e->IsFinished()) << "never started";
    e->Start();
    EXPECT_FALSE(e->IsFinished());
    At(s, *e, 50);
    EXPECT_EQ(l.starts, 1);
    // 1000 ms nominal at 50 ms per step, one way: ten steps of (10, 20).
    for (int i = 1; i <= 10; ++i) {
        // The check precedes the step, so the move must count as unfinished up to the tenth step,
        // the one that arrives.
        EXPECT_FALSE(e->IsFinished()) << i;
        At(s, *e, 50 + 50 * i);
        EXPECT_FLOAT_EQ(s.m_x, 10.0f + 10.0f * i) << i;
        EXPECT_FLOAT_EQ(s.m_y, 20.0f + 20.0f * i) << i;
    }
    EXPECT_EQ(e->GetRepeatCount(), 1u);
    EXPECT_EQ(l.loops, 0); // the move counts passes directly
    // The tenth step counted the pass; the end list is raised one update later, as with the alpha
    // effect.
    At(s, *e, 600);
    EXPECT_EQ(l.ends, 1);
    EXPECT_TRUE(e->IsPaused());
    EXPECT_FLOAT_EQ(s.m_x, 110.0f);
    // Still running after its last pass, and finished.
    EXPECT_TRUE(e->IsRunning());
    EXPECT_TRUE(e->IsFinished());
    // A reset puts the element back where the move began and counts as finished too.
    e->Reset();
    EXPECT_TRUE(e->IsFinished());
    EXPECT_FLOAT_EQ(s.m_x, 10.0f);
}

TEST(EftTransform, StartsFromTheCurrentPositionAtTheFirstStep) {
    C2DSprite s;
    SEftTransformParam p;
    p.target = &s;
    p.endX = 100;
    p.endY = 0;
    p.duration = 100; // two steps of 50 one way, from where the element stands
    auto* e = new CEftTransform(p);
    // The element is moved after the effect was built. The start point must therefore be read at
    // the first step and not in the constructor.
    s.m_x = 60;
    e->Start();
    At(s, *e, 50);
    EXPECT_FLOAT_EQ(e->m_start.x, 60.0f);
    // The way left is 100 - 60 = 40. Doubled for one way and spread over 100 / 50 = 2 nominal
    // steps it gives 40 per step, so the single step at 100 arrives.
    EXPECT_FLOAT_EQ(e->m_step.x, 80.0f / 2.0f);
    At(s, *e, 100);
    EXPECT_FLOAT_EQ(s.m_x, 100.0f);
    EXPECT_EQ(e->GetRepeatCount(), 1u);
}

TEST(EftTransform, BackwardMoveClampsOnlyWhenBothComponentsArrive) {
    C2DSprite s;
    SEftTransformParam p;
    p.target = &s;
    p.endX = 100;
    p.endY = 40;
    p.duration = 200;
    p.backward = true;
    auto* e = new CEftTransform(p);
    e->Play();
    At(s, *e, 50);
    // Four steps of (25, 10) bring both components to the end point in the same update, at 250.
    // Only then does the direction flag turn to 0.
    for (uint32_t t = 100; t <= 250; t += 50)
        At(s, *e, t);
    EXPECT_FLOAT_EQ(s.m_x, 100.0f);
    EXPECT_FLOAT_EQ(s.m_y, 40.0f);
    EXPECT_EQ(e->m_forward, 0);
    for (uint32_t t = 300; t <= 450; t += 50)
        At(s, *e, t);
    EXPECT_FLOAT_EQ(s.m_x, 0.0f);
    EXPECT_FLOAT_EQ(s.m_y, 0.0f);
    // The way back takes four steps as well, and the pass is counted once the element stands at
    // its start point again.
    EXPECT_EQ(e->GetRepeatCount(), 1u);
}

TEST(EftScale, NoAttributesNeverEndAndTheCentreIsKept) {
    C2DSprite s;
    SEftScaleParam p;
    p.target = &s;
    p.centreX = 12;
    p.centreY = 34;
    auto* e = new CEftScale(p);
    EXPECT_STREQ(e->GetKindName(), "Scale");
    // With no ratios given, nothing is left to scale, so no pass completes, as with equal alpha
    // values. The centre is handed to the element all the same.
    e->Play();
    for (uint32_t t = 50; t <= 3000; t += 50)
        At(s, *e, t);
    EXPECT_EQ(e->GetRepeatCount(), 0u);
    EXPECT_FALSE(e->IsPaused());
    EXPECT_FLOAT_EQ(s.m_scaleCentreX, 12.0f);
    EXPECT_FLOAT_EQ(s.m_scaleCentreY, 34.0f);
}

TEST(EftScale, ScalesToTheEndRatio) {
    C2DSprite s;
    SEftScaleParam p;
    p.target = &s;
    p.startRatioX = 1.0f;
    p.startRatioY = 1.0f;
    p.endRatioX = 2.0f;
    p.endRatioY = 3.0f;
    p.duration = 200;
    auto* e = new CEftScale(p);
    e->Play();
    At(s, *e, 50);
    // The steps are (2 - 1) * 2 / 4 = 0.5 across and (3 - 1) * 2 / 4 = 1.0 down. Both axes need
    // two steps and arrive together.
    At(s, *e, 100);
    EXPECT_FLOAT_EQ(s.m_scaleX, 1.5f);
    EXPECT_FLOAT_EQ(s.m_scaleY, 2.0f);
    At(s, *e, 150);
    EXPECT_FLOAT_EQ(s.m_scaleX, 2.0f);
    EXPECT_FLOAT_EQ(s.m_scaleY, 3.0f);
    EXPECT_EQ(e->GetRepeatCount(), 1u);
    e->Reset();
    EXPECT_FLOAT_EQ(s.m_scaleX, 1.0f);
}

namespace {

// A local clock that the rotation reads, installed for one test.
class CRotationClock {
public:
    // Tests declare this object before the sprite. Locals are destroyed in reverse order, so the
    // clock outlives the sprite and the effects it owns.
    CRotationClock() : m_clock(CreateLocalTime()), m_inst(nullptr, m_clock, nullptr) { m_clock->SetTime(1); }
    void Set(uint32_t t) { m_clock->SetTime(t); }

private:
    // Must stay declared before `m_inst`: members are initialised in declaration order, and
    // `m_inst` is given this pointer.
    ILocalTime* m_clock; // owned by m_inst
    CInstanceMgr m_inst;
};

// Reads the angle back from a quaternion about the z axis, with sin(a/2) in [2] and cos(a/2) in
// [3]. At 270 degrees these are 0.707 and -0.707, `atan2` gives 135 degrees and doubling restores
// 270. Results can differ by a whole turn, since a quaternion and its negative mean the same
// rotation.
float AngleOf(const C2DSprite& s) { return 2.0f * std::atan2(s.m_rot[2], s.m_rot[3]); }

} // namespace

TEST(EftCircumgyrate, From270To360StepsFourAndAHalfDegreesAndWraps) {
    CRotationClock clock;
    C2DSprite s;
    SEftCircumgyrateParam p;
    p.target = &s;
    p.startAngle = 270;
    p.endAngle = 360;
    p.centreX = 5;
    p.centreY = 6;
    auto* e = new CEftCircumgyrate(p);
    SListener l;
    l.Watch(*e);
    EXPECT_STREQ(e->GetKindName(), "Circumgyrate");
    // 90 degrees over 1000 / 50 = 20 steps is 4.5 each. The rotation does not double its step as
    // the one-way alpha pass does.
    EXPECT_NEAR(e->m_step, 4.5f * kEftDegToRad, 1e-6);
    clock.Set(1000);
    // `Play` raises the start list and turns the element to the start angle at once, without
    // waiting for an update.
    e->Play();
    EXPECT_EQ(l.starts, 1);
    EXPECT_NEAR(AngleOf(s), 270 * kEftDegToRad, 1e-4);
    // Nineteen steps reach 270 + 85.5 = 355.5 degrees, one step short of the end, so no pass may
    // be counted yet.
    for (int i = 1; i <= 19; ++i) {
        clock.Set(1000 + 50 * i);
        e->Update();
    }
    EXPECT_EQ(e->GetRepeatCount(), 0u);
    EXPECT_NEAR(e->m_angle, (270 + 19 * 4.5f) * kEftDegToRad, 1e-4);
    clock.Set(2000);
    e->Update();
    EXPECT_EQ(e->GetRepeatCount(), 1u);
    // The angle may rest at 0 or a rounding error below a full turn, and both are right. The added
    // 0.001 carries the second case past the full turn, so `fmod` yields about 0.001 for either.
    EXPECT_NEAR(std::fmod(e->m_angle + 0.001f, 6.2831855f), 0.001f, 1e-4);
    EXPECT_FLOAT_EQ(s.m_rotCentreX, 5.0f);
    EXPECT_FLOAT_EQ(s.m_rotCentreY, 6.0f);
    clock.Set(2050);
    e->Update();
    EXPECT_GE(l.ends, 1);
    EXPECT_TRUE(e->IsPaused());
}

TEST(EftCircumgyrate, RotateToStartsFromTheCurrentAngle) {
    CRotationClock clock;
    C2DSprite s;
    SEftCircumgyrateParam p;
    p.target = &s;
    p.repeatTimes = -1;
    auto* e = new CEftCircumgyrate(p);
    // Given in radians, while `RotateTo` takes degrees and converts them. The value differs from
    // the configured start angle, so the check below shows which of the two is used.
    e->m_angle = 1.0f;
    clock.Set(500);
    e->RotateTo(90.0f, 0.0f, 10000.0f, 1);
    EXPECT_FLOAT_EQ(e->m_startAngle, 1.0f);
    EXPECT_FLOAT_EQ(e->m_endAngle, 90.0f * kEftDegToRad);
    // The divisor is 20 / 50 = 0.4 steps, so the step is 2.5 times the distance: 0.571 / 0.4 =
    // 1.43 radians. One update is enough to pass the end angle.
    EXPECT_FLOAT_EQ(e->m_step, (90.0f * kEftDegToRad - 1.0f) / (20.0f / 50.0f));
    EXPECT_EQ(e->m_stopAtLimit, 1);
    EXPECT_NEAR(AngleOf(s), 1.0f, 1e-5);
    clock.Set(550);
    e->Update();
    EXPECT_EQ(e->GetRepeatCount(), 1u);
    // Stop-at-limit: nothing moves any more.
    const float angle = e->m_angle;
    clock.Set(1000);
    e->Update();
    EXPECT_FLOAT_EQ(e->m_angle, angle);
}

TEST(EftCircumgyrate, SpinUpThenSpinDownToAStop) {
    CRotationClock clock;
    C2DSprite s;
    SEftCircumgyrateParam p;
    p.target = &s;
    p.repeatTimes = -1;
    p.duration = 500; // 10 steps of 36 degrees
    auto* e = new CEftCircumgyrate(p);
    const float maxStep = e->m_maxStep;
    clock.Set(100);
    e->Play();
    e->SetStart(4, 0.0f);
    EXPECT_FLOAT_EQ(e->m_accel, maxStep / 4);
    uint32_t t = 100;
    // Four steps of a quarter each reach the full speed. The two further updates show that the
    // step is held at the maximum and does not keep growing.
    for (int i = 0; i < 6; ++i) {
        t += 50;
        clock.Set(t);
        e->Update();
    }
    EXPECT_FLOAT_EQ(e->m_step, maxStep);
    e->StopAt(5, 1.0f);
    // The spin-down begins once the angle still to turn (modulo a full turn) is within 0.1 of
    // step * step / 5; it then slows by a fifth of the step per step until it rests.
    int i = 0;
    // The bound of 200 updates turns a stop that never begins into a failed check below instead of
    // an endless loop.
    for (; i < 200 && e->m_stopPending; ++i) {
        t += 50;
        clock.Set(t);
        e->Update();
    }
    ASSERT_EQ(e->m_stopPending, 0);
    EXPECT_FLOAT_EQ(e->m_accel, -maxStep / 5);
    // Slowing by a fifth per step needs about five updates. Both values must come out as exactly
    // 0, since any remainder would keep the element creeping.
    for (int k = 0; k < 20 && e->m_accel != 0.0f; ++k) {
        t += 50;
        clock.Set(t);
        e->Update();
    }
    EXPECT_FLOAT_EQ(e->m_accel, 0.0f);
    EXPECT_FLOAT_EQ(e->m_step, 0.0f);
}

TEST(EftCircumgyrate, StopAtWithoutStepsDoesNotHang) {
    CRotationClock clock;
    C2DSprite s;
    SEftCircumgyrateParam p;
    p.target = &s;
    p.repeatTimes = -1;
    auto* e = new CEftCircumgyrate(p);
    clock.Set(100);
    e->Play();
    e->StopAt(0, 1.0f);
    // No steps plans the spin-down over one step: the stop is reached within a few turns and
    // every value stays a number.
    for (uint32_t t = 150; t < 150 + 400 * 50 && e->m_stopPending; t += 50) {
        clock.Set(t);
        e->Update();
    }
    EXPECT_EQ(e->m_stopPending, 0);
    // A division by zero steps would leave infinity or NaN in the acceleration and from there
    // spread to the step and the angle.
    EXPECT_TRUE(std::isfinite(e->m_accel));
    EXPECT_TRUE(std::isfinite(e->m_step));
    EXPECT_TRUE(std::isfinite(e->m_angle));
}

namespace {

std::vector<STexRect> Frames(int n) {
    std::vector<STexRect> f;
    for (int i = 0; i < n; ++i)
        f.push_back(STexRect{uint32_t(100 + i), i * 10, 0, i * 10 + 10, 8, uint8_t(i % 2)});
    return f;
}

SEftAnimationParam Anim(C2DElement* target, int32_t repeat = -1) {
    SEftAnimationParam p;
    p.target = target;
    p.interval = 100;
    p.repeatTimes = repeat;
    return p;
}

} // namespace

TEST(EftAnimation, PlaysWithoutBeingStartedAndLoopsEndlessly) {
    C2DSprite s;
    auto* e = new CEftAnimation(Anim(&s));
    EXPECT_STREQ(e->GetKindName(), "Animation");
    EXPECT_TRUE(e->GetFrames().empty());
    e->SetFrames(Frames(3));
    At(s, *e, 20); // first step: frame 0
    EXPECT_EQ(s.m_pic, 100u);
    At(s, *e, 90); // less than one interval: nothing
    EXPECT_EQ(s.m_pic, 100u);
    At(s, *e, 120);
    EXPECT_EQ(s.m_pic, 101u);
    // Frame 1 has its rectangle flag set: the element takes the source rectangle.
    EXPECT_EQ(s.m_srcRect.left, 10);
    EXPECT_EQ(s.m_srcRect.right, 20);
    EXPECT_EQ(s.m_fullSrcRect.bottom, 8);
    // 200 ms have passed since 120. The pass is counted when the last frame is reached, and the
    // second step then wraps to the first.
    At(s, *e, 320); // two steps: frames 2 and 0
    EXPECT_EQ(s.m_pic, 100u);
    EXPECT_EQ(e->GetRepeatCount(), 1u);
    for (uint32_t t = 420; t < 5000; t += 100)
        At(s, *e, t);
    EXPECT_FALSE(e->IsPaused());
}

TEST(EftAnimation, RepeatTimesEndsAfterAllFramesWereShown) {
    C2DSprite s;
    auto* e = new CEftAnimation(Anim(&s, 1));
    SListener l;
    l.Watch(*e);
    e->SetFrameRange(Frames(2));
    At(s, *e, 10);
    EXPECT_EQ(l.starts, 1);
    At(s, *e, 110);
    EXPECT_EQ(e->GetRepeatCount(), 1u);
    EXPECT_EQ(l.ends, 0);
    // The end leaves the last frame on the element: picture 101 stays and frame 0 is not shown
    // again.
    At(s, *e, 210);
    EXPECT_GE(l.ends, 1);
    EXPECT_TRUE(e->IsPaused());
    EXPECT_EQ(s.m_pic, 101u);
}

TEST(EftAnimation, AnEmptyFrameListShowsNothing) {
    C2DSprite s;
    // A mark that no frame from `Frames` uses, so it shows whether the element's picture was
    // touched.
    s.m_pic = 7;
    auto* e = new CEftAnimation(Anim(&s));
    At(s, *e, 10);
    At(s, *e, 500);
    EXPECT_EQ(s.m_pic, 7u);
    e->SetFrames(Frames(1));
    At(s, *e, 600);
    EXPECT_EQ(s.m_pic, 100u);
    e->Reset();
    EXPECT_EQ(e->GetFrameIndex(), 0u);
}

TEST(EftOnElement, ElementRunsUnpausedEffectsAndDeletesRemovedOnes) {
    C2DSprite s;
    auto* a = new CEftAlphaBlend(Alpha(&s, 200, false, -1));
    auto* b = new CEftAlphaBlend(Alpha(&s, 200, false, -1));
    a->Play();
    b->Play();
    b->SetPause(true);
    s.m_elapsed = 10;
    s.Update(); // no local clock: the element's clock stays where the test put it
    EXPECT_EQ(a->GetLastStepTime(), 10u);
    // Still 0, because the element skips a paused effect altogether, its first step included.
    EXPECT_EQ(b->GetLastStepTime(), 0u);
    // `Remove` only marks the effect. The element deletes it in its next update, after which `a`
    // must not be used.
    a->Remove();
    s.Update();
    EXPECT_EQ(s.GetEffectCount(), 1u);
    // Detaching hands the effect back to the caller.
    s.DetachEffect(b);
    EXPECT_EQ(s.GetEffectCount(), 0u);
    delete b;
}

TEST(EftCircumgyrate, EaseToRestsExactlyOnTheAngleAtItsTimeAndStaysThere) {
    struct SCase {
        float from, to, rest; // radians; `rest` is `to` within one turn
    };
    // The targets lie ahead of the start, behind it, below zero and on it. The third one rests at
    // -1.0471976 + 6.2831853 = 5.2359877.
    const SCase cases[] = {{0.5f, 2.0943952f, 2.0943952f}, {3.0f, 2.0943952f, 2.0943952f},
                           {1.0f, -1.0471976f, 5.2359877f}, {0.0f, 0.0f, 0.0f}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.to);
        CRotationClock clock;
        C2DSprite s;
        SEftCircumgyrateParam p;
        p.target = &s;
        p.repeatTimes = -1;
        auto* e = new CEftCircumgyrate(p);
        clock.Set(100);
        e->Play();
        // Written after `Play`, which sets the effect to its own start angle, and before `EaseTo`,
        // which begins from the current one.
        e->m_angle = c.from;
        e->EaseTo(3000, c.to);
        float last = c.from, turned = 0.0f;
        for (uint32_t t = 120; t <= 3100; t += 20) {
            clock.Set(t);
            e->Update();
            // The angle falls by a full turn when it wraps, for example from 6.2 to 0.1. Adding
            // the turn back gives the true advance of about 0.18.
            float d = e->m_angle - last;
            if (d < 0.0f)
                d += 6.2831855f;
            EXPECT_GE(d, 0.0f); // always forward
            turned += d;
            last = e->m_angle;
            if (t < 3100)
                EXPECT_FALSE(e->IsAtRest()) << t;
            if (t == 3100)
                EXPECT_TRUE(e->IsAtRest());
        }
        EXPECT_NEAR(e->m_angle, c.rest, 1e-4);
        // The bound lies just under a full turn of 6.2832 to allow for rounding. The last case
        // needs it: start and target are equal, yet the element must still go round once.
        EXPECT_GT(turned, 6.28f); // at least one whole turn before the rest
        clock.Set(9000);
        e->Update();
        EXPECT_NEAR(e->m_angle, c.rest, 1e-4);
        // Sine and cosine are compared because the angle read from the quaternion may be off by
        // whole turns.
        EXPECT_NEAR(std::cos(AngleOf(s)), std::cos(c.rest), 1e-4);
        EXPECT_NEAR(std::sin(AngleOf(s)), std::sin(c.rest), 1e-4);
    }
}
