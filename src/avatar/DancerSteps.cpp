// Dance steps within the time the server grants, seeks into a segment, and the breaking
// sequences of the three levels.
#include <cmath>
#include <string>

#include "avatar/Dancer.h"
#include "system/base/RuntimeRand.h"
#include "system/files/Package.h"
#include "system/motion/Motion.h"
#include "system/motion/MotionLib.h"

namespace {
// A step whose frames or duration come out of a damaged file is skipped: its rate would be
// infinite or not a number.
bool UsableDuration(float duration)
{
    return std::isfinite(duration) && duration > 0.0f;
}

const CMotion* DanceClip(uint32_t position)
{
    CMotionLib* lib = CMotionLib::Get();
    return lib ? lib->GetDanceMotion(position) : nullptr;
}
} // namespace

// Only the pointer is kept, so the segment must outlive its use here. The budget is in the unit of
// the step durations and is used up by PlaySteps and Seek.
void CDancer::SetDanceSequence(const CDanceSeq::SSegment* segment, float budget)
{
    m_pDanceSeq = segment;
    m_nStep = 0;
    m_fTimeBudget = budget;
}

void CDancer::SetPetDanceSequence(const CDanceSeq::SSegment* segment, float budget)
{
    m_pPetDanceSeq = segment;
    m_nPetStep = 0;
    m_fPetTimeBudget = budget;
}

// Succeeds only for the two big dancer kinds at stage 3. On false the target is not written, and
// the caller plays no clip for the companion.
bool CDancer::CompanionDancePair(int* target, int* source) const
{
    if (m_nPetStage != 3)
        return false;
    *source = 0;
    if (uint32_t(m_nPetKind) == kBigDancer)
        *target = 4;
    else if (uint32_t(m_nPetKind) == kBigDancer2)
        *target = 5;
    else
        return false;
    return true;
}

// Starts from the present offset, not the last target, so a move that interrupts another does not
// jump. Update then runs the progress down to 0.
void CDancer::BeginStepMove(const Vector3& target, const CMotion* clip)
{
    m_fMoveProgress = 1.0f;
    m_vMoveFrom = m_vMoveOffset;
    m_vMoveTo = target;
    m_fMoveRate = clip ? clip->GetBlendRate() : 0.002f;
}

// Glides to the home offset left by the last step played or sought, which is how an idle brings
// the dancer back after a dance.
void CDancer::BeginMove(const CMotion* clip)
{
    BeginStepMove(m_vHomeOffset, clip);
}

void CDancer::ResetMoveTarget()
{
    m_fMoveProgress = 1.0f;
    m_vMoveTo = Vector3();
}

void CDancer::PlayNextDanceStep()
{
    m_bWaitingFirstStep = 0;
    if (m_pAvatar)
        PlaySteps(false);
}

void CDancer::PlayNextPetDanceStep()
{
    if (m_pCompanion)
        PlaySteps(true);
}

// Handles one step per call for either dancer, working on that dancer's own index and budget
// through references. Past the range check every path advances the index by one, so a step that
// cannot play does not hold up the sequence.
void CDancer::PlaySteps(bool companion)
{
    const CDanceSeq::SSegment* seq = companion ? m_pPetDanceSeq : m_pDanceSeq;
    uint32_t& index = companion ? m_nPetStep : m_nStep;
    float& budget = companion ? m_fPetTimeBudget : m_fTimeBudget;
    if (!seq || index >= seq->steps.size())
        return;
    const CDanceSeq::SStep& s = *seq->steps[index];
    if (!UsableDuration(s.duration)) {
        LogBadInput("dance step without a usable duration skipped");
        ++index;
        return;
    }
    // Frames per second, passed on as frames per millisecond: frames 100 to 160 in 2 s give 30 and
    // a speed of 0.03.
    const float rate = (float(s.value2) - float(s.value1)) / s.duration;
    SetSpeed(companion, rate * 0.001f);
    const CMotion* clip = nullptr;
    int target = -1, source = -1;
    bool plays = true;
    if (!companion) {
        clip = DanceClip(s.motionIndex);
        if (m_bMale) {
            target = 1;
            source = 0;
        }
    } else if (m_nPetStage == 3) {
        clip = DanceClip(s.motionIndex);
        // A stage 3 companion of another kind plays nothing, yet the step still uses up its budget
        // and index, which keeps the sequence in time.
        plays = CompanionDancePair(&target, &source);
    } else if (CMotionLib* lib = CMotionLib::Get()) {
        clip = lib->GetCompanionMotion(s.motionIndex);
    }
    float end = float(s.value2);
    if (budget >= s.duration) {
        budget -= s.duration;
    } else if (budget <= 0.0f) {
        // With the budget spent, steps are passed over silently until the index reaches the end
        // and PlayIdleMotion can turn to the idle.
        ++index;
        return;
    } else {
        // The budget covers only part of the step, so the clip is cut short: with 0.5 s left of a
        // 2 s step over frames 100 to 160, it ends at 100 + 30 * 0.5 = 115. A flagged step plays
        // to its last frame regardless.
        if (!s.flag)
            end = float(s.value1) + rate * budget;
        budget = 0.0f;
    }
    if (plays)
        PlayOn(companion, clip, 0, true, float(s.value1), end, target, source);
    if (!companion) {
        m_fStepStartFrame = float(s.value1);
        m_fStepEndFrame = end;
    }
    m_nStepState = 0;
    // Kept for later: BeginMove glides here when the next idle starts, while vectorA is the target
    // during the step itself.
    m_vHomeOffset = Vector3(s.vectorB[0], s.vectorB[1], s.vectorB[2]);
    if (!companion)
        BeginStepMove(Vector3(s.vectorA[0], s.vectorA[1], s.vectorA[2]), clip);
    ++index;
}

void CDancer::SeekDanceSequence(float seconds)
{
    m_bWaitingFirstStep = 0;
    if (m_pAvatar)
        Seek(false, seconds);
}

void CDancer::SeekPetDanceSequence(float seconds)
{
    if (m_pCompanion)
        Seek(true, seconds);
}

// Enters the segment at time t by adding up step durations until one ends after t, then starting
// that step's clip part-way. If t lies beyond the last usable step, nothing changes.
void CDancer::Seek(bool companion, float t)
{
    const CDanceSeq::SSegment* seq = companion ? m_pPetDanceSeq : m_pDanceSeq;
    uint32_t& index = companion ? m_nPetStep : m_nStep;
    float& budget = companion ? m_fPetTimeBudget : m_fTimeBudget;
    if (!seq)
        return;
    // No granted time remains at t. The zero budget makes later PlaySteps calls pass over the
    // remaining steps.
    if (budget <= t) {
        budget = 0.0f;
        return;
    }
    float base = 0.0f;
    float endTime = 0.0f;
    uint32_t found = uint32_t(seq->steps.size());
    for (uint32_t i = 0; i < seq->steps.size(); ++i) {
        const float d = seq->steps[i]->duration;
        if (!UsableDuration(d)) {
            LogBadInput("dance step without a usable duration skipped");
            // A skipped step adds no time, so the steps after it move up.
            continue;
        }
        endTime = base + d;
        // Strictly greater, so a time on the border belongs to the next step: with two 2 s steps,
        // t = 2 finds the second one at its first frame.
        if (endTime > t) {
            found = i;
            break;
        }
        base = endTime;
    }
    if (found >= seq->steps.size())
        return;
    index = found;
    const CDanceSeq::SStep& s = *seq->steps[found];
    const float rate = (float(s.value2) - float(s.value1)) / s.duration;
    // With base 2, t 2.5 and a step over frames 100 to 160 in 2 s, the clip starts at 100 + 0.5 *
    // 30 = 115.
    const float from = float(s.value1) + (t - base) * rate;
    // Takes off base, not t, because the end frame below is measured from the start of the step. A
    // budget of 5 with base 2 leaves 3, and 1 after a 2 s step.
    budget -= base;
    float to = float(s.value2);
    if (budget > s.duration) {
        budget -= s.duration;
    } else {
        if (!s.flag)
            to = float(s.value1) + rate * budget;
        budget = 0.0f;
    }
    SetSpeed(companion, rate * 0.001f);
    const CMotion* clip = nullptr;
    int target = -1, source = -1;
    if (!companion) {
        clip = DanceClip(s.motionIndex);
        if (m_bMale) {
            target = 1;
            source = 0;
        }
        PlayOn(false, clip, 0, false, from, to, target, source);
        m_fStepStartFrame = from;
        m_fStepEndFrame = to;
        m_nStepState = 0;
        m_vHomeOffset = Vector3(s.vectorB[0], s.vectorB[1], s.vectorB[2]);
        BeginStepMove(Vector3(s.vectorA[0], s.vectorA[1], s.vectorA[2]), clip);
    } else {
        if (m_nPetStage == 3) {
            if (CompanionDancePair(&target, &source))
                PlayOn(true, DanceClip(s.motionIndex), 0, true, from, to, target, source);
        } else if (CMotionLib* lib = CMotionLib::Get()) {
            PlayOn(true, lib->GetCompanionMotion(s.motionIndex), 1, true, from, to, -1, -1);
        }
        m_vHomeOffset = Vector3(s.vectorB[0], s.vectorB[1], s.vectorB[2]);
    }
    ++index;
}

static void LoadBreaking(CDanceSeq& seq, char level, int n)
{
    // Level 'E' with n 3 gives breaking_E_3.dps.
    const std::string name = std::string("breaking_") + level + "_" + std::to_string(n) + ".dps";
    seq.LoadFromFile(name.c_str());
}

// The package order matters: the sequences are loaded with Dance.bin current, and their motions
// are resolved with Motion.bin current. The package is reset at the end so later loads do not
// inherit it.
void CDancer::LoadRandomBreakingSequences()
{
    for (auto& seq : m_pBreakSeq)
        seq = std::make_unique<CDanceSeq>();
    SetCurrentPackage("Datas\\Dance.bin");
    // Level E draws from files 1 to 6, N and H from 1 to 8.
    int n = RuntimeRand() % 6 + 1;
    m_nBreakIndex = n - 1;
    LoadBreaking(*m_pBreakSeq[0], 'E', n);
    n = (RuntimeRand() & 7) + 1;
    m_nBreakIndex = n - 1;
    LoadBreaking(*m_pBreakSeq[1], 'N', n);
    n = (RuntimeRand() & 7) + 1;
    m_nBreakIndex = n - 1;
    LoadBreaking(*m_pBreakSeq[2], 'H', n);
    SetCurrentPackage("Datas\\Motion.bin");
    for (auto& seq : m_pBreakSeq)
        seq->ResolveMotions();
    ResetCurrentPackage();
}

// Replaces all three sequences before checking the level, so pointers returned earlier become
// invalid even when the call fails. The dancer owns the result.
CDanceSeq* CDancer::LoadBreakingSequence(int level, int index)
{
    for (auto& seq : m_pBreakSeq)
        seq = std::make_unique<CDanceSeq>();
    if (level < 0 || level > 2) {
        LogBadInput("breaking level outside 0-2");
        return nullptr;
    }
    SetCurrentPackage("Datas\\Dance.bin");
    const uint32_t u = uint32_t(index);
    // Any index wraps into the file range: 7 gives file 2 at level 0 and file 8 at the others. The
    // unsigned value keeps a negative index in range too, -1 giving file 4 at level 0.
    const int n = level == 0 ? int(u % 6) + 1 : int(u & 7) + 1;
    LoadBreaking(*m_pBreakSeq[level], "ENH"[level], n);
    SetCurrentPackage("Datas\\Motion.bin");
    m_pBreakSeq[level]->ResolveMotions();
    ResetCurrentPackage();
    return m_pBreakSeq[level].get();
}
