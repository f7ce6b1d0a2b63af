// The effect meter: its camera, ends and hidden places, the transition towards a value, the swap
// to another range's effect, the shown value and the owner's end time (no effect manager: the
// instance handle keeps the place the meter gives it).
#include <gtest/gtest.h>

#include <memory>

#include "EffectSimFixture.h"
#include "platform/gfx/Device.h"
#include "support/FakeLocalTime.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/TestRenderSystem.h"
#include "system/InstanceMgr.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectMeter.h"

namespace {

constexpr int32_t kIds[3] = {11, 12, 13};
// The upper ends of three ranges: 0 to 100, 100 to 200 and 200 to 300, each played by the effect
// at the same index in kIds.
constexpr int32_t kPoints[3] = {100, 200, 300};

// Runs the meter on a clock the test moves by hand, so that every transition can be stopped at an
// exact millisecond.
class EffectMeterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock = new testsupport::CFakeLocalTime;
        clock->now = 5000;
        inst = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
    }
    // A vertical meter moves its effect along y, a flat one along x. The flat low end comes from
    // the width: 40 x -0.625 = -25. The high end is 0 for the vertical one.
    std::unique_ptr<CEffectMeter> Make(bool vertical)
    {
        // 40 x 200 pixels: the vertical low end is 200 x -0.625 = -125.
        return std::unique_ptr<CEffectMeter>(
            CEffectMeter::Create(kIds, plat::gfx::Rect{100, 100, 140, 300}, 0, kPoints, 100.0f, vertical));
    }
    float Y(const CEffectMeter& m) const { return m.GetInstance()->GetPosition().y; }

    testsupport::CFakeLocalTime* clock = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> inst;
};

TEST_F(EffectMeterTest, CreateSetsTheCameraTheEndsAndAHiddenFirstEffect)
{
    auto meter = Make(true);
    EXPECT_EQ(meter->GetLowEnd(), -125.0f);
    EXPECT_EQ(meter->GetHighEnd(), 0.0f);
    EXPECT_EQ(meter->GetView()._43, 1000.0f);
    // The scale is 2 x 800 divided by the rectangle's size, here 40 for x and 200 for y.
    EXPECT_FLOAT_EQ(meter->GetProjection()._11, 2.0f * 800.0f / 40.0f);
    EXPECT_FLOAT_EQ(meter->GetProjection()._22, 2.0f * 800.0f / 200.0f);
    EXPECT_FLOAT_EQ(meter->GetProjection()._33, 1200.0f / 400.0f);
    const CEffectInstance* effect = meter->GetInstance();
    EXPECT_EQ(effect->GetEffectId(), 11);
    // A place this far out keeps the effect out of the picture until the meter is visible.
    EXPECT_EQ(effect->GetPosition().y, -10000.0f);
    EXPECT_EQ(effect->GetRotation().x, -90.0f);
    EXPECT_EQ(effect->GetRotation().y, 90.0f);
    EXPECT_EQ(effect->GetScale().z, 100.0f);
    EXPECT_EQ(meter->GetShownValue(), 0);
    EXPECT_FALSE(meter->IsVisible());

    auto flat = Make(false);
    EXPECT_EQ(flat->GetLowEnd(), -25.0f);
    EXPECT_FLOAT_EQ(flat->GetProjection()._22, -8.0f) << "drawn upside down";
    EXPECT_EQ(flat->GetInstance()->GetPosition().x, -10000.0f);
    EXPECT_EQ(flat->GetInstance()->GetRotation().x, 0.0f);
    EXPECT_EQ(flat->GetInstance()->GetRotation().y, 90.0f);
}

TEST_F(EffectMeterTest, AValueIsReachedOverTheTransition)
{
    auto meter = Make(true);
    meter->SetVisible(true);
    meter->SetValue(50);
    // A transition takes 500 ms from the moment the value is set, here 5000.
    EXPECT_EQ(meter->GetEndTime(), 5500u);
    // Each range gets its own target on one common line: -125 + 125 x (50 - start) / 100, where
    // start is 0, 100 or 200. Targets below the low end of -125 belong to ranges the value has not
    // reached.
    EXPECT_EQ(meter->GetTargetPosition(0), -62.5f);
    EXPECT_EQ(meter->GetTargetPosition(1), -187.5f);
    EXPECT_EQ(meter->GetTargetPosition(2), -312.5f);
    clock->now = 5250;
    // Half of the time has gone, so the place is midway between -125 and -62.5 and the shown value
    // midway between 0 and 50.
    meter->Render();
    EXPECT_EQ(meter->GetCurrentPosition(0), -93.75f);
    EXPECT_EQ(Y(*meter), -93.75f);
    EXPECT_EQ(meter->GetShownValue(), 25);
    clock->now = 5500;
    meter->Render();
    EXPECT_EQ(meter->GetShownValue(), 50);
    EXPECT_EQ(Y(*meter), -62.5f);
}

TEST_F(EffectMeterTest, LeavingTheRangeSwapsToTheRangeThatStaysInside)
{
    auto meter = Make(true);
    meter->SetVisible(true);
    meter->SetValue(50);
    clock->now = 5500;
    meter->Render();
    meter->SetValue(300);
    EXPECT_EQ(meter->GetTargetPosition(0), 250.0f) << "not clamped";
    EXPECT_EQ(meter->GetTargetPosition(2), 0.0f);
    clock->now = 5750;
    meter->Render();
    // Halfway from 50 to 300, range 0 stands at 93.75, above the high end, and range 2 at -156.25,
    // below the low end. Only range 1, at -31.25, lies between -125 and 0, so its effect 12 takes
    // over.
    EXPECT_EQ(meter->GetPlayingRange(), 1);
    EXPECT_EQ(meter->GetInstance()->GetEffectId(), 12);
    EXPECT_EQ(Y(*meter), -31.25f);
}

TEST_F(EffectMeterTest, EdgeCasesOfValues)
{
    auto meter = Make(true);
    meter->SetValue(100); // P1: range 0 on the high end, range 1 on the low end
    EXPECT_EQ(meter->GetTargetPosition(0), 0.0f);
    EXPECT_EQ(meter->GetTargetPosition(1), -125.0f);
    const uint32_t end = meter->GetEndTime();
    // Values just outside 0 to 300 are ignored as a whole. The clock moves on before each call, so
    // a restarted transition would show as a later end time.
    for (int32_t outside : {-1, 301}) {
        clock->now += 10;
        meter->SetValue(outside);
        EXPECT_EQ(meter->GetTargetValue(), 100) << outside;
        EXPECT_EQ(meter->GetEndTime(), end) << outside;
    }
    // Hidden whatever the value while not visible.
    clock->now = end;
    meter->Render();
    EXPECT_EQ(Y(*meter), -10000.0f);
    meter->SetVisible(true);
    meter->Render();
    // Value 100 is the very top of range 0, so the effect stands on the high end.
    EXPECT_EQ(Y(*meter), 0.0f);
}

TEST_F(EffectMeterTest, AnEndTimeOfStartPlusOneJumpsToTheTarget)
{
    auto meter = Make(true);
    meter->SetVisible(true);
    meter->SetValue(80);
    // The owner can shorten a running transition: with the end at 5001, one millisecond is enough
    // to reach 80, which lies at -125 + 125 x 0.8 = -25.
    meter->SetEndTime(meter->GetStartTime() + 1);
    clock->now += 1;
    meter->Render();
    EXPECT_EQ(meter->GetShownValue(), 80);
    EXPECT_EQ(Y(*meter), -25.0f);
    meter->Reset();
    EXPECT_EQ(meter->GetInstance(), nullptr);
    meter->Render(); // nothing left to place
}

// With the effect manager: the meter's instance plays in pass 0 with its camera and viewport,
// takes the meter's places and is drawn on the null back end.
class EffectMeterWithManager : public effectsim::EffectSimTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, since the effects added below rely on it.
        EffectSimTest::SetUp();
        clock = new testsupport::CFakeLocalTime;
        clock->now = 100;
        inst = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
        // All three ids get an effect, because a meter may swap to any of them.
        for (int id : kIds)
            OneRoot(id, effectsim::QuadElement(100000));
    }
    testsupport::CFakeLocalTime* clock = nullptr;
    std::unique_ptr<CInstanceMgr> inst;
};

TEST_F(EffectMeterWithManager, TheMeterPlaysInItsRectangleWithItsCamera)
{
    std::unique_ptr<CEffectMeter> meter(
        CEffectMeter::Create(kIds, plat::gfx::Rect{100, 100, 140, 300}, 0, kPoints, 100.0f, true));
    // The record belongs to the effect manager and is read again after Render, to show that the
    // meter's new place arrives there.
    EftInstanceRecord* record = mgr->GetRecord(meter->GetInstance()->GetSlot());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->pass, 0);
    EXPECT_EQ(record->hasCamera, 1);
    EXPECT_EQ(record->fullViewport, 0);
    EXPECT_EQ(record->viewport.left, 100);
    EXPECT_EQ(record->viewport.bottom, 300);
    EXPECT_EQ(record->view._43, meter->GetView()._43);
    EXPECT_EQ(record->projection._22, meter->GetProjection()._22);
    EXPECT_EQ(record->position.y, -10000.0f);
    meter->SetVisible(true);
    meter->SetValue(50);
    // The full 500 ms pass, so the place is the target itself.
    clock->now += 500;
    meter->Render();
    EXPECT_EQ(record->position.y, -62.5f);
    EXPECT_EQ(record->rotation.x, -90.0f);

    plat::gfx::Device* device = testsupport::CreateTestDevice(plat::gfx::BackendKind::Null);
    ASSERT_NE(device, nullptr);
    device->BeginScene();
    // The tick comes before the draw, and the draws are read before the device is released.
    mgr->TickAll(nullptr);
    mgr->DrawPass(device, 0, 0);
    EXPECT_FALSE(testsupport::RecordedDraws(device).empty());
    device->EndScene();
    device->Release();
    meter->Reset();
}

} // namespace
