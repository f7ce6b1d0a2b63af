// The effect handle: playing, options, transform and spin, stopping and owner checks.
#include <gtest/gtest.h>

#include "system/effect/EffectSimFixture.h"
#include "system/effect/EffectInstance.h"
#include "system/options/GameOption.h"

using plat::math::Vector3;

namespace {

// Plays effects through handles and compares what the handle reports with the manager's record of
// the slot it holds. A handle keeps an effect id, a slot and a transform; Play takes a slot and
// makes nodes, SetTransform and SetViewportRect write to the slot's record, and Stop removes the
// nodes. Slots are reused, so a write has to pass a check that the record's owner is still this
// handle. Template 5 lives 3 ticks and template 6 lives 10, which lets a test choose between an
// effect that ends and one that stays.
class EffectHandleTest : public effectsim::EffectSimTest {
protected:
    void SetUp() override
    {
        EffectSimTest::SetUp();
        OneRoot(5, effectsim::QuadElement(3));
        OneRoot(6, effectsim::QuadElement(10));
    }
    // Category 2 is gated by neither option: the case table below has 0 following the player
    // option and 1 the scene option.
    static constexpr int32_t kAlways = 2;
};

TEST_F(EffectHandleTest, PlayingTheStoredIdAgainDoesNothingEvenAfterTheEffectEnded)
{
    CEffectInstance h;
    EXPECT_TRUE(h.IsFinished()); // idle
    h.Play(5, kAlways, 0);
    EXPECT_EQ(h.GetSlot(), 0);
    EXPECT_EQ(h.GetEffectId(), 5);
    EXPECT_EQ(mgr->GetLiveCount(), 1);
    EXPECT_FALSE(h.IsFinished());
    // Three ticks use up the life of 3; the slot is given back, but the handle still stores id 5.
    Ticks(3);
    EXPECT_EQ(mgr->GetLiveCount(), 0);
    EXPECT_TRUE(h.IsFinished());
    // The id equals the stored one, so no node is made and no slot is taken, although nothing is
    // running any more.
    h.Play(5, kAlways, 0);
    EXPECT_EQ(mgr->GetLiveCount(), 0);
    EXPECT_EQ(mgr->GetUsedSlots().size(), 0u);

    // Another id starts a second instance and leaves the first running.
    h.Play(6, kAlways, 0);
    const int first = h.GetSlot();
    h.Play(5, kAlways, 0);
    EXPECT_NE(h.GetSlot(), first);
    EXPECT_EQ(mgr->GetLiveCount(), 2);
    EXPECT_EQ(mgr->GetRecord(first)->owner, &h);
    EXPECT_EQ(mgr->GetRecord(h.GetSlot())->owner, &h);
}

TEST_F(EffectHandleTest, OptionsGatePlayerAndSceneEffectsOnly)
{
    CGameOption options("");
    options.SetPlayerEffect(false);
    options.SetSceneEffect(false);
    const struct {
        int32_t category;
        bool playerOn, sceneOn, plays;
    } cases[] = {
        {0, false, true, false}, {0, true, false, true}, {1, true, false, false},
        {1, false, true, true},  {2, false, false, true}, {7, false, false, true},
    };
    // A new handle per case, since a stored id 6 would turn the next Play into a repeat that does
    // nothing.
    for (const auto& c : cases) {
        options.SetPlayerEffect(c.playerOn);
        options.SetSceneEffect(c.sceneOn);
        CEffectInstance h;
        h.Stop(); // stopped flag set: a gated play must not clear it
        h.Play(6, c.category, 0);
        EXPECT_EQ(h.GetEffectId(), c.plays ? 6 : -1) << c.category;
        EXPECT_EQ(h.IsStopped(), !c.plays) << c.category;
        mgr->ResetAll();
    }
}

TEST_F(EffectHandleTest, IdsOutsideTheTableOnlyClearTheStoppedFlag)
{
    CEffectInstance h;
    h.Stop();
    // One id below the table and two above it; 837 is refused as well as the far larger one.
    for (int32_t id : {-5, 837, 100000}) {
        h.Play(id, kAlways, 0);
        EXPECT_EQ(h.GetEffectId(), -1);
        EXPECT_EQ(h.GetSlot(), -1);
        EXPECT_FALSE(h.IsStopped());
        h.Stop();
    }
    EXPECT_TRUE(mgr->GetUsedSlots().empty());
}

TEST_F(EffectHandleTest, SpinStepsTheRotationAndWrapsOnlyAbove360)
{
    CEffectInstance h;
    h.Play(6, kAlways, 0);
    // One step gives 0 + 400, which is above 360 and becomes 0, not 40.
    h.SetSpin(0, 400, 0);
    h.SetTransform(Vector3(1, 2, 3), Vector3(9, 9, 9), Vector3(2, 2, 2));
    EXPECT_EQ(h.GetRotation(), Vector3(0, 0, 0)); // the given rotation is ignored while spinning
    EXPECT_EQ(h.GetPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(mgr->GetRecord(h.GetSlot())->rotation, Vector3(0, 0, 0));

    // Three steps of -10 reach -30 and stay negative: there is no wrap at the lower end. The z
    // angle reaches 3 x 5 = 15.
    h.SetSpin(0, -10, 5);
    for (int i = 0; i < 3; ++i)
        h.SetTransform(Vector3(), Vector3(), Vector3(1, 1, 1));
    EXPECT_EQ(h.GetRotation(), Vector3(0, -30, 15));
    EXPECT_EQ(mgr->GetRecord(h.GetSlot())->rotation, Vector3(0, -30, 15));

    // Without spin the rotation is the given one; SetRotation re-applies the stored transform.
    CEffectInstance plain;
    plain.Play(5, kAlways, 0);
    plain.SetTransform(Vector3(4, 0, 0), Vector3(0, 90, 0), Vector3(1, 1, 1));
    // Passes no position, yet the record keeps (4, 0, 0) because the handle's stored one is
    // applied again.
    plain.SetRotation(Vector3(0, 0, 45));
    const EftInstanceRecord* r = mgr->GetRecord(plain.GetSlot());
    EXPECT_EQ(r->position, Vector3(4, 0, 0));
    EXPECT_EQ(r->rotation, Vector3(0, 0, 45));
}

TEST_F(EffectHandleTest, RecordWorldIsScaleThenYawPitchRollThenTranslation)
{
    EftInstanceRecord r;
    r.SetTransform(Vector3(10, 0, 0), Vector3(0, 90, 0), Vector3(2, 2, 2));
    // (1, 0, 0): scaled to 2, turned 90 degrees about y (left-handed: x goes to -z), moved by 10.
    Vector3 p;
    const Vector3 x(1, 0, 0);
    plat::math::Vec3TransformCoord(&p, &x, &r.world);
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, 0.0f, 1e-5f);
    EXPECT_NEAR(p.z, -2.0f, 1e-5f);
    // The pointer leads to the record's own matrix, not to one supplied from outside.
    EXPECT_EQ(r.worldMatrix, &r.world);
}

TEST_F(EffectHandleTest, StopRemovesTheNodesAndKeepsTheSlot)
{
    CEffectInstance h;
    // Values unlike the defaults, so that the reset by Stop shows: position and rotation go to
    // zero, scale to one.
    h.SetTransform(Vector3(1, 1, 1), Vector3(5, 5, 5), Vector3(3, 3, 3));
    h.Play(6, kAlways, 0);
    const int slot = h.GetSlot();
    h.Stop();
    EXPECT_EQ(mgr->GetLiveCount(), 0);
    EXPECT_EQ(h.GetSlot(), slot);
    EXPECT_EQ(h.GetEffectId(), -1);
    EXPECT_TRUE(h.IsStopped());
    EXPECT_FALSE(h.IsFinished()); // stopped is not finished until it plays again
    EXPECT_EQ(h.GetPosition(), Vector3());
    EXPECT_EQ(h.GetRotation(), Vector3());
    EXPECT_EQ(h.GetScale(), Vector3(1, 1, 1));
    h.Play(6, kAlways, 0);
    EXPECT_FALSE(h.IsStopped());
    EXPECT_FALSE(h.IsFinished());
}

TEST_F(EffectHandleTest, OwnerChecksKeepAnOldHandleOffASlotItNoLongerHolds)
{
    CEffectInstance old, current;
    old.Play(6, kAlways, 0);
    const int slot = old.GetSlot();
    old.Stop(); // the slot goes back on the free stack
    current.Play(6, kAlways, 0);
    // Both handles now hold the same slot number, so only the owner in the record tells them
    // apart.
    ASSERT_EQ(current.GetSlot(), slot);
    EftInstanceRecord* r = mgr->GetRecord(slot);

    // Ignored, as the record belongs to the other handle: the full viewport flag stays 1.
    old.SetViewportRect(plat::gfx::Rect{10, 20, 110, 220});
    EXPECT_EQ(r->fullViewport, 1);
    old.SetTransform(Vector3(7, 7, 7), Vector3(), Vector3(1, 1, 1));
    EXPECT_EQ(r->position, Vector3());

    current.SetViewportRect(plat::gfx::Rect{10, 20, 110, 220});
    EXPECT_EQ(r->fullViewport, 0);
    EXPECT_EQ(r->viewport.right, 110);
    EXPECT_EQ(r->viewport.bottom, 220);
}

} // namespace
