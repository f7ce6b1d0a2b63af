/*
 * Plays clips for the dancer and the companion, and keeps the companion's aura in step with the
 * pet's growth stage. The clip methods choose a clip and a pair of skeletons and hand them to
 * PlayOn, whose first argument picks the companion (true) or the dancer (false); pets past stage 0
 * get their idle and dance through the companion model instead. StartCompanionEffect and
 * StopCompanionEffect set and clear a flag per aura size, and UpdateEffects reads those flags to
 * place the effect.
 */
#include "avatar/DancerVZ.h"

#include "avatar/AvatarModel.h"
#include "data/player/PlayerInfo.h"
#include "system/files/Package.h"
#include "system/motion/Motion.h"
#include "system/motion/MotionLib.h"

namespace {
// A caller's speed of 25 gives 25 * 0.04 = 1.0.
constexpr float kSpeedFactor = 0.04f;
constexpr uint8_t kPetMissCategory = 12;
const plat::math::Vector3 kAuraSize[3] = {{30, 40, 40}, {50, 60, 60}, {60, 80, 80}};

// Index into kAuraSize and m_bAuraSize. Stage 2 gives 1 and stage 3 gives 2; any other stage, or
// no pet, gives 0, so the result is always a valid index.
int AuraSizeOf(const CPlayerInfo& player)
{
    const CPetInfo* pet = player.m_pCurrentPet;
    const uint8_t stage = pet ? pet->m_stage : 0;
    return stage == 2 ? 1 : (stage == 3 ? 2 : 0);
}
} // namespace

CDancerVZ::CDancerVZ(uint8_t male, CAvatarModel* avatar, CAvatarModel* companion) : CDancer(male, avatar, companion)
{
    m_bLiftPending = 0;
}

CDancerVZ::~CDancerVZ()
{
    m_auraEffect.Stop();
}

// A woman gets -1 and -1, which leaves the clip on its own skeleton; a man gets target 1 and
// source 0, which carries a female clip over to him.
void CDancerVZ::RetargetPair(int* target, int* source) const
{
    *target = m_bMale ? 1 : -1;
    *source = m_bMale ? 0 : -1;
}

void CDancerVZ::EndCompanionDance()
{
    // Tested before the flag is cleared below; in the other order the return mark would never be
    // set.
    if (m_bCompanionDancing)
        m_bReturnMark = 1;
    m_bCompanionDancing = 0;
    m_bCompanionFollow = 0;
    m_bCompanionEvent = 1;
}

void CDancerVZ::StartStageEffect(int32_t effectId)
{
    m_teamEffect.Stop();
    m_teamEffect.Play(effectId, 0, 1);
    m_bTeamOn = 1;
}

void CDancerVZ::StartCompanionEffect(const CPlayerInfo& player)
{
    const int size = AuraSizeOf(player);
    // A size already flagged keeps running, so repeated calls do not restart its effect.
    if (m_bAuraSize[size])
        return;
    m_auraEffect.Play(77, 2, 0);
    m_bAuraSize[size] = 1;
}

void CDancerVZ::StopCompanionEffect(const CPlayerInfo& player)
{
    const int size = AuraSizeOf(player);
    m_auraEffect.Stop();
    m_bAuraSize[size] = 0;
}

void CDancerVZ::PlayMotionFrom(const CMotion* clip, float startMs, float speed)
{
    if (!clip)
        return;
    SetSpeed(false, speed * kSpeedFactor);
    int target, source;
    RetargetPair(&target, &source);
    // The start is given in milliseconds and passed on in seconds: 1500 becomes 1.5.
    PlayOn(false, clip, 0, true, startMs * 0.001f, clip->GetLength(), target, source);
}

void CDancerVZ::PlayDanceLoop(float speed)
{
    SetSpeed(false, speed * kSpeedFactor);
    CMotionLib* lib = CMotionLib::Get();
    int target, source;
    RetargetPair(&target, &source);
    PlayOn(false, lib ? lib->GetRandomMotion(41, 0) : nullptr, 0, true, 0.0f, 0.0f, target, source);
}

void CDancerVZ::PlayIdle()
{
    // A clip still playing is left alone, so the idle only fills the gap after it.
    if (!m_pAvatar || AvatarPlaying())
        return;
    if (m_bLiftPending) {
        m_bPetEntering = 0;
        m_bPetLeaving = 0;
        ActivateLift();
    }
    CMotionLib* lib = CMotionLib::Get();
    if (!lib)
        return;
    // Categories 45 and 48 come from the dancer's own block and play on their own skeleton;
    // the common idle is the female clip, carried over for a male dancer.
    if (m_bFlying || m_bStyleB) {
        PlayOn(false, lib->GetRandomMotion(m_bFlying ? 45 : 48, m_bMale), 0, true, 0.0f, 0.0f, -1, -1);
        return;
    }
    int target, source;
    RetargetPair(&target, &source);
    PlayOn(false, lib->GetRandomMotion(21, 0), 0, true, 0.0f, 0.0f, target, source);
}

void CDancerVZ::PlayPetMotion(const CPlayerInfo& player, const CMotion* clip, float startMs, float speed)
{
    if (!clip || !m_pCompanion)
        return;
    SetSpeed(true, speed * kSpeedFactor);
    int target = -1, source = -1;
    if (const CPetInfo* pet = player.m_pCurrentPet; pet && pet->m_stage == 3) {
        static const int32_t kSpecies[4] = {1000120, 1000121, 1000122, 1000123};
        static const int kPair[4] = {3, 2, 4, 5};
        // 0 marks "species not found", which works because kPair holds no 0. Kind 1000121 gives
        // target 2; a species outside the list plays nothing, although the companion's speed is
        // already set by then.
        target = 0;
        for (int i = 0; i < 4; ++i)
            if (pet->m_kind == kSpecies[i])
                target = kPair[i];
        if (target == 0)
            return;
        source = 0;
    }
    PlayOn(true, clip, 0, true, startMs * 0.001f, clip->GetLength(), target, source);
}

void CDancerVZ::PlayPetIdle(const CPlayerInfo& player)
{
    // Switched before the checks, so the package changes even when no idle starts.
    SetCurrentPackage("Datas\\VZMotion.bin");
    const CPetInfo* pet = player.m_pCurrentPet;
    if (!m_pCompanion || CompanionPlaying() || !pet)
        return;
    if (m_bLiftPending) {
        m_bPetEntering = 0;
        m_bPetLeaving = 0;
        ActivateLift();
    }
    // Stages above 0 are played by the model from kind and stage; only a stage 0 pet takes its
    // clip from the motion library.
    if (pet->m_stage != 0) {
        m_pCompanion->PlayPetMotion(kPetIdleCategory, uint32_t(pet->m_kind), pet->m_stage, 0, true, 0);
    } else if (CMotionLib* lib = CMotionLib::Get()) {
        PlayOn(true, lib->GetPetMotion(0, uint32_t(pet->m_kind), 0), 0, true, 0.0f, 0.0f, -1, -1);
    }
}

void CDancerVZ::PlayPetDance(const CPlayerInfo& player, float speed)
{
    SetCurrentPackage("Datas\\VZMotion.bin");
    SetSpeed(true, speed * kSpeedFactor);
    const CPetInfo* pet = player.m_pCurrentPet;
    if (!m_pCompanion || !pet)
        return;
    if (pet->m_stage != 0) {
        m_pCompanion->PlayPetMotion(kPetMissCategory, uint32_t(pet->m_kind), pet->m_stage, 0, true, 0);
    } else if (CMotionLib* lib = CMotionLib::Get()) {
        PlayOn(true, lib->GetRandomPetMotion(4, uint32_t(pet->m_kind)), 0, true, 0.0f, 0.0f, -1, -1);
    }
}

void CDancerVZ::UpdateEffects()
{
    CDancer::UpdateEffects();
    if (!m_pAvatar || !m_pCompanion)
        return;
    // Runs from the largest size down and stops at the first flag set: with sizes 0 and 2 both on,
    // the effect is placed once, with {60, 80, 80}.
    for (int size = 2; size >= 0; --size)
        if (m_bAuraSize[size]) {
            PlaceEffect(m_auraEffect, m_pPetBip01, 2, 10, kAuraSize[size]);
            break;
        }
}

void CDancerVZ::PlaceCompanion()
{
    if (m_pCompanion)
        m_pCompanion->SetPosition(m_vBasePos.x - 15.0f, m_vBasePos.y, m_vBasePos.z - 10.0f);
}
