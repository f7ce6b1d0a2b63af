// One node's tick: delays, curves, movement, attachment, homing, turbulence, animation,
// children and the endless restart.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "system/effect/EffectSimFixture.h"
#include "platform/math/Math.h"
#include "system/effect/EftBillboard.h"

using effectsim::FlatCurve;
using effectsim::QuadElement;
using plat::math::Matrix;
using plat::math::Vector3;

namespace {

// Ticks nodes and compares their life, colour, position and world matrix with values worked out by
// hand. Tests of a single node build it outside the pool with Node, link a parent by pointer and
// serial where needed, and call Tick directly. Tests of spawning, children and pool limits fill a
// template, call Create and let the manager tick its live list. Where a value is random, a copy of
// the global generator taken beforehand predicts it, so the order in which the code draws numbers
// matters.
void ExpectNear(const Vector3& v, const Vector3& e, float eps = 1e-4f)
{
    EXPECT_NEAR(v.x, e.x, eps);
    EXPECT_NEAR(v.y, e.y, eps);
    EXPECT_NEAR(v.z, e.z, eps);
}

class EffectTickTest : public effectsim::EffectSimTest {
protected:
    // A node made from `element` outside the pool, for the instance record of this test.
    CEftEmitter Node(const CEftEmitter& element)
    {
        CEftEmitter n{};
        // Init copies the element's settings into the node; the record has to be attached before
        // the first Tick. Whoever takes the node frees its vertices with ReleaseVertices.
        n.Init(element);
        n.instance = &record;
        return n;
    }
    void SetUp() override
    {
        EffectSimTest::SetUp();
        record.SetTransform(Vector3(), Vector3(), Vector3(1, 1, 1));
    }

    EftInstanceRecord record;
};

TEST_F(EffectTickTest, DelaysComeFirstAndTheLastKeyAt480ReadsZeroAtTheFinalTick)
{
    CEftEmitter e = QuadElement(5);
    e.flags = EFT_KEY_CURVES;
    e.curves[2] = FlatCurve(1.0f, 0.0f, 200.0f); // red 200 from x 0 to 480
    e.curves[1] = FlatCurve(1.0f, 0.0f, 255.0f);
    e.alphaOffset = 55;
    CEftEmitter n = Node(e);
    // The first tick is spent on this delay alone: life stays 5 and the node does not count as
    // started.
    n.startDelay = 1;
    n.Tick(nullptr);
    EXPECT_EQ(n.startDelay, 0);
    EXPECT_EQ(n.life, 5);
    EXPECT_EQ(n.started, 0);
    for (int tick = 1; tick <= 4; ++tick) {
        n.Tick(nullptr);
        EXPECT_EQ(n.life, 5 - tick);
        EXPECT_EQ(n.started, 1);
        EXPECT_EQ(n.diffuse, 0xC8C80000u) << tick; // alpha 255 - 55, red 200
    }
    n.Tick(nullptr); // t = 1: no pair of keys holds it
    EXPECT_EQ(n.life, 0);
    // The alpha curve also reads 0 here, and the offset of 55 does not take alpha below 0 or wrap
    // it round.
    EXPECT_EQ(n.diffuse, 0u);
    n.Tick(nullptr); // dead nodes stay as they are
    EXPECT_EQ(n.life, 0);
    n.ReleaseVertices();
}

TEST_F(EffectTickTest, LifeFiveWithDelaysSpendsItsTicksAndIsDrawnInFour)
{
    CEftEmitter e = QuadElement(5);
    e.extraDelay = 3;
    // A copy, so that looking ahead does not advance the generator that Create uses. The extra
    // delay is the next number mod 3, so 0 to 2 ticks.
    CRandomMT copy = CRandomMT::Get();
    const int32_t extra = static_cast<int32_t>(copy.Next() % 3);
    OneRoot(9, e, 2);
    Create(9);
    ASSERT_EQ(mgr->GetLiveCount(), 1);
    CEftEmitter* node = mgr->GetFirstLive();
    int ticks = 0, drawable = 0;
    while (mgr->GetLiveCount() > 0 && ticks < 50) {
        mgr->TickAll(nullptr);
        ++ticks;
        // The live count is tested first: once the node has died its record is back in the pool
        // and its fields no longer describe it.
        if (mgr->GetLiveCount() > 0 && node->startDelay == 0 && node->extraDelay == 0 && node->life > 0 &&
            node->started)
            ++drawable;
    }
    // The delays run one after the other, not side by side, and then the life of 5.
    EXPECT_EQ(ticks, 2 + extra + 5);
    EXPECT_EQ(drawable, 4);
    EXPECT_TRUE(mgr->GetUsedSlots().empty()); // the slot went back in the tick the node died
}

TEST_F(EffectTickTest, LifeOfOneWithAVariationHasNoVariation)
{
    CEftEmitter e = QuadElement(1);
    // A variation of 4 does not fit in a life of 1 and could bring it to zero or less, so it is
    // dropped and the life is left alone.
    e.lifeVariation = 4;
    CRandomMT before = CRandomMT::Get();
    CEftEmitter n = Node(e);
    EXPECT_EQ(n.life, 1);
    EXPECT_EQ(n.totalLife, 1);
    EXPECT_EQ(n.lifeVariation, 0);
    EXPECT_EQ(CRandomMT::Get().Next(), before.Next()); // nothing was drawn
    n.ReleaseVertices();

    // A variation within the life moves it by the signed spread of the variation.
    CEftEmitter longer = QuadElement(10);
    longer.lifeVariation = 4;
    CRandomMT copy = CRandomMT::Get();
    // The order of the two draws counts: the first is subtracted and the second added. The sum
    // lies between -3 and 3, so the life ends up from 7 to 13.
    const uint32_t r1 = copy.Next(), r2 = copy.Next();
    CEftEmitter m = Node(longer);
    const int32_t d = static_cast<int32_t>(r2 % 4) - static_cast<int32_t>(r1 % 4);
    EXPECT_EQ(m.life, 10 + d);
    EXPECT_EQ(m.totalLife, 10 + d);
    // The field no longer holds the element's setting of 4 but the amount that was applied.
    EXPECT_EQ(m.lifeVariation, d);
    m.ReleaseVertices();
}

TEST_F(EffectTickTest, NegativeLifeIsEndlessAndRestartsAtOne)
{
    CEftEmitter e = QuadElement(-4); // endless, life 5
    CEftEmitter n = Node(e);
    EXPECT_TRUE(n.flags & EFT_ENDLESS);
    EXPECT_EQ(n.totalLife, 5);
    std::vector<int32_t> lives;
    for (int i = 0; i < 9; ++i) {
        n.Tick(nullptr);
        lives.push_back(n.life);
    }
    // From 5 it counts 4, 3, 2; the step that would reach 1 puts it back to 5. The cycle is
    // therefore 4 ticks long, and the node never gets to 0.
    EXPECT_EQ(lives, (std::vector<int32_t>{4, 3, 2, 5, 4, 3, 2, 5, 4}));
    n.ReleaseVertices();
}

TEST_F(EffectTickTest, SimpleElementsMoveFallAndFollowTheInstance)
{
    CEftEmitter e = QuadElement(10);
    e.flags = EFT_SIMPLE;
    e.direction = Vector3(1, 0, 0);
    e.gravityBase = 0.5f;
    e.gravityGrowth = 0.25f;
    // The instance stands at z 100. That shows up in the world matrix only, as the node's position
    // stays relative to the instance.
    record.SetTransform(Vector3(0, 0, 100), Vector3(), Vector3(1, 1, 1));
    CEftEmitter n = Node(e);
    n.Tick(nullptr); // age 1: y -= 0.25 + 0.5
    ExpectNear(n.position, Vector3(1, -0.75f, 0));
    n.Tick(nullptr); // age 2: y -= 0.5 + 0.5
    ExpectNear(n.position, Vector3(2, -1.75f, 0));
    ExpectNear(Vector3(n.world._41, n.world._42, n.world._43), Vector3(2, -1.75f, 100));
    n.ReleaseVertices();
}

TEST_F(EffectTickTest, FullElementsMoveBySpeedAndTakeScaleAndSize)
{
    CEftEmitter e = QuadElement(10);
    e.direction = Vector3(0, 0, 2);
    e.curves[0] = FlatCurve(1.0f, 0.0f, 4.0f); // factor 1 + 0.5 x 2 = 2
    e.curves[14] = FlatCurve(0.0f, 0.0f, 4.0f); // factor 1 / (1 + 0.5 x 2) = 0.5
    e.size = Vector3(4, 6, 8);
    e.timeScaleFlag = 1;
    e.timeScale = 0.5f;
    CEftEmitter n = Node(e);
    n.Tick(nullptr);
    EXPECT_FLOAT_EQ(n.speedFactor, 2.0f);
    ExpectNear(n.position, Vector3(0, 0, 2)); // 1 x 2 x (0, 0, 2) x 0.5
    EXPECT_FLOAT_EQ(n.scale.x, 0.5f);
    // Curve 14 acts on x alone: 4 x 0.5 = 2, while y keeps its size of 6.
    EXPECT_NEAR(n.world._11, 2.0f, 1e-5f); // size 4 x scale 0.5
    EXPECT_NEAR(n.world._22, 6.0f, 1e-5f);
    n.ReleaseVertices();
}

TEST_F(EffectTickTest, AttachmentFollowsTheParentAsConfigured)
{
    CEftEmitter parentElement = QuadElement(10);
    CEftEmitter parent = Node(parentElement);
    Matrix turn, move;
    plat::math::MatrixRotationY(&turn, plat::math::kPi / 2);
    plat::math::MatrixTranslation(&move, 5, 0, 0);
    // Turned about its own origin first and moved second, so the parent stands at (5, 0, 0). In
    // the other order the turn would swing the offset round as well.
    parent.world = turn * move;
    record.SetTransform(Vector3(0, 0, 50), Vector3(), Vector3(1, 1, 1));

    // The turn takes (1, 0, 0) to (0, 0, -1). Kind 1 adds the parent's 5 in x, giving (5, 0, -1);
    // kind 3 adds the instance's 50 in z, giving (0, 0, 49). Kind 2 leaves out the turn: 5 + 1 =
    // 6.
    const struct {
        int32_t attachment;
        Vector3 expected; // where the child's local point (1, 0, 0) lands
    } cases[] = {
        {0, {1, 0, 50}},  // instance world
        {1, {5, 0, -1}},  // parent's whole world matrix
        {2, {6, 0, 0}},   // parent's position only
        {3, {0, 0, 49}},  // parent's turn at the instance's position
        {9, {1, 0, 0}},   // none
    };
    for (const auto& c : cases) {
        CEftEmitter e = QuadElement(10);
        e.attachment = c.attachment;
        e.position = Vector3(1, 0, 0);
        CEftEmitter child = Node(e);
        child.parent = &parent;
        // The pointer is not enough: a child accepts its parent only while the serial still
        // matches.
        child.parentSerial = parent.serial;
        child.Tick(nullptr);
        ExpectNear(Vector3(child.world._41, child.world._42, child.world._43), c.expected);
        child.ReleaseVertices();
    }

    // The parent died: an attached child dies with it in its next tick.
    CEftEmitter e = QuadElement(10);
    e.attachment = 1;
    CEftEmitter child = Node(e);
    child.parent = &parent;
    child.parentSerial = parent.serial;
    parent.life = 0;
    child.Tick(nullptr);
    // The child had its full life of 10 left; the loss of the parent ends it at once.
    EXPECT_EQ(child.life, 0);
    // The link is cleared too, so a later tick cannot reach the dead record.
    EXPECT_EQ(child.parent, nullptr);
    EXPECT_EQ(child.attachment, 0);
    child.ReleaseVertices();

    // The time scale of a parent passes to an attached child.
    parent.life = 5;
    parent.timeScaleFlag = 1;
    parent.timeScale = 0.25f;
    // An arbitrary value that is carried over unchanged beside the scale.
    parent.timeScaleCompanion = 77;
    CEftEmitter scaled = Node(e);
    scaled.parent = &parent;
    scaled.parentSerial = parent.serial;
    scaled.Tick(nullptr);
    EXPECT_EQ(scaled.timeScaleFlag, 1);
    EXPECT_FLOAT_EQ(scaled.timeScale, 0.25f);
    EXPECT_EQ(scaled.timeScaleCompanion, 77);
    scaled.ReleaseVertices();
    parent.ReleaseVertices();
}

TEST_F(EffectTickTest, HomingSteersMovesOrBlendsTowardsTheParent)
{
    CEftEmitter parent = Node(QuadElement(10));
    parent.position = Vector3(0, 0, 10);
    // A fresh node per call, since a tick changes position and direction. The vertices are freed
    // before the node is returned, so callers may read its plain fields but not draw it.
    const auto homing = [&](int32_t mode) {
        CEftEmitter e = QuadElement(10);
        e.homingMode = mode;
        e.direction = Vector3(3, 0, 0);
        e.position = Vector3(-3, 0, 0); // after the move: the origin
        CEftEmitter n = Node(e);
        n.parent = &parent;
        n.parentSerial = parent.serial;
        n.Tick(nullptr);
        n.ReleaseVertices();
        return n;
    };
    ExpectNear(homing(1).direction, Vector3(0, 0, 3)); // steer: towards (0, 0, 10), length 3
    ExpectNear(homing(1).position, Vector3(0, 0, 0));
    ExpectNear(homing(2).position, Vector3(0, 0, 3)); // move: u x 3 x 1 x 1 x (1 + 0)
    // Mode 2 shifts the position and leaves the direction as it was, the reverse of mode 1.
    ExpectNear(homing(2).direction, Vector3(3, 0, 0));
    // blend: k = 9 / 10; 0.9 x (3, 0, 0) + 0.1 x (0, 0, 1), rescaled to length 3.
    const Vector3 blended = homing(3).direction;
    Vector3 expected(2.7f, 0.0f, 0.1f);
    plat::math::Vec3Normalize(&expected, &expected);
    // (2.7, 0, 0.1) has length 2.702; brought to length 3 it is about (2.998, 0, 0.111), so the
    // direction changes and the speed does not.
    ExpectNear(blended, expected * 3.0f);
    parent.ReleaseVertices();
}

TEST_F(EffectTickTest, TurbulenceOnceTurnsByTheClampedAngleAndSwitchesOff)
{
    CEftEmitter e = QuadElement(10);
    e.direction = Vector3(0, 0, 1);
    e.turbulenceMask = 1;
    e.turbulenceMode = 1;
    e.turbulenceChance = 100;
    // Equal bounds take the chance out of the angle: it is 30, and the limit cuts it to 10.
    e.turbulenceLower = Vector3(30, 0, 0);
    e.turbulenceUpper = Vector3(30, 0, 0);
    e.turbulenceLimit = Vector3(10, 0, 0);
    CEftEmitter n = Node(e);
    n.Tick(nullptr); // remaining 9: 9 AND 1 is set
    // Mode 1 fires once and marks itself as spent with -1.
    EXPECT_EQ(n.turbulenceMode, -1);
    EXPECT_FLOAT_EQ(n.turbulenceAngles.x, 10.0f);
    // Turned 10 degrees about the first side axis (x).
    EXPECT_NEAR(n.direction.z, std::cos(plat::math::ToRadian(10.0f)), 1e-5f);
    // The sign of the turn is left open; only its size, sin 10 degrees = 0.174, is checked.
    EXPECT_NEAR(std::fabs(n.direction.y), std::sin(plat::math::ToRadian(10.0f)), 1e-5f);
    const Vector3 after = n.direction;
    // Two ticks are needed: at remaining 8 the mask gives 8 AND 1 = 0 and nothing could fire
    // anyway, but at remaining 7 it is set again and only the spent mode holds the direction.
    n.Tick(nullptr);
    n.Tick(nullptr);
    ExpectNear(n.direction, after); // off now
    n.ReleaseVertices();
}

TEST_F(EffectTickTest, TextureFramesAdvanceLoopOrHoldAndRectanglesScroll)
{
    for (const bool loop : {true, false}) {
        CEftEmitter e = QuadElement(20);
        e.frameCount = 3;
        // Three frames of 2 ticks fill 6 ticks, so the seventh tick is the one where looping and
        // holding part.
        e.ticksPerFrame = 2;
        e.frameLoop = loop ? 1 : 0;
        CEftEmitter n = Node(e);
        std::vector<int32_t> frames;
        for (int i = 0; i < 8; ++i) {
            n.Tick(nullptr);
            frames.push_back(n.currentFrame);
        }
        const std::vector<int32_t> expected =
            loop ? std::vector<int32_t>{0, 0, 1, 1, 2, 2, 0, 0} : std::vector<int32_t>{0, 0, 1, 1, 2, 2, 2, 2};
        EXPECT_EQ(frames, expected) << loop;
        n.ReleaseVertices();
    }
    CEftEmitter e = QuadElement(20);
    e.frameRect[0] = {0.0f, 0.0f, 1.0f, 1.0f};
    e.uScroll = 0.25f;
    e.vScroll = 0.5f;
    // Long enough to stay on frame 0 for both ticks.
    e.ticksPerFrame = 100;
    CEftEmitter quad = Node(e);
    quad.Tick(nullptr);
    quad.Tick(nullptr);
    EXPECT_FLOAT_EQ(quad.frameRect[0].u0, 0.5f);
    // Both edges move by 2 x 0.25, so the width stays 1. The coordinates are left to run past 1
    // and are not wrapped.
    EXPECT_FLOAT_EQ(quad.frameRect[0].u1, 1.5f);
    EXPECT_FLOAT_EQ(quad.frameRect[0].v0, 1.0f);
    EXPECT_FLOAT_EQ(quad.frameRect[0].v1, 2.0f);
    quad.ReleaseVertices();
    e.flags |= EFT_MESH;
    CEftEmitter mesh = Node(e);
    mesh.Tick(nullptr);
    EXPECT_FLOAT_EQ(mesh.frameRect[0].u0, 0.25f);
    EXPECT_FLOAT_EQ(mesh.frameRect[0].u1, 1.0f); // meshes scroll only the offsets
    EXPECT_FLOAT_EQ(mesh.frameRect[0].v1, 1.0f);
    mesh.ReleaseVertices();
}

TEST_F(EffectTickTest, MeshFramesAdvanceFromTheFirstAndLoopOrHoldAtTheLast)
{
    for (const bool loop : {true, false}) {
        CEftEmitter e = QuadElement(20);
        e.flags |= EFT_MESH;
        e.meshFirstFrame = 2;
        e.meshLastFrame = 4;
        // 30 frames per second over 0.5 frames per tick makes 60 ticks per second.
        e.meshSpeed = 30; // half a frame per tick
        e.meshLoop = loop ? 1 : 0;
        CEftEmitter n = Node(e);
        std::vector<float> frames;
        for (int i = 0; i < 6; ++i) {
            n.Tick(nullptr);
            frames.push_back(n.meshFrame);
        }
        // The fifth tick reaches 4.0, the last frame. A loop shows frame 2 in its place, so 4.0
        // itself never appears there; otherwise the frame is held.
        const float wrap = loop ? 2.0f : 4.0f;
        EXPECT_EQ(frames, (std::vector<float>{2.0f, 2.5f, 3.0f, 3.5f, wrap, loop ? 2.5f : 4.0f})) << loop;
        n.ReleaseVertices();
    }
    CEftEmitter e = QuadElement(20);
    e.flags |= EFT_MESH;
    e.meshLastFrame = 100;
    CEftEmitter n = Node(e);
    n.Tick(nullptr);
    // 15 / 60 = 0.25, and the very first tick already shows it.
    EXPECT_FLOAT_EQ(n.meshFrame, 0.25f); // speed 0 means 15 frames per second
    n.ReleaseVertices();
}

TEST_F(EffectTickTest, ChildrenTakeTheParentsAlpha)
{
    CEftEmitter parent = Node(QuadElement(10));
    // Set by hand and kept, as the parent is not ticked in this test.
    parent.diffuse = 0x7F000000u;
    parent.life = 5;
    CEftEmitter e = QuadElement(10);
    e.inheritAlpha = 1;
    e.curves[2] = FlatCurve(1.0f, 0.0f, 255.0f);
    CEftEmitter n = Node(e);
    n.parent = &parent;
    n.parentSerial = parent.serial;
    n.Tick(nullptr);
    // Alpha 0x7F comes from the parent and red 0xFF from the child's own curve: the colour
    // channels are not inherited.
    EXPECT_EQ(n.diffuse, 0x7FFF0000u);
    n.ReleaseVertices();
    parent.ReleaseVertices();
}

TEST_F(EffectTickTest, AReusedParentRecordIsNoLongerTheParent)
{
    CEftEmitter parent = Node(QuadElement(10));
    parent.diffuse = 0x40000000u;
    CEftEmitter attached = QuadElement(10);
    attached.attachment = 1;
    attached.inheritAlpha = 1;
    CEftEmitter child = Node(attached);
    child.parent = &parent;
    child.parentSerial = parent.serial;
    child.Tick(nullptr);
    // While the serial matches, the child lives on and loses one tick of life as usual.
    EXPECT_EQ(child.life, 9);
    EXPECT_EQ(child.diffuse >> 24, 0x40u);
    // The parent died and its record was taken by a new node (life 10, alive): the child
    // follows it no more and dies as with a dead parent.
    parent.ReleaseVertices();
    // Same address, alive, with life 10: neither the pointer nor the life gives the change away,
    // only the new node's serial.
    parent = Node(QuadElement(10));
    child.Tick(nullptr);
    EXPECT_EQ(child.life, 0);
    EXPECT_EQ(child.parent, nullptr);
    child.ReleaseVertices();
    parent.ReleaseVertices();
}

TEST_F(EffectTickTest, PeriodicChildrenFireAtBirthAndOnEveryPeriod)
{
    EftTemplate& t = OneRoot(10, QuadElement(10));
    // Life 100 outlasts the test, so no child's death disturbs the counts.
    CEftEmitter child = QuadElement(100);
    child.trigger = 3;
    child.triggerAge = 3.7f; // truncated to 3
    t.elements[1] = child;
    Link(t, 0, 1);
    Create(10);
    std::vector<int> spawned;
    int before = mgr->GetLiveCount();
    for (int i = 0; i < 10; ++i) {
        mgr->TickAll(nullptr);
        // The parent's death would hide a birth in the same tick, so the lost node is added back.
        const int now = mgr->GetLiveCount() + (i == 9 ? 1 : 0); // the parent dies in tick 10
        spawned.push_back(now - before);
        before = now;
    }
    // Remaining 9 fires twice (birth, and 9 mod 3 = 0), then 6 and 3.
    EXPECT_EQ(spawned, (std::vector<int>{2, 0, 0, 1, 0, 0, 1, 0, 0, 0}));
}

TEST_F(EffectTickTest, ChildTriggersAtBirthAgeAndDeath)
{
    // Trigger 0 fires at birth, 1 at death in tick 4, and 2 at an age that is cut to a whole
    // number: 2.9 gives tick 2. An attached child is not spawned at death, since it would have no
    // living parent to follow.
    const struct {
        int32_t trigger, attachment;
        float age;
        int expectedTick; // tick of the parent (1-based) that spawns the child, 0 = never
    } cases[] = {
        {0, 0, 0.0f, 1}, {1, 0, 0.0f, 4}, {1, 1, 0.0f, 0}, {2, 0, 2.9f, 2}, {2, 1, 3.0f, 3},
    };
    for (const auto& c : cases) {
        mgr->ResetAll();
        EftTemplate& t = OneRoot(11, QuadElement(4));
        CEftEmitter child = QuadElement(50);
        child.trigger = c.trigger;
        child.attachment = c.attachment;
        child.triggerAge = c.age;
        t.elements[1] = child;
        // The template keeps its links from the case before, and Link appends; without this the
        // child would be spawned once per link.
        t.header.linkCount = 0;
        Link(t, 0, 1);
        Create(11);
        int spawnedAt = 0;
        for (int tick = 1; tick <= 4; ++tick) {
            const int liveBefore = mgr->GetLiveCount();
            mgr->TickAll(nullptr);
            const int parentGone = tick == 4 ? 1 : 0;
            // A rise in the live count is a birth; in tick 4 the parent's own death is made up for
            // first.
            if (mgr->GetLiveCount() + parentGone > liveBefore) {
                EXPECT_EQ(spawnedAt, 0) << c.trigger; // once only
                spawnedAt = tick;
            }
        }
        EXPECT_EQ(spawnedAt, c.expectedTick) << c.trigger << " " << c.attachment;
    }
}

TEST_F(EffectTickTest, ChildrenInheritPositionAndDirection)
{
    EftTemplate& t = OneRoot(12, QuadElement(10));
    t.elements[0].position = Vector3(5, 0, 0);
    t.elements[0].direction = Vector3(0, 1, 0);
    CEftEmitter child = QuadElement(10);
    child.inheritPosition = 1;
    child.inheritDirection = 1;
    child.position = Vector3(0, 0, 1);
    t.elements[1] = child;
    Link(t, 0, 1);
    Create(12);
    mgr->TickAll(nullptr);
    ASSERT_EQ(mgr->GetLiveCount(), 2);
    CEftEmitter* parent = mgr->GetFirstLive();
    // The child stands behind its parent in the live list, which is why the pass that spawned it
    // still reaches it and ticks it.
    CEftEmitter* born = parent->next;
    EXPECT_EQ(born->parent, parent);
    // Inherited at spawn: the parent had moved by its direction once; the child then ticked too.
    ExpectNear(born->position, Vector3(5, 1, 1) + Vector3(0, 1, 0));
    ExpectNear(born->direction, Vector3(0, 1, 0));
}

TEST_F(EffectTickTest, LinksBeyondEightChildrenAreRefused)
{
    CEftEmitter e{};
    CEftEmitter kids[9]{};
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(e.AddChild(&kids[i]));
    // The ninth is turned down and the count stays at 8, so the first eight links are untouched.
    EXPECT_FALSE(e.AddChild(&kids[8]));
    EXPECT_EQ(e.childCount, 8);
}

TEST_F(EffectTickTest, ElementsOfAnUnknownBlendKindAreNeverSpawned)
{
    CEftEmitter e = QuadElement(5);
    e.blendKind = 3;
    e.spawnCount = INT32_MAX; // decided once, not per node
    OneRoot(13, e);
    Create(13);
    EXPECT_EQ(mgr->GetLiveCount(), 0);
    e.spawnCount = 4;
    // Kind 2 is accepted, and all 4 nodes appear.
    e.blendKind = 2;
    OneRoot(14, e);
    Create(14);
    EXPECT_EQ(mgr->GetLiveCount(), 4);
}

TEST_F(EffectTickTest, SpawningStopsAtTheFullPool)
{
    CEftEmitter e = QuadElement(20);
    // More than the pool holds, so spawning has to stop partway through the element.
    e.spawnCount = 3000;
    EftTemplate& t = OneRoot(15, e);
    CEftEmitter child = QuadElement(20);
    t.elements[1] = child;
    Link(t, 0, 1);
    const int slot = Create(15);
    EXPECT_EQ(mgr->GetLiveCount(), CEffectMgr::kNodeCount);
    // The record counts the nodes that were made, not the 3000 asked for; a higher number would
    // never fall to zero.
    EXPECT_EQ(mgr->GetRecord(slot)->liveNodes, CEffectMgr::kNodeCount);
    mgr->TickAll(nullptr); // every node's birth trigger finds the pool full
    EXPECT_EQ(mgr->GetLiveCount(), CEffectMgr::kNodeCount);
    // With no free node a further Create adds nothing and leaves the live ones alone.
    Create(15);
    EXPECT_EQ(mgr->GetLiveCount(), CEffectMgr::kNodeCount);
}

TEST_F(EffectTickTest, BillboardIsSquareAndAsWideAsSizeXTimesScales)
{
    CEftEmitter e = QuadElement(10);
    e.flags |= EFT_BILLBOARD;
    e.size = Vector3(2, 8, 8);
    e.curves[15] = FlatCurve(1.0f, 0.0f, 6.0f); // y and z scale curves change nothing
    e.curves[16] = FlatCurve(1.0f, 0.0f, 6.0f);
    // Scales of 7 in y and z, like the size of 8, must leave no trace in the result.
    record.SetTransform(Vector3(0, 0, 0), Vector3(), Vector3(1.5f, 7, 7));
    CEftEmitter n = Node(e);
    n.position = Vector3(3, 4, 5);
    n.Tick(nullptr);
    // The direction is passed in directly, so no device or camera is needed.
    const Matrix w = EftBillboardWorld(n, Matrix::Identity(), Vector3(0, 0, 1));
    const float width = 1.5f * 2.0f; // instance x scale x size x x curve 14 (1)
    EXPECT_NEAR(w._11, width, 1e-5f);
    EXPECT_NEAR(w._22, width, 1e-5f);
    EXPECT_NEAR(w._33, width, 1e-5f);
    ExpectNear(Vector3(w._41, w._42, w._43), Vector3(n.world._41, n.world._42, n.world._43));
    // Rolled about the view direction and pushed along it.
    n.rotation.z = plat::math::kPi / 2;
    n.billboardDistance = 2.0f;
    // The direction has length 4, yet the node moves by 2: the push is billboardDistance along the
    // unit direction, not 2 x 4.
    const Matrix r = EftBillboardWorld(n, Matrix::Identity(), Vector3(0, 0, 4));
    EXPECT_NEAR(r._11, 0.0f, 1e-5f);
    // A quarter turn moves the width of 3 from the diagonal to the neighbouring element; its sign
    // depends on the sense of the roll and is not checked.
    EXPECT_NEAR(std::fabs(r._12), width, 1e-5f);
    ExpectNear(Vector3(r._41, r._42, r._43), Vector3(n.world._41, n.world._42, n.world._43 + 2.0f));
    n.ReleaseVertices();
}

} // namespace
