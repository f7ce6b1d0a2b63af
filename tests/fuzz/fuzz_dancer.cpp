// A gameplay dancer playing an arbitrary dance sequence: the first bytes give the budgets, the
// seek time and the order of operations, the rest is a `.dps` image. Every segment is danced,
// sought and idled through with frame updates; bad durations and frames must never crash.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "avatar/DancerVZ.h"
#include "platform/clock/LocalTime.h"
#include "system/base/QelException.h"
#include "system/motion/DanceSeq.h"
#include "system/motion/MotionLib.h"

namespace fuzz_dancer_target {

namespace {
// Runs one dancer through a parsed sequence on a hand-driven clock, so that an input replays with
// the same timing. The entry point splits off a 14-byte head, parses the rest into segments,
// builds the dancer from the flag bits and then drives each segment frame by frame. The clock
// starts at 1000 for each input and moves only when ticked, 16 ms at a time, which matches the
// frame time it reports.
class CStepClock : public ILocalTime {
public:
    uint32_t GetTime() const override { return now; }
    uint32_t GetFrameTime() const override { return 16; }
    bool IsElapsed(uint32_t* last, uint32_t interval, bool reset) override
    {
        // Unsigned subtraction keeps the interval right across a wrap: last 0xFFFFFFF8 and now 8
        // give 16.
        if (!last || now - *last < interval)
            return false;
        if (reset)
            *last = now;
        return true;
    }
    void Tick() override { now += 16; }
    void SetTime(uint32_t t) override { now = t; }
    void SetFrameTime(uint32_t) override {}
    uint32_t now = 1000;
};

float FloatAt(const uint8_t* p)
{
    float f;
    // Copying the bytes avoids a misaligned read; any bit pattern may come out, NaN and infinity
    // included.
    std::memcpy(&f, p, sizeof f);
    return f;
}
} // namespace

} // namespace fuzz_dancer_target

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace fuzz_dancer_target;
    constexpr size_t kHead = 14;
    if (size < kHead)
        return 0;
    const float budget = FloatAt(data);
    const float petBudget = FloatAt(data + 4);
    const float seek = FloatAt(data + 8);
    const uint8_t flags = data[12];
    const uint8_t kind = data[13];
    CDanceSeq seq;
    try {
        seq.LoadFromMemory(data + kHead, size - kHead);
    } catch (const CQelException&) {
        // No dancer has been allocated yet, so a rejected image can return directly.
        return 0;
    }
    static CMotionLib library; // empty: every clip is null, the step logic still runs
    CStepClock clock;
    CDancer* dancer = (flags & 1) ? new CDancerVZ(flags & 2, CAvatarModel::Create(nullptr), CAvatarModel::Create(nullptr))
                                  : new CDancer(flags & 2, CAvatarModel::Create(nullptr), CAvatarModel::Create(nullptr));
    // The clock is a local of this call, so the dancer that points to it is deleted before
    // returning.
    dancer->SetClock(&clock);
    dancer->BindBodyBones();
    dancer->m_nPetStage = (flags & 4) ? 3 : 255;
    dancer->m_nPetKind = (flags & 8) ? 1000122 : 1000003;
    dancer->m_nPoseState = kind;
    dancer->m_nTeam = kind >> 4;
    dancer->m_bFlying = flags & 16;
    dancer->m_bLifted = flags & 32;
    dancer->SetHandTrail(nullptr, kind & 7);
    dancer->StartStageEffect();
    for (uint32_t s = 0; s < seq.GetSegmentCount() && s < 64; ++s) {
        const CDanceSeq::SSegment* segment = seq.GetSegment(s);
        dancer->SetDanceSequence(segment, budget);
        dancer->SetPetDanceSequence(segment, petBudget);
        if (flags & 64) {
            dancer->SeekDanceSequence(seek);
            dancer->SeekPetDanceSequence(seek);
        }
        // One pass more than there are steps, so 3 steps give 4 passes and the last asks for a
        // step past the end.
        for (size_t i = 0; i <= segment->steps.size() && i < 4096; ++i) {
            dancer->PlayIdleMotion(kind & 7);
            dancer->PlayNextDanceStep();
            dancer->PlayNextPetDanceStep();
            // Time moves before the updates, so each of them sees a new frame.
            clock.Tick();
            dancer->Update();
            dancer->UpdateEffects();
            dancer->UpdateHandTrails();
        }
        dancer->StartWalk(kind & 3);
        dancer->CheckWalkArrival(dancer->m_vBasePos);
        dancer->PlayIdle();
        // Maps the byte to -128..127, so negative values are tried too.
        dancer->ShowJudgeEffect(int32_t(kind) - 128);
    }
    float bounds[4];
    // The negated comparison also traps when a bound is NaN, which a plain greater-than test would
    // let through.
    if (CDancer::GetStageBounds(kind, bounds) && !(bounds[1] <= bounds[3]))
        __builtin_trap();
    delete dancer;
    return 0;
}
