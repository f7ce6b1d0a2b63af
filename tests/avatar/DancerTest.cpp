/*
 * Checks the dancer's rules one group at a time: life and level arithmetic, timed dance steps,
 * walking and stage limits, idles, effects, the companion and the room view. Most tests set public
 * fields or the fake room, call one method, and read back the record of the last clip played or
 * the effect ids. Nothing moves by real time: clock.now drives walking and hand trails,
 * clock.frameTime drives glides, and a test advances them itself. Tests that expect clips to play
 * call StartLibrary before making a dancer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DancerFixture.h"
#include "avatar/DancerRoom.h"
#include "avatar/DancerVZ.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "system/base/RuntimeRand.h"
#include "system/scene/Camera.h"
#include "system/scene/CameraMgr.h"

using dancer_test::DancerFixture;
using plat::math::Vector3;

namespace {

// Life is clamped to -150 at the bottom and m_nLifeMax at the top. Mode 5 leaves it as it was,
// here 10 despite a delta of -1000. The lock blocks the change but not the clamp: a locked life of
// -200 with delta 0 still comes back as -150.
TEST_F(DancerFixture, LifeStaysBetweenTheFloorAndTheMaximum)
{
    const struct {
        int32_t mode, life, delta;
        int32_t locked;
        int32_t want;
    } cases[] = {
        {0, 10, -1000, 0, -150}, {0, 100, 50, 0, 100}, {5, 10, -1000, 0, 10},
        {0, 10, 20, 0, 30},      {0, 10, 20, 1, 10},   {0, -200, 0, 1, -150},
    };
    CDancer* d = NewDancer(0);
    d->m_nLifeMax = 100;
    for (const auto& c : cases) {
        room.gameMode = c.mode;
        d->m_nLife = c.life;
        d->m_bLifeLocked = c.locked;
        d->AddLife(c.delta);
        EXPECT_EQ(d->m_nLife, c.want) << c.mode << " " << c.life << " " << c.delta;
    }
}

// Deltas -1 and -2 select a penalty by the current level instead of being added. For -2, a level
// of 100 loses 30, 101 loses 40 and 250 loses 50; for -1 the losses are 10, 15 and 20. Other
// deltas, and all those tried with key style 3, are added as they stand. The result is kept
// between 0 and the last threshold, so 400 - 20 = 380 ends as 300.
TEST_F(DancerFixture, LevelPenaltiesByThresholdUnlessKeyStyleThree)
{
    const struct {
        uint8_t keyStyle;
        int32_t level, delta, want;
    } cases[] = {
        {0, 100, -2, 70},  {0, 101, -2, 61},  {0, 250, -2, 200}, {0, 100, -1, 90},  {0, 200, -1, 185},
        {0, 300, -1, 280}, {0, 300, -5, 295}, {0, 5, -2, 0},     {3, 100, -2, 98},  {3, 100, -1, 99},
        {0, 299, 10, 300}, {0, 400, -1, 300},
    };
    CDancer* d = NewDancer(0);
    d->m_nLevelThreshold[0] = 100;
    d->m_nLevelThreshold[1] = 200;
    d->m_nLevelThreshold[2] = 300;
    for (const auto& c : cases) {
        room.keyStyle = c.keyStyle;
        d->m_nLevel = c.level;
        d->ApplyLevelPenalty(c.delta);
        EXPECT_EQ(d->m_nLevel, c.want) << int(c.keyStyle) << " " << c.level << " " << c.delta;
    }
    // Here a threshold counts as soon as it is reached: 100 gives 1 and 99 gives 0. The penalty
    // bands above differ, as a level of exactly 100 still takes the smaller loss.
    for (auto [level, want] : {std::pair{300, 3}, {200, 2}, {299, 2}, {100, 1}, {99, 0}}) {
        d->m_nLevel = level;
        EXPECT_EQ(d->GetLevel(), want) << level;
    }
    d->m_nGaugeMax = 50;
    // The gauge stops at both ends: 70 is cut to the maximum of 50, and 50 - 80 ends at 0.
    d->AddGaugeValue(70);
    EXPECT_EQ(d->m_nGauge, 50);
    d->AddGaugeValue(-80);
    EXPECT_EQ(d->m_nGauge, 0);
    d->m_nCombo = 7;
    d->UpdateMaxCombo();
    d->m_nCombo = 3;
    d->UpdateMaxCombo();
    EXPECT_EQ(d->m_nMaxCombo, 7u);
}

// A step costs its duration from the budget, and the last one is cut to what remains. With 1.5 s,
// the first step takes 1.0 and leaves 0.5, so the second plays half of its 30 frames and ends at
// 15. With the play-to-end flag it runs on to frame 30, and the budget still ends at 0.
TEST_F(DancerFixture, StepsPlayWithinTheBudget)
{
    StartLibrary();
    for (uint8_t toEnd : {0, 1}) {
        CDancer* d = NewDancer(1);
        d->SetDanceSequence(Segment({{0, 0, 30, 1.0f}, {1, 0, 30, 1.0f, toEnd}}), 1.5f);
        d->PlayNextDanceStep();
        // A reference to the dancer's own record, so the checks further down see the later plays
        // through it.
        const CDancer::SPlayed& p = d->GetPlayed(false);
        EXPECT_EQ(p.clip, lib->GetDanceMotion(0));
        EXPECT_EQ(p.start, 0.0f);
        EXPECT_EQ(p.end, 30.0f);
        EXPECT_EQ(p.loop, 0u);
        EXPECT_TRUE(p.blend);
        EXPECT_EQ(p.target, 1); // a female clip on the male skeleton
        EXPECT_EQ(p.source, 0);
        EXPECT_FLOAT_EQ(d->m_fTimeBudget, 0.5f);
        // The speed is in frames per millisecond: 30 frames over 1.0 s make 0.03.
        EXPECT_FLOAT_EQ(Speed(d->GetAvatar()), 0.03f);
        d->PlayNextDanceStep();
        EXPECT_EQ(p.clip, lib->GetDanceMotion(1));
        EXPECT_FLOAT_EQ(p.end, toEnd ? 30.0f : 15.0f);
        EXPECT_EQ(d->m_fStepEndFrame, p.end);
        EXPECT_EQ(d->m_fTimeBudget, 0.0f);
        EXPECT_EQ(d->m_nStep, 2u);
        d->PlayNextDanceStep(); // past the end: nothing
        EXPECT_EQ(p.count, 2u);
        EXPECT_EQ(d->m_nStep, 2u);
    }
    // A budget of 0 plays nothing and only advances; a female dancer plays as is.
    CDancer* f = NewDancer(0);
    f->SetDanceSequence(Segment({{0, 0, 30, 1.0f}}), 0.0f);
    f->PlayNextDanceStep();
    EXPECT_EQ(f->GetPlayed(false).count, 0u);
    EXPECT_EQ(f->m_nStep, 1u);
    f->SetDanceSequence(Segment({{0, 0, 30, 1.0f}}), 5.0f);
    f->PlayNextDanceStep();
    EXPECT_EQ(f->GetPlayed(false).target, -1);
    EXPECT_EQ(f->GetPlayed(false).source, -1);
}

// A duration of zero, NaN or below zero gives no playing speed, so such a step is skipped at no
// cost: the index moves to 3 and the budget stays at 10. NaN needs its own case because it fails
// every ordered comparison, so a plain "less than or equal to zero" test would let it through.
TEST_F(DancerFixture, StepWithoutUsableDurationPlaysNothingAndAdvances)
{
    StartLibrary();
    CDancer* d = NewDancer(0);
    d->SetDanceSequence(Segment({{0, 0, 30, 0.0f}, {0, 0, 30, NAN}, {0, 0, 30, -1.0f}, {1, 0, 30, 1.0f}}), 10.0f);
    for (int i = 0; i < 3; ++i)
        d->PlayNextDanceStep();
    EXPECT_EQ(d->GetPlayed(false).count, 0u);
    EXPECT_EQ(d->m_nStep, 3u);
    EXPECT_EQ(d->m_fTimeBudget, 10.0f);
    d->PlayNextDanceStep();
    EXPECT_EQ(d->GetPlayed(false).clip, lib->GetDanceMotion(1));
    d->SetDanceSequence(Segment({{0, 0, 30, 0.0f}, {1, 0, 30, 1.0f}}), 10.0f);
    // The broken first step takes up no time, so 0.5 s falls in the middle of the second step, at
    // frame 15.
    d->SeekDanceSequence(0.5f); // the broken step is passed over
    EXPECT_EQ(d->m_nStep, 2u);
    EXPECT_FLOAT_EQ(d->GetPlayed(false).start, 15.0f);
}

TEST_F(DancerFixture, SeeksStartInsideTheStepHoldingTheTime)
{
    StartLibrary();
    const struct {
        float budget, t;
        uint8_t toEnd;
        uint32_t plays, step;
        float from, to, budgetAfter;
    } cases[] = {
        {3.0f, 1.2f, 0, 1, 2, 6.0f, 30.0f, 1.0f},   // whole rest of the step
        {1.5f, 1.2f, 0, 1, 2, 6.0f, 15.0f, 0.0f},   // cut at the budget
        {1.5f, 1.2f, 1, 1, 2, 6.0f, 30.0f, 0.0f},   // played to its end
        {1.5f, 1.5f, 0, 0, 0, 0.0f, 0.0f, 0.0f},    // t equal to the budget
        {9.0f, 2.5f, 0, 0, 0, 0.0f, 0.0f, 9.0f},    // past the segment
    };
    for (const auto& c : cases) {
        CDancer* d = NewDancer(0);
        d->SetDanceSequence(Segment({{0, 0, 30, 1.0f}, {1, 0, 30, 1.0f, c.toEnd}}), c.budget);
        d->SeekDanceSequence(c.t);
        const CDancer::SPlayed& p = d->GetPlayed(false);
        EXPECT_EQ(p.count, c.plays) << c.budget << " " << c.t;
        EXPECT_EQ(d->m_nStep, c.step);
        EXPECT_FLOAT_EQ(d->m_fTimeBudget, c.budgetAfter);
        if (c.plays) {
            EXPECT_EQ(p.clip, lib->GetDanceMotion(1));
            EXPECT_FLOAT_EQ(p.start, c.from);
            EXPECT_FLOAT_EQ(p.end, c.to);
            // A seek starts without blending, unlike the steps played in sequence.
            EXPECT_FALSE(p.blend);
        }
    }
}

// The glide takes its target from the step and advances by frameTime: 250 of 500 ms is half way,
// (5, -10). The end values are compared exactly, so the last update must land on the target
// itself. Progress then returns to 0, and a further update must not move the dancer again.
TEST_F(DancerFixture, GlideLastsFiveHundredMsAndEndsOnTarget)
{
    StartLibrary();
    CDancer* d = NewDancer(0);
    Step s{0, 0, 30, 1.0f};
    s.target[0] = 10.0f;
    s.target[2] = -20.0f;
    d->SetDanceSequence(Segment({s}), 5.0f);
    d->PlayNextDanceStep();
    clock.frameTime = 250;
    d->Update();
    EXPECT_FLOAT_EQ(d->m_vMoveOffset.x, 5.0f);
    EXPECT_FLOAT_EQ(d->m_vMoveOffset.z, -10.0f);
    d->Update();
    EXPECT_EQ(d->m_fMoveProgress, 0.0f);
    EXPECT_EQ(d->m_vMoveOffset.x, 10.0f);
    EXPECT_EQ(d->m_vMoveOffset.z, -20.0f);
    d->Update();
    EXPECT_EQ(d->m_vMoveOffset.x, 10.0f);
}

TEST_F(DancerFixture, WalkStopsAtTheStopPointAndPlaysTheIdle)
{
    StartLibrary();
    CDancer* d = NewDancer(0);
    d->m_vBasePos = Vector3(60, 0, 50);
    d->StartWalk(3);
    EXPECT_EQ(d->m_bWalking, 1);
    EXPECT_EQ(d->GetPlayed(false).clip, lib->GetMotion(6, 0, 0));
    // The dancer is put on the stop point along the walking axis alone: x becomes 50, while z
    // stays 50 although the point has z 0. The walk below relies on that z, going from 50 to 56.
    d->CheckWalkArrival(Vector3(50, 0, 0));
    EXPECT_EQ(d->m_bWalking, 0);
    EXPECT_EQ(d->m_vBasePos.x, 50.0f);
    EXPECT_EQ(d->GetPlayed(false).clip, Idle21());
    EXPECT_EQ(d->GetPlayed(false).loop, 1u);

    // Walking towards +z for 100 ms at speed 3 moves 6 units; a pending stop ends it there.
    d->m_bFlying = 0;
    d->StartWalk(0);
    clock.now += 100;
    d->Update();
    EXPECT_FLOAT_EQ(d->m_vBasePos.z, 56.0f);
    EXPECT_EQ(d->m_fHeading, 180.0f);
    // At z 56 the stop at 60 is still ahead, so it is only remembered. The next 100 ms would carry
    // the dancer to 62, and the pending stop holds it at exactly 60.
    d->CheckWalkArrival(Vector3(0, 0, 60));
    EXPECT_EQ(d->m_bStopPending, 1);
    clock.now += 100;
    d->Update();
    EXPECT_EQ(d->m_vBasePos.z, 60.0f);
    EXPECT_EQ(d->m_bWalking, 0);
    // A direction outside 0-3 does not move the dancer.
    d->StartWalk(7);
    EXPECT_EQ(d->m_bWalking, 0);
    EXPECT_EQ(d->m_nWalkDir, 0);
}

// ClampToStage changes the point in place using the bounds of the scene's row. Scene ids are not
// plain row numbers: 256 and 257 lead to rows 32 and 33, while 34 and -1 have no row and leave the
// point alone. In scene 256, z 100 is raised to the lower bound of 199 and 250 passes unchanged.
TEST_F(DancerFixture, StageBoundsClampXThenZ)
{
    const struct {
        int32_t scene;
        Vector3 in, out;
    } cases[] = {
        {0, {500, 0, -50}, {130, 0, -6}},
        {31, {0, 0, 0}, {0, 0, 0}},          // inside once its z bounds rise
        {31, {0, 0, 200}, {0, 0, 110}},
        {256, {0, 0, 250}, {0, 0, 250}},     // row 32
        {256, {0, 0, 100}, {0, 0, 199}},
        {257, {-200, 0, 0}, {-100, 0, 110}}, // row 33
        {34, {999, 0, 999}, {999, 0, 999}},  // no row: no clamp
        {-1, {999, 0, 999}, {999, 0, 999}},
    };
    for (const auto& c : cases) {
        Vector3 p = c.in;
        CDancer::ClampToStage(p, c.scene);
        EXPECT_EQ(p.x, c.out.x) << c.scene;
        EXPECT_EQ(p.z, c.out.z) << c.scene;
    }
}

// PlayIdleMotion chooses what follows a finished clip. Kind 2 gives the plain idle; kind 3 plays
// the next step of the segment or, once the steps are used up, an idle chosen by pose state. The
// controller is stopped between calls to stand for a clip that has ended.
TEST_F(DancerFixture, EndOfStepPlaysPoseIdlesAndSteps)
{
    StartLibrary();
    CDancer* d = NewDancer(0);
    d->PlayIdleMotion(3); // no segment, kind 3: nothing
    EXPECT_EQ(d->GetPlayed(false).count, 0u);
    d->PlayIdleMotion(2);
    EXPECT_EQ(d->GetPlayed(false).clip, Idle21());
    EXPECT_EQ(d->GetIdleFlag(), 1);
    d->GetAvatar()->GetSkeleton()->GetAnimController()->Stop();
    d->SetDanceSequence(Segment({{0, 0, 30, 1.0f}}), 5.0f);
    d->PlayIdleMotion(3);
    EXPECT_EQ(d->GetPlayed(false).clip, lib->GetDanceMotion(0));
    d->GetAvatar()->GetSkeleton()->GetAnimController()->Stop();
    d->m_nPoseState = 40; // outside the table: the plain idle
    d->PlayIdleMotion(3);
    EXPECT_EQ(d->GetPlayed(false).clip, Idle21());
    // In pet-dance mode a dancer without a companion does nothing.
    room.gameMode = 6;
    // The count is compared because the clip recorded earlier stays in place and would not show
    // that nothing new was played.
    const uint32_t before = d->GetPlayed(false).count;
    d->GetAvatar()->GetSkeleton()->GetAnimController()->Stop();
    d->PlayIdleMotion(2);
    EXPECT_EQ(d->GetPlayed(false).count, before);
}

// A pose ends walking and marks the dancer as posing until ResumeIdle clears the mark. ResumeIdle
// also stores the current clock time as the last idle time.
TEST_F(DancerFixture, PosesPlayOnceUntilTheIdleRestarts)
{
    StartLibrary();
    CDancer* d = NewDancer(0);
    d->m_bWalking = 1;
    d->PlayCategoryMotion(0);
    EXPECT_EQ(d->m_bPosing, 1);
    EXPECT_EQ(d->m_bWalking, 0);
    d->ResumeIdle();
    EXPECT_EQ(d->m_bPosing, 0);
    EXPECT_EQ(d->GetPlayed(false).clip, Idle21());
    EXPECT_EQ(d->m_dwLastIdleTime, clock.now);
}

TEST_F(DancerFixture, JudgementTeamAndGlowEffects)
{
    CDancer* d = NewDancer(0);
    // Grades outside 0 to 4 must start no effect, which shows as id -1. They are tried first, on a
    // dancer whose effect has never been started, since an earlier effect would hide the result.
    for (int32_t grade : {5, -1}) {
        d->ShowJudgeEffect(grade);
        EXPECT_EQ(d->GetJudgeEffect().GetEffectId(), -1) << grade;
    }
    const float scales[] = {30, 20, 30, 30, 35};
    for (int32_t grade = 0; grade < 5; ++grade) {
        d->ShowJudgeEffect(grade);
        // The effect id follows from the grade, 12 for grade 0 up to 16 for grade 4, while the
        // scale comes from a value per grade.
        EXPECT_EQ(d->GetJudgeEffect().GetEffectId(), 12 + grade);
        EXPECT_EQ(d->GetJudgeEffect().GetScale().x, scales[grade]);
        EXPECT_FLOAT_EQ(d->GetJudgeEffect().GetPosition().y, 0.1f);
    }
    d->m_nTeam = 2;
    d->StartStageEffect();
    EXPECT_EQ(d->GetTeamEffect().GetEffectId(), 6);
    // StartStageEffect does nothing while the effect is on, so the new team shows no change until
    // StopStageEffect. Team 9 has no effect, and the flag stays off.
    d->m_nTeam = 1;
    d->StartStageEffect(); // already on
    EXPECT_EQ(d->GetTeamEffect().GetEffectId(), 6);
    d->StopStageEffect();
    d->m_nTeam = 9;
    d->StartStageEffect();
    EXPECT_FALSE(d->IsTeamEffectOn());

    d->ShowEffect20();
    EXPECT_EQ(d->GetGlowEffect().GetScale().x, 10.0f);
    // One update brings the glow from scale 10 down to 5, without any clock movement.
    d->UpdateEffects();
    EXPECT_EQ(d->GetGlowEffect().GetScale().x, 5.0f);
    // Companion slots need a companion.
    d->StartEffect55();
    EXPECT_EQ(d->GetAuraEffect().GetEffectId(), -1);
}

TEST_F(DancerFixture, HandEffectsDropByControllerSpeed)
{
    const struct {
        float speed;
        uint32_t interval; // 0: never
    } cases[] = {{0.03f, 26}, {0.06f, 13}, {0.0f, 0}, {-0.03f, 0}, {1e-12f, 0}};
    for (const auto& c : cases) {
        // The clock goes back to 1000 for each new dancer, so t is the time since its trail was
        // set.
        clock.now = 1000;
        CDancer* d = NewDancer(0);
        d->SetHandTrail("trail.dds", 1);
        d->GetAvatar()->GetSkeleton()->GetAnimController()->speed = c.speed;
        int drops = 0;
        for (uint32_t t = 1; t <= 60; ++t) {
            clock.now = 1000 + t;
            const int32_t before = d->GetTrailIndex();
            d->UpdateHandTrails();
            if (d->GetTrailIndex() != before) {
                ++drops;
                EXPECT_EQ(t % c.interval, 0u) << c.speed;
            }
        }
        EXPECT_EQ(drops, c.interval ? int(60 / c.interval) : 0) << c.speed;
        if (c.interval)
            EXPECT_EQ(d->GetTrailEffect(true, 0).GetEffectId(), 81);
    }
    // Kind 0 drops no effects but the ring index still advances; the ring wraps after 20.
    CDancer* d = NewDancer(0);
    d->SetHandTrail("trail.dds", 0);
    d->GetAvatar()->GetSkeleton()->GetAnimController()->speed = 0.8f; // every millisecond
    // With 20 slots, 21 updates go once round the ring and leave the index at 1.
    for (int i = 0; i < 21; ++i) {
        clock.now += 1;
        d->UpdateHandTrails();
    }
    EXPECT_EQ(d->GetTrailIndex(), 1);
    EXPECT_EQ(d->GetTrailEffect(false, 0).GetEffectId(), -1);
    EXPECT_EQ(d->GetTrail(false).GetSegmentCount(), 16u);
    for (auto [kind, id] : {std::pair{2, 82}, {3, 83}, {4, 235}}) {
        d->SetHandTrail("trail.dds", uint8_t(kind));
        clock.now += 1;
        // The slot is read before the update, because the effect goes into the current slot and
        // the index then moves on.
        const int32_t at = d->GetTrailIndex();
        d->UpdateHandTrails();
        EXPECT_EQ(d->GetTrailEffect(false, at).GetEffectId(), id);
    }
}

// The aura sizes add up: starting at stage 2 and again at stage 3 leaves sizes 1 and 2 on
// together, under the one aura effect 77. The stage is changed on the same pet object between the
// calls, so the second start reads the new value through the player.
TEST_F(DancerFixture, CompanionAuraOfTheSecondPlayStyleTakesBothSizes)
{
    auto* d = Own(new CDancerVZ(0, NewModel(), NewModel()));
    CPlayerInfo player;
    auto* pet = new CPetInfo;
    player.m_pCurrentPet = pet;
    player.m_pets[0] = pet;
    pet->m_stage = 2;
    d->StartCompanionEffect(player);
    pet->m_stage = 3;
    d->StartCompanionEffect(player);
    EXPECT_TRUE(d->IsAuraSizeOn(1));
    EXPECT_TRUE(d->IsAuraSizeOn(2));
    EXPECT_FALSE(d->IsAuraSizeOn(0));
    EXPECT_EQ(d->GetAuraEffect().GetEffectId(), 77);
    d->BindBodyBones();
    d->UpdateEffects();
    EXPECT_EQ(d->GetAuraEffect().GetScale().y, 80.0f);
    // The pet is at stage 3 by now, and stopping turns size 2 off.
    d->StopCompanionEffect(player);
    EXPECT_FALSE(d->IsAuraSizeOn(2));
    EXPECT_EQ(d->m_nScoreSumA + d->m_nScoreSumB + d->m_bVzFlag + d->m_bLiftPending, 0);
}

// Even when no clip is played for either figure, the event still ends lifting and walking. With
// species 0 the same method plays the clip of the given category on the avatar.
TEST_F(DancerFixture, EventKindThreeForAGrowthPetPlaysNothing)
{
    StartLibrary();
    CDancer* d = NewDancer(0, true);
    d->m_bLifted = 1;
    d->m_bWalking = 1;
    d->PlayEventMotion(3, 0, 1000003, 2);
    EXPECT_EQ(d->GetPlayed(false).count, 0u);
    EXPECT_EQ(d->GetPlayed(true).count, 0u);
    EXPECT_EQ(d->m_bLifted, 0);
    EXPECT_EQ(d->m_bWalking, 0);
    d->PlayEventMotion(21, 0, 0, 0); // without a species the avatar plays its clip
    EXPECT_EQ(d->GetPlayed(false).clip, Idle21());
}

TEST_F(DancerFixture, BreakingSequencesByTheRuntimeGenerator)
{
    // Each file carries its level and number in the header value, such as 'E' * 100 + 2, so a
    // loaded sequence tells which file it came from. The files must be added before StartLibrary,
    // which writes the archive.
    for (char level : {'E', 'N', 'H'})
        for (uint32_t n = 1; n <= 8; ++n) {
            fixture::DpsSegment seg{n, 1, {{"mstep0.mot", 0, 30, 1.0f}}};
            archive.Add(std::string("Dance\\breaking_") + level + "_" + std::to_string(n) + ".dps",
                        fixture::WriteDps(3, uint32_t(level) * 100 + n, {seg}));
        }
    StartLibrary();
    CDancer* d = NewDancer(0);
    for (uint32_t seed : {1u, 7u, 42u, 1234u}) {
        RuntimeSrand(seed);
        // A second generator with the same seed predicts the picks. The draws must stay in the
        // order E, N, H, one each, or the predictions no longer match. E has six choices and the
        // others eight, and the break index keeps the last pick counted from 0.
        CRuntimeRand expected(seed);
        const uint32_t e = uint32_t(expected.Next()) % 6 + 1;
        const uint32_t nn = (uint32_t(expected.Next()) & 7) + 1;
        const uint32_t h = (uint32_t(expected.Next()) & 7) + 1;
        d->LoadRandomBreakingSequences();
        EXPECT_EQ(d->m_pBreakSeq[0]->GetHeaderValue(), 'E' * 100 + e) << seed;
        EXPECT_EQ(d->m_pBreakSeq[1]->GetHeaderValue(), 'N' * 100 + nn) << seed;
        EXPECT_EQ(d->m_pBreakSeq[2]->GetHeaderValue(), 'H' * 100 + h) << seed;
        EXPECT_EQ(d->m_nBreakIndex, int32_t(h - 1));
    }
    // Numbers beyond the range wrap: 7 % 6 + 1 = 2 for level 0, and (9 & 7) + 1 = 2 for level 2.
    // Loading level 2 also empties the slot of level 0, and level 3 does not exist, so it gives
    // null.
    CDanceSeq* seq = d->LoadBreakingSequence(0, 7);
    ASSERT_NE(seq, nullptr);
    EXPECT_EQ(seq->GetHeaderValue(), 'E' * 100 + 2u);
    EXPECT_EQ(d->LoadBreakingSequence(2, 9)->GetHeaderValue(), 'H' * 100 + 2u);
    EXPECT_EQ(d->m_pBreakSeq[0]->GetSegmentCount(), 0u);
    EXPECT_EQ(d->LoadBreakingSequence(3, 0), nullptr);
}

// The companion's place is the dancer's base position plus an offset chosen by mode, by HasPlimo
// and by whether it is entering or leaving. An entry 100 ms old has the offset (-5, -14), so from
// (10, 20) the companion stands at (5, 6). The results are compared exactly, which holds because
// the slide yields whole numbers.
TEST_F(DancerFixture, CompanionFollowsAndSlidesInIntegers)
{
    CDancer* d = NewDancer(0, true);
    d->m_vBasePos = Vector3(10, 0, 20);
    const struct {
        int32_t mode;
        bool plimo;
        uint8_t entering, leaving;
        uint32_t elapsed;
        Vector3 offset;
    } cases[] = {
        {1, false, 0, 0, 0, {0, 0, -10}},   {1, true, 0, 0, 0, {-30, 0, -10}},
        {3, false, 0, 0, 0, {-30, 0, -10}}, {3, false, 1, 0, 100, {-5, 0, -14}},
        {3, false, 1, 0, 900, {-15, 0, 20}}, {3, false, 0, 1, 100, {-10, 0, 4}},
    };
    for (const auto& c : cases) {
        room.gameMode = c.mode;
        room.plimo = c.plimo;
        d->m_bPetEntering = c.entering;
        d->m_bPetLeaving = c.leaving;
        // The start time is set back from the clock's 1000, so even 900 ms of elapsed time stays
        // above zero.
        d->m_dwPetMoveTime = clock.now - c.elapsed;
        d->Update();
        const Vector3& p = d->GetCompanion()->localPosition;
        EXPECT_EQ(p.x, 10 + c.offset.x) << c.mode << " " << c.elapsed;
        EXPECT_EQ(p.z, 20 + c.offset.z) << c.mode << " " << c.elapsed;
    }
}

} // namespace

namespace {

// At stage 3 the species decides whether the companion has a skeleton to play on: 1000122 and
// 1000123 play with targets 4 and 5, while 1000120 and 1000121 play nothing. The step index and
// the budget, 2.0 - 1.0, move on in each case, so a companion that plays nothing still keeps its
// place in the sequence.
TEST_F(DancerFixture, CompanionStepsByGrowthStageAndSpecies)
{
    StartLibrary();
    const struct {
        uint8_t stage;
        int32_t kind;
        bool plays;
        int target;
    } cases[] = {
        {3, 1000122, true, 4}, {3, 1000123, true, 5}, {3, 1000120, false, 0}, {3, 1000121, false, 0},
    };
    for (const auto& c : cases) {
        CDancer* d = NewDancer(0, true);
        d->m_nPetStage = c.stage;
        d->m_nPetKind = c.kind;
        d->SetPetDanceSequence(Segment({{1, 0, 30, 1.0f}}), 2.0f);
        d->PlayNextPetDanceStep();
        const CDancer::SPlayed& p = d->GetPlayed(true);
        EXPECT_EQ(p.count, c.plays ? 1u : 0u) << c.kind;
        EXPECT_EQ(d->m_nPetStep, 1u); // the rest of the step happens either way
        EXPECT_FLOAT_EQ(d->m_fPetTimeBudget, 1.0f);
        if (c.plays) {
            EXPECT_EQ(p.clip, lib->GetDanceMotion(1));
            EXPECT_EQ(p.target, c.target);
            EXPECT_EQ(p.source, 0);
        }
        EXPECT_EQ(d->GetPlayed(false).count, 0u); // the avatar is not touched
    }
}

TEST_F(DancerFixture, ScreenPointsNeedABoneInFrontOfTheCamera)
{
    CCameraMgr cameras;
    std::unique_ptr<CCamera> cam(CCamera::CreateLookAt(Vector3(0, 50, -200), Vector3(0, 50, 0)));
    cameras.ChangeCamera(cam.get());
    cameras.Update();
    CDancer* d = NewDancer(0, true);
    int32_t x = -1, y = -1;
    // The avatar is updated first so that its bones have current world positions to project.
    d->GetAvatar()->Update();
    ASSERT_TRUE(d->GetScreenPosition(&x, &y));
    EXPECT_NEAR(x, 400, 2);
    EXPECT_LT(y, 300); // 70 above the floor stands above the eye's 50
    EXPECT_GT(d->m_fScreenDepth, 0.0f);
    EXPECT_FALSE(d->GetCompanionScreenPosition("Bip01_Nothing", &x, &y));
    // Behind the camera: no point, the depth still told.
    cam.reset(CCamera::CreateLookAt(Vector3(0, 50, -200), Vector3(0, 50, -400)));
    cameras.ChangeCamera(cam.get());
    cameras.Update();
    // The marker -7 shows that a failed call leaves the output point alone. The depth is written
    // all the same, and its sign tells a bone behind the camera from one in front.
    x = y = -7;
    EXPECT_FALSE(d->GetScreenPosition(&x, &y));
    EXPECT_EQ(x, -7);
    EXPECT_LT(d->m_fScreenDepth, 0.0f);
}

} // namespace

namespace {

// A segment without steps is finished at once, so kind 3 goes straight to the pose idle. States 1
// and 10 have their own categories, 17 and 64; 25, 200 and 255 fall back to the plain idle of
// category 21.
TEST_F(DancerFixture, FinishedSegmentIdlesByPoseState)
{
    StartLibrary();
    const struct {
        uint8_t pose;
        uint32_t category;
    } cases[] = {{255, 21}, {1, 17}, {10, 64}, {25, 21}, {200, 21}};
    for (const auto& c : cases) {
        CDancer* d = NewDancer(0);
        d->m_nPoseState = c.pose;
        d->SetDanceSequence(Segment({}), 1.0f);
        d->PlayIdleMotion(3);
        EXPECT_EQ(d->GetPlayed(false).clip, lib->GetMotion(c.category, 0, 0)) << int(c.pose);
        EXPECT_EQ(d->GetPlayed(false).loop, 1u);
    }
}

TEST_F(DancerFixture, SecondPlayStyleIdleAndSpeeds)
{
    StartLibrary();
    auto* male = Own(new CDancerVZ(1, NewModel(), NewModel()));
    // A pending lift takes effect when the idle starts: PlayIdle sets the lifted flag and clears
    // the pending one.
    male->m_bLiftPending = 1;
    male->PlayIdle();
    EXPECT_EQ(male->GetPlayed(false).clip, Idle21()); // the female clip on the male skeleton
    EXPECT_EQ(male->GetPlayed(false).target, 1);
    EXPECT_EQ(male->m_bLifted, 1);
    EXPECT_EQ(male->m_bLiftPending, 0);
    male->PlayIdle(); // still playing: nothing
    EXPECT_EQ(male->GetPlayed(false).count, 1u);
    male->PlayMotionFrom(lib->GetDanceMotion(0), 2000.0f, 1.5f);
    EXPECT_FLOAT_EQ(Speed(male->GetAvatar()), 0.06f);
    EXPECT_FLOAT_EQ(male->GetPlayed(false).start, 2.0f);
    EXPECT_EQ(male->GetPlayed(false).end, lib->GetDanceMotion(0)->GetLength());
    male->PlayDanceLoop(1.0f);
    EXPECT_EQ(male->GetPlayed(false).clip, lib->GetMotion(41, 0, 0));
    // The argument is the effect id itself, whereas the call without one picks the effect from the
    // team.
    male->StartStageEffect(9);
    EXPECT_EQ(male->GetTeamEffect().GetEffectId(), 9);
}

} // namespace

// With no room set, DancerRoom reads the live CRoomSession, and gives 0 for the mode and scene
// when there is none. The inner scope ends the session, and the last check proves that its scene
// id of 256 is not kept afterwards.
TEST(DancerRoomView, ReadsTheProcessWideRoomSession)
{
    SetDancerRoom(nullptr);
    EXPECT_EQ(DancerRoom().GetGameMode(), 0);
    EXPECT_EQ(DancerRoom().GetSceneId(), 0);
    {
        CRoomSession session;
        session.gameMode = 6;
        session.keyStyle = 3;
        session.sceneId = 256;
        EXPECT_EQ(DancerRoom().GetGameMode(), 6);
        EXPECT_EQ(DancerRoom().GetKeyStyle(), 3);
        EXPECT_EQ(DancerRoom().GetSceneId(), 256);
        EXPECT_FALSE(DancerRoom().HasPlimo());
    }
    EXPECT_EQ(DancerRoom().GetSceneId(), 0);
}
