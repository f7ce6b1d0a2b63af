// The effect slots bound to the dancer's bones, judgement bursts and the hand trails with their
// two rings of sparkles.
#include <cmath>
#include <limits>

#include "avatar/AvatarModel.h"
#include "avatar/Dancer.h"
#include "platform/clock/LocalTime.h"
#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/TextureMgr.h"

using namespace plat::math;

namespace {
// The height rules: a fixed height just above zero, an absolute height, or an offset added to the
// bone's own height.
enum EYRule { kYFloor, kYAt, kYRaise };
constexpr float kFloorY = 0.1f;
const Vector3 kNoRotation;

Vector3 Uniform(float s)
{
    return Vector3(s, s, s);
}

// The flag makes a repeated start a no-op, so a running effect is not restarted; Stop has to clear
// the flag before another id can play in the slot.
void Start(CEffectInstance& effect, uint8_t& on, int32_t id, int32_t option, uint8_t flag)
{
    if (on)
        return;
    effect.Play(id, option, flag);
    on = 1;
}

void Stop(CEffectInstance& effect, uint8_t& on)
{
    if (!on)
        return;
    effect.Stop();
    on = 0;
}

constexpr float kJudgeScale[5] = {30, 20, 30, 30, 35};
constexpr int32_t kTeamEffect[4] = {0, 5, 6, 7};
// Three bones per hand, left then right; UpdateHandTrails relies on this order when it steps by
// three.
const char* const kHandBones[6] = {"Bip01_L_Hand", "Bip01_L_Finger2", "Bip01_L_Finger21",
                                   "Bip01_R_Hand", "Bip01_R_Finger2", "Bip01_R_Finger21"};
} // namespace

void CDancer::StartStageEffect()
{
    // The team indexes a table of four, and being unsigned it needs only the upper check. A team
    // changed while the effect runs shows only after StopStageEffect and a new start.
    if (m_nTeam > 3) {
        LogBadInput("team outside 0-3: no team effect");
        return;
    }
    Start(m_teamEffect, m_bTeamOn, kTeamEffect[m_nTeam], 0, 1);
}
void CDancer::StopStageEffect() { Stop(m_teamEffect, m_bTeamOn); }
void CDancer::StartBreakEffect() { Start(m_breakEffect, m_bBreakOn, 44, 0, 1); }
void CDancer::StopBreakEffect() { Stop(m_breakEffect, m_bBreakOn); }
// The companion slots are anchored on the companion: without one they stay off.
void CDancer::StartEffect55() { if (m_pCompanion) Start(m_auraEffect, m_bAuraOn, 55, 2, 0); }
void CDancer::StopEffect55() { Stop(m_auraEffect, m_bAuraOn); }
void CDancer::StartEffect146() { if (m_pCompanion) Start(m_effect146, m_b146On, 146, 2, 0); }
void CDancer::StopEffect146() { Stop(m_effect146, m_b146On); }
void CDancer::StartEffect152() { if (m_pCompanion) Start(m_effect152, m_b152On, 152, 2, 0); }
void CDancer::StopEffect152() { Stop(m_effect152, m_b152On); }
void CDancer::StartEffect151() { if (m_pCompanion) Start(m_effect151, m_b151On, 151, 2, 0); }
void CDancer::StopEffect151() { Stop(m_effect151, m_b151On); }
void CDancer::StartEffect153() { if (m_pCompanion) Start(m_effect153, m_b153On, 153, 2, 0); }
void CDancer::StopEffect153() { Stop(m_effect153, m_b153On); }
void CDancer::StartEffect155() { Start(m_effect155, m_b155On, 155, 2, 0); }
void CDancer::StopEffect155() { Stop(m_effect155, m_b155On); }

void CDancer::StartSlotEffect(int index)
{
    // The slots all play effect 153 but have their own instances and flags, so they run
    // independently of each other and of StartEffect153.
    if (index >= 0 && index < kSlotEffectCount && m_pCompanion)
        Start(m_slotEffects[index], m_bSlotOn[index], 153, 2, 0);
}

void CDancer::StopSlotEffect(int index)
{
    // No companion is required here, so a slot can still be switched off without one.
    if (index >= 0 && index < kSlotEffectCount)
        Stop(m_slotEffects[index], m_bSlotOn[index]);
}

void CDancer::StopItemEffects()
{
    if (m_pAvatar)
        m_pAvatar->StopItemEffects();
}

void CDancer::PlaceEffect(CEffectInstance& effect, const SHierarchyFrame* bone, int yRule, float y,
                          const Vector3& scale)
{
    const Vector3 p = BonePosition(bone);
    // For a bone at height 12, the floor rule gives 0.1, the absolute rule with 40 gives 40, and
    // the raise rule with 20 gives 32.
    const float at = yRule == kYFloor ? kFloorY : (yRule == kYAt ? y : p.y + y);
    effect.SetTransform(Vector3(p.x, at, p.z), kNoRotation, scale);
}

void CDancer::ShowJudgeEffect(int32_t grade)
{
    // The stored grade later indexes the scale table in UpdateEffects, so nothing outside 0 to 4
    // may get past this point.
    if (grade < 0 || grade > 4)
        return;
    m_bJudgeOn = 1;
    // Unlike the looping slots, a new judgement replaces a burst that is still running, so the
    // flag is not tested.
    m_judgeEffect.Stop();
    // Effect ids run from 12 to 16 by grade: grade 4 plays 16 at scale 35.
    m_judgeEffect.Play(12 + grade, 0, 1);
    m_nJudgeGrade = grade;
    PlaceEffect(m_judgeEffect, m_pPelvis, kYFloor, 0, Uniform(kJudgeScale[grade]));
}

void CDancer::ShowEffect20()
{
    m_bGlowOn = 1;
    m_glowEffect.Play(20, 0, 1);
    PlaceEffect(m_glowEffect, m_pPelvis, kYFloor, 0, Uniform(10.0f));
    // The scale of 10 above holds for this first placement; from the next UpdateEffects on, the
    // glow is drawn at 5.
    m_fGlowScale = 5.0f;
}

// Effects do not follow bones by themselves, so each running one is placed again on every call.
// Without an avatar everything is skipped, the companion's effects and the badges included.
void CDancer::UpdateEffects()
{
    if (!m_pAvatar)
        return;
    if (m_bTeamOn)
        PlaceEffect(m_teamEffect, m_pBip01, kYFloor, 0, Uniform(20));
    if (m_bBreakOn)
        PlaceEffect(m_breakEffect, m_pBip01, kYAt, 40, Uniform(20));
    if (m_b155On)
        PlaceEffect(m_effect155, m_pBip01, kYFloor, 0, Uniform(30));
    if (m_bJudgeOn)
        PlaceEffect(m_judgeEffect, m_pPelvis, kYFloor, 0, Uniform(kJudgeScale[m_nJudgeGrade]));
    if (m_bGlowOn)
        PlaceEffect(m_glowEffect, m_pPelvis, kYFloor, 0, Uniform(m_fGlowScale));
    if (m_bHoverOn)
        PlaceEffect(m_hoverEffect, m_pSpine1, kYAt, 0, Uniform(9));
    // Called outside the companion check, so badge phases still run to their end when there is no
    // companion.
    UpdateBadges();
    if (m_pCompanion) {
        if (m_bAuraOn)
            PlaceEffect(m_auraEffect, m_pPetBip01, kYFloor, 0, Uniform(20));
        if (m_b146On)
            PlaceEffect(m_effect146, m_pPetBip01, kYFloor, 0, Uniform(15));
        if (m_b152On)
            PlaceEffect(m_effect152, m_pPetBip01, kYRaise, 0, Uniform(50));
        if (m_b151On) {
            // This bone has no cached pointer, so it is looked up on each call while the effect is
            // on.
            CHierarchy* skeleton = m_pCompanion->GetSkeleton();
            PlaceEffect(m_effect151, skeleton ? skeleton->FindFrame("Bip01_Spine") : nullptr, kYRaise, 20,
                        Uniform(50));
        }
        if (m_b153On)
            PlaceEffect(m_effect153, m_pPetBip01, kYRaise, 60, Uniform(40));
        for (int i = 0; i < kSlotEffectCount; ++i)
            if (m_bSlotOn[i])
                PlaceEffect(m_slotEffects[i], m_pPetBip01, kYRaise, 70, Uniform(30));
    }
}

void CDancer::SetHandTrail(const char* texture, uint8_t kind)
{
    // The kind is kept even without an avatar, though the ribbons are then not set up. It selects
    // the sparkles only; the ribbon's look comes from the texture.
    m_nTrailKind = kind;
    if (!m_pAvatar)
        return;
    uint32_t handle = 0;
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        if (CTextureMgr* textures = rs->GetTextureMgr(); textures && texture)
            handle = textures->LoadTexture(texture, 1, true, false);
    // If no texture could be requested the handle is 0 and the ribbons are still initialised.
    for (CRibbonTrail& trail : m_trail)
        trail.Init(kTrailSegments, handle, 0xFFFFFFFFu);
    RebindHandBones();
}

// Bone pointers belong to one skeleton, so this must run again whenever the avatar changes.
// Without a skeleton all six become null.
void CDancer::RebindHandBones()
{
    CHierarchy* skeleton = m_pAvatar ? m_pAvatar->GetSkeleton() : nullptr;
    for (int i = 0; i < 6; ++i)
        m_pHandBones[i] = skeleton ? skeleton->FindFrame(kHandBones[i]) : nullptr;
}

void CDancer::UpdateHandTrails()
{
    if (!m_pAvatar)
        return;
    CHierarchy* skeleton = m_pAvatar->GetSkeleton();
    const float speed = skeleton ? skeleton->GetAnimController()->speed : 0.0f;
    // A stopped or reversed controller drops nothing (the interval would be infinite).
    if (!(speed > 0.0f) || !std::isfinite(speed))
        return;
    // The time in milliseconds for 0.8 animation frames: at 0.03 frames per millisecond it is
    // 26.67, cut to 26 below. A faster dance therefore gets more frequent points.
    const float interval = 0.8f / speed;
    // Keeps the conversion below within 32 bits: a speed of 1e-10 would ask for 8e9 milliseconds,
    // past the limit of about 4.29e9.
    if (!(interval < float(std::numeric_limits<uint32_t>::max())))
        return;
    if (m_nTrailIndex > kTrailRing - 1)
        m_nTrailIndex = 0;
    if (!Clock().IsElapsed(&m_dwTrailTime, uint32_t(int64_t(interval)), true))
        return;
    for (int side = 0; side < 2; ++side) {
        // Side 0 reads bones 0 to 2 and side 1 bones 3 to 5. The ribbon spans the two finger
        // bones, while the hand bone serves the sparkles only.
        const SHierarchyFrame* const* bones = m_pHandBones + side * 3;
        m_trail[side].ShiftHistory();
        m_trail[side].PushHead(BonePosition(bones[1]), BonePosition(bones[2]));
    }
    if (m_nTrailKind != 0) {
        // Kind 1 and any kind above 4 fall through to effect 81.
        const int32_t id = m_nTrailKind == 2 ? 82 : m_nTrailKind == 3 ? 83 : m_nTrailKind == 4 ? 235 : 81;
        for (int side = 0; side < 2; ++side) {
            const SHierarchyFrame* const* bones = m_pHandBones + side * 3;
            // Both hands share one ring position, and the instance found there is the oldest. With
            // 20 places and a 26 millisecond interval, a sparkle is replaced after about 520
            // milliseconds.
            CEffectInstance& effect = m_trailEffects[side][m_nTrailIndex];
            effect.Stop();
            effect.Play(id, 2, 1);
            const Vector3 mid = (BonePosition(bones[0]) + BonePosition(bones[1])) * 0.5f;
            effect.SetTransform(mid, kNoRotation, Uniform(1));
        }
    }
    // The position advances even when the kind draws no sparkles, and wraps from 19 to 0.
    ++m_nTrailIndex;
    if (m_nTrailIndex > kTrailRing - 1)
        m_nTrailIndex = 0;
}

// Empties the ribbons only; sparkles already started in the rings play on.
void CDancer::ClearTrail()
{
    m_trail[0].Clear();
    m_trail[1].Clear();
}
