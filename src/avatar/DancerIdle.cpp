// Idles, the end-of-step decision, one-shot poses and walking.
#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "avatar/DancerRoom.h"
#include "data/player/PlayerInfo.h"
#include "system/files/Package.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/motion/MotionLib.h"

namespace {
constexpr int32_t kGameModePetDance = 6;
constexpr uint8_t kNoPoseState = 255;

// The idle category of each room pose state.
constexpr uint8_t kPoseIdle[25] = {0, 17, 17, 0, 17, 3, 17, 17, 3, 17, 64, 74, 74,
                                   64, 74, 65, 75, 75, 65, 75, 3, 83, 83, 3, 83};

// Null without a motion library; BeginMove accepts that and falls back to its fixed glide rate.
CMotion* Random(uint32_t category, uint8_t male)
{
    CMotionLib* lib = CMotionLib::Get();
    return lib ? lib->GetRandomMotion(category, male) : nullptr;
}

// Called right before PlayIdleIfStopped, which leaves an avatar that still plays alone.
void StopController(CAvatarModel* model)
{
    if (CHierarchy* skeleton = model ? model->GetSkeleton() : nullptr)
        skeleton->GetAnimController()->Stop();
}

bool IsBigDancer(int32_t kind)
{
    return uint32_t(kind) == CDancer::kBigDancer || uint32_t(kind) == CDancer::kBigDancer2;
}
} // namespace

// Flying wins over style B: with both flags set the category is 45, not 48.
uint32_t CDancer::IdleCategory() const
{
    return m_bFlying ? 45 : (m_bStyleB ? 48 : 21);
}

// The same clip goes to PlayOn and BeginMove, because the glide back to the home offset runs at
// that clip's blend rate.
void CDancer::PlayIdleClip(uint32_t loop)
{
    const CMotion* clip = Random(IdleCategory(), m_bMale);
    PlayOn(false, clip, loop, true, 0.0f, 0.0f, -1, -1);
    BeginMove(clip);
}

// Replaces a clip that is still running, unlike PlayIdleIfStopped, and is the only one of the two
// that m_bIdleLocked holds back.
void CDancer::PlayIdle()
{
    if (m_bIdleLocked || !m_pAvatar)
        return;
    const CMotion* clip = Random(IdleCategory(), m_bMale);
    PlayOn(false, clip, 1, true, 0.0f, 0.0f, -1, -1);
    m_nStepState = 0;
    BeginMove(clip);
}

void CDancer::PlayIdleIfStopped()
{
    if (!m_pAvatar || AvatarPlaying())
        return;
    // Reaching this line means the last clip has ended, so the pose guard can open and PlayPose
    // accepts a new pose.
    m_bPosing = 0;
    PlayIdleClip(1);
    m_dwLastIdleTime = Now();
}

void CDancer::ResumeIdle()
{
    m_bCommandA = 0;
    StopController(m_pAvatar);
    PlayIdleIfStopped();
    // Repeated here because PlayIdleIfStopped returns before clearing the flag when there is no
    // avatar or it still plays.
    m_bPosing = 0;
}

void CDancer::ActivateLift()
{
    m_bLiftPending = 0;
    m_bLifted = 1;
    m_bPetLifted = 1;
}

// The moment of the lift depends on the companion. Kinds other than the two big dancers lift at
// once on each call, a big dancer waits until the avatar's clip has ended and a lift is pending,
// and without a companion the pending flag alone decides.
void CDancer::UpdatePetIdle()
{
    if ((!m_pCompanion && m_bLiftPending) || (m_pCompanion && !IsBigDancer(m_nPetKind)))
        ActivateLift();
    if (!m_pAvatar || AvatarPlaying())
        return;
    if (m_pCompanion && IsBigDancer(m_nPetKind) && m_bLiftPending)
        ActivateLift();
    PlayOn(false, Random(IdleCategory(), m_bMale), 0, true, 0.0f, 0.0f, -1, -1);
}

// A current pet takes precedence over a baby. The step index goes back to 0 only when the
// companion has stopped, so a running clip is not disturbed.
void CDancer::PlayPetMotion(const CPlayerInfo& player)
{
    if (const CPetInfo* pet = player.m_pCurrentPet) {
        SetCurrentPackage("Datas\\petmotion.bin");
        if (m_pCompanion && !CompanionPlaying()) {
            m_nPetStep = 0;
            // A pet at stage 0 gets no clip here, though its step index has been reset.
            if (pet->m_stage != 0)
                m_pCompanion->PlayPetMotion(kPetIdleCategory, uint32_t(pet->m_kind), pet->m_stage, 0, true, 0);
        }
    } else if (const CBabyInfo* baby = player.m_pBaby) {
        SetCurrentPackage("Datas\\Baby\\BabyMotion.bin");
        if (m_pCompanion && !CompanionPlaying()) {
            m_nPetStep = 0;
            if (CMotionLib* lib = CMotionLib::Get())
                PlayOn(true, lib->GetRandomBabyMotion(1, baby->m_value1), 1, true, 0.0f, 0.0f, -1, -1);
        }
    }
}

void CDancer::PlayMotionOnce(const CMotion* clip)
{
    PlayOn(false, clip, 0, false, 0.0f, 0.0f, -1, -1);
}

// Decides what follows when the avatar's clip ends: the next dance step while the sequence has any
// left, otherwise an idle chosen by stateKind and room pose. It can be called repeatedly, since a
// playing avatar ends the call before a new step or idle starts.
void CDancer::PlayIdleMotion(int stateKind)
{
    const int32_t mode = DancerRoom().GetGameMode();
    if ((mode == kGameModePetDance && !m_pCompanion) || !m_pAvatar || m_bWalking)
        return;
    // Runs before the avatar's playing check, so the baby can start its clip while the avatar is
    // still busy.
    if (mode == kGameModePetDance && !CompanionPlaying() && m_nBabyItem && stateKind == 6 &&
        m_nPoseState == kNoPoseState) {
        SetCurrentPackage("Datas\\Baby\\Babymotion.bin");
        if (CMotionLib* lib = CMotionLib::Get())
            PlayOn(true, lib->GetBabyMotion(1, uint32_t(m_nBabyItem), 0), 1, true, 0.0f, 0.0f, -1, -1);
    }
    if (AvatarPlaying())
        return;
    m_bIdle = 1;
    // PlaySteps also advances the index over steps it skips, so a sequence with unusable steps or
    // a spent budget still gets here as finished.
    const bool finished = m_pDanceSeq && m_nStep >= m_pDanceSeq->steps.size();
    if (m_pDanceSeq && !finished) {
        // Both sequences advance when the avatar's clip ends; the companion's own clip is not
        // waited for.
        PlayNextDanceStep();
        PlayNextPetDanceStep();
        return;
    }
    if (!m_pDanceSeq) {
        if (stateKind == 2)
            PlayIdle();
        else if (stateKind == 1 || stateKind == 7)
            PlayIdleIfStopped();
        return;
    }
    if (stateKind == 2) {
        PlayIdle();
        return;
    }
    uint32_t category = IdleCategory();
    // The pose state picks the idle from the table: state 10 gives category 64, state 24 gives 83.
    // 255 means no pose and keeps the plain idle.
    if (m_nPoseState != kNoPoseState) {
        if (m_nPoseState < sizeof(kPoseIdle))
            category = kPoseIdle[m_nPoseState];
        else
            LogBadInput("room pose state outside 0-24: plain idle");
    }
    const CMotion* clip = Random(category, m_bMale);
    PlayOn(false, clip, 1, true, 0.0f, 0.0f, -1, -1);
    m_nStepState = 0;
    BeginMove(clip);
    if (stateKind == 6 && m_pCompanion && m_nPoseState == kNoPoseState) {
        SetCurrentPackage("Datas\\petmotion.bin");
        if (m_nPetStage != 0 && m_nPetStage != 255) {
            m_pCompanion->PlayPetMotion(kPetIdleCategory, uint32_t(m_nPetKind), m_nPetStage, 1, true, 0);
        } else if (CMotionLib* lib = CMotionLib::Get()) {
            // A companion without growth stages waits with its species' second wait clip.
            PlayOn(true, lib->GetPetMotion(0, uint32_t(m_nPetKind), 1), 1, true, 0.0f, 0.0f, -1, -1);
        }
    }
}

// One pose at a time: while m_bPosing is set, further requests only clear m_bCommandA.
// PlayIdleIfStopped, ResumeIdle and StartWalk clear the flag again.
void CDancer::PlayPose(const CMotion* clip)
{
    m_bCommandA = 0;
    if (m_bPosing)
        return;
    m_bWalking = 0;
    m_bPosing = 1;
    PlayOn(false, clip, 0, false, 0.0f, 0.0f, -1, -1);
}

void CDancer::PlayStagePose(uint32_t index)
{
    CMotionLib* lib = CMotionLib::Get();
    PlayPose(lib ? lib->GetStagePose(index) : nullptr);
}

void CDancer::PlayStagePose2(uint32_t index)
{
    CMotionLib* lib = CMotionLib::Get();
    PlayPose(lib ? lib->GetStagePose2(index) : nullptr);
}

void CDancer::PlayCategoryMotion(uint32_t position)
{
    CMotionLib* lib = CMotionLib::Get();
    PlayPose(lib ? lib->GetMotion(1, position, m_bMale) : nullptr);
}

// Degrees by walk direction, so 0 (+z) faces 180 and 1 (-x) faces 90. Other values keep the
// present heading.
void CDancer::SetFacing(int32_t direction)
{
    static const float kHeading[4] = {180.0f, 90.0f, 0.0f, 270.0f};
    if (direction >= 0 && direction < 4)
        m_fHeading = kHeading[direction];
}

// The first matching flag wins, and the order is not that of the indices: with styles 1 and 2 both
// set the category is 60, and style 4 counts only without style B.
void CDancer::PlayWalkClip()
{
    uint32_t category = 6;
    if (m_bFlying)
        category = 44;
    else if (m_bWalkStyle[0])
        category = 59;
    else if (m_bWalkStyle[2])
        category = 60;
    else if (m_bWalkStyle[3])
        category = 104;
    else if (m_bWalkStyle[1])
        category = 106;
    else if (m_bStyleB)
        category = 49;
    else if (m_bWalkStyle[4])
        category = 61;
    PlayOn(false, Random(category, m_bMale), 1, true, 0.0f, 0.0f, -1, -1);
}

void CDancer::StartWalk(int32_t direction)
{
    m_bCommandA = 0;
    m_bCommandB = 0;
    StopController(m_pAvatar);
    PlayIdleIfStopped();
    m_bPosing = 0;
    // Checked after the stop and the idle, so a bad direction still interrupts the current clip
    // but leaves the walk state as it was.
    if (direction < 0 || direction > 3) {
        LogBadInput("walk direction outside 0-3: no move");
        return;
    }
    m_nWalkDir = direction;
    if (m_bWalking && !m_bStopPending)
        return;
    m_bWalking = 1;
    m_bStopPending = 0;
    // Restarts the clock, so the first UpdateWalk does not count the time spent standing as
    // distance.
    m_dwWalkTime = Now();
    PlayWalkClip();
}

namespace {
// Whether `coord` reached or passed `stop` walking in `dir` (0 +z, 1 -x, 2 -z, 3 +x).
bool Reached(int32_t dir, float coord, float stop)
{
    // The stop itself counts as reached. Walking in direction 1 towards -50, both -50 and -52 are
    // arrivals and -48 is not.
    return (dir == 0 || dir == 3) ? coord >= stop : coord <= stop;
}
// Returns a reference, so callers can both compare the walked coordinate and snap it to the stop.
float& Axis(plat::math::Vector3& v, int32_t dir)
{
    return (dir == 0 || dir == 2) ? v.z : v.x;
}
} // namespace

void CDancer::StopWalkingWithIdle()
{
    PlayOn(false, Random(IdleCategory(), m_bMale), 1, true, 0.0f, 0.0f, -1, -1);
}

// Ends the walk on the spot if the stop is already reached; otherwise it stores the stop and
// leaves UpdateWalk to finish the walk there.
void CDancer::CheckWalkArrival(const Vector3& stop)
{
    m_bCommandA = 0;
    if (!m_bWalking)
        return;
    // Axis takes a reference it may write through, so the const stop has to be copied.
    Vector3 s = stop;
    if (Reached(m_nWalkDir, Axis(m_vBasePos, m_nWalkDir), Axis(s, m_nWalkDir))) {
        Axis(m_vBasePos, m_nWalkDir) = Axis(s, m_nWalkDir);
        m_bWalking = 0;
    } else {
        m_vWalkStop = stop;
        m_bStopPending = 1;
    }
    if (!m_bWalking && !m_bStopPending)
        StopWalkingWithIdle();
}

void CDancer::UpdateWalk()
{
    if (!m_bWalking)
        return;
    SetFacing(m_nWalkDir);
    const uint32_t now = Now();
    // Distance follows elapsed time, not frame count: 50 ms at speed 1 is 50 * 0.02 = 1 unit.
    const float step = float(now - m_dwWalkTime) * 0.02f * m_fWalkSpeed;
    m_dwWalkTime = now;
    static const float kSign[4] = {1.0f, -1.0f, -1.0f, 1.0f};
    Axis(m_vBasePos, m_nWalkDir) += kSign[m_nWalkDir & 3] * step;
    ClampToStage(m_vBasePos, DancerRoom().GetSceneId());
    if (m_bStopPending && Reached(m_nWalkDir, Axis(m_vBasePos, m_nWalkDir), Axis(m_vWalkStop, m_nWalkDir))) {
        // A step can overshoot, so the coordinate is set back: in direction 0 with the stop at z
        // 100, a position of 101.5 becomes 100.
        Axis(m_vBasePos, m_nWalkDir) = Axis(m_vWalkStop, m_nWalkDir);
        m_bWalking = 0;
        m_bStopPending = 0;
        StopWalkingWithIdle();
    }
    // Update has placed both models before calling this, so they are placed again to show this
    // frame's step.
    const Vector3 at = m_vBasePos + m_vMoveOffset;
    if (m_pAvatar)
        m_pAvatar->SetPosition(at.x, at.y + 1.0f, at.z);
    if (m_pCompanion) {
        const int32_t mode = DancerRoom().GetGameMode();
        const float dx = (mode == 1 || mode == 2 || mode == 7) ? 0.0f : -15.0f;
        m_pCompanion->SetPosition(at.x + dx, at.y + 1.0f, at.z - 10.0f);
    }
}
