// The 3D notes display's particle effects: a spark at a lane's judge line on a hit, a glow while
// a long note is held and a burst when the hold ends, the judge line's press motion, and the
// two stage effects the gameplay state asks for. Effects are placed with the screen camera of
// the display (far, or near in the tilted view) on a screen 128 units wide, as the 2D batch
// draws the display, and drawn with it (pass 3, keyed by the display's 3D item).
#include "note/show3d/CtlNotesShow.h"
#include "note/show3d/NoteModel.h"
#include "system/effect/EffectInstance.h"
#include "system/effect/EffectMgr.h"
#include "system/scene/CameraMgr.h"

namespace Ctl2D {

namespace {
constexpr int kHitEffect = 58, kHoldEffect = 59, kHoldEndEffect = 60;
constexpr int kSecondHitEffect = 62, kSecondHoldEffect = 63;
constexpr int kStageEffect = 39;
constexpr float kLaneAngle[CCtlNotesShow::kLanes] = {90.0f, 180.0f, 0.0f, -90.0f};
constexpr float kRadToDeg = 57.29577951f;
} // namespace

void CCtlNotesShow::SetEffectScreen()
{
    CCameraMgr* cameras = CCameraMgr::Get();
    const float w = float(m_screenRect.right - m_screenRect.left);
    const float h = float(m_screenRect.bottom - m_screenRect.top);
    if (!cameras || w <= 0.0f || h <= 0.0f)
        return;
    cameras->width = 128.0f;
    cameras->height = 128.0f * h / w;
    cameras->InvalidateScreenProjections();
}

void CCtlNotesShow::RestoreEffectScreen()
{
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!cameras)
        return;
    int32_t w, h;
    GetScreenSize(&w, &h);
    cameras->width = float(w);
    cameras->height = float(h);
    cameras->InvalidateScreenProjections();
}

void CCtlNotesShow::PlayLaneEffect(int lane, int effectId, bool stopFirst)
{
    CEffectInstance& effect = *m_effects[lane];
    if (stopFirst)
        effect.Stop();
    const CNoteModel* line = m_judgeLines[lane];
    const plat::math::Vector3 at = line ? line->worldPosition : plat::math::Vector3();
    const bool second = m_variant != 0;
    const float s = second ? 10.0f : 18.0f;
    const plat::math::Vector3 rotation =
        second ? plat::math::Vector3() : plat::math::Vector3(tiltAngle * kRadToDeg, 0.0f, kLaneAngle[lane]);
    SetEffectScreen();
    CCameraMgr* cameras = CCameraMgr::Get();
    const bool nearPair = NearCamera();
    const CCamera* camera = nearPair ? CCameraMgr::GetScreenCameraNear() : CCameraMgr::GetScreenCamera();
    const plat::math::Matrix* projection =
        cameras ? &(nearPair ? cameras->GetScreenProjectionNear() : cameras->GetScreenProjection()) : nullptr;
    effect.SetTransform(at, rotation, plat::math::Vector3(s, s, s));
    effect.Play(effectId, CEffectInstance::kPlayerEffect, 3, projection ? 1 : 0, camera ? &camera->view : nullptr, projection,
                CEffectMgr::KeyOf(&m_item));
    RestoreEffectScreen();
}

void CCtlNotesShow::OnLaneHit(int lane, int hold)
{
    if (lane < 0 || lane >= kLanes || !IsVisible())
        return;
    if (m_variant)
        PlayLaneEffect(lane, hold ? kSecondHoldEffect : kSecondHitEffect, false);
    else
        PlayLaneEffect(lane, hold ? kHoldEffect : kHitEffect, !hold);
}

void CCtlNotesShow::OnHoldEnd(int lane)
{
    for (int i = 0; i < kLanes; ++i)
        m_effects[i]->Stop();
    if (lane < 0 || lane >= kLanes || !IsVisible() || m_variant)
        return;
    PlayLaneEffect(lane, kHoldEndEffect, false);
}

void CCtlNotesShow::PlayStageEffect()
{
    const bool tilted = TiltedView();
    const plat::math::Vector3 places[2] = {
        tilted ? plat::math::Vector3(-25.59f, -43.31f, 0.0f) : plat::math::Vector3(-58.89f, -47.25f, 0.0f),
        tilted ? plat::math::Vector3(25.59f, -43.31f, 0.0f) : plat::math::Vector3(-16.68f, -47.25f, 0.0f)};
    for (int i = 0; i < 2; ++i) {
        CEffectInstance& effect = *m_effects[4 + i];
        effect.Stop();
        effect.SetTransform(places[i], plat::math::Vector3(tiltAngle * kRadToDeg, 0.0f, 0.0f),
                            plat::math::Vector3(5.0f, 10.0f, 5.0f));
        effect.Play(kStageEffect, CEffectInstance::kPlayerEffect, 3, 0, nullptr, nullptr, CEffectMgr::KeyOf(&m_item));
    }
}

void CCtlNotesShow::StopEffects()
{
    for (auto& effect : m_effects)
        effect->Stop();
}

void CCtlNotesShow::PlayJudgeLineMotion(int lane)
{
    if (lane < 0 || lane >= kLanes || m_pressed[lane] || m_variant)
        return;
    if (CNoteModel* line = m_judgeLines[lane]; line && m_judgeMotion)
        line->PlayMotion(m_judgeMotion, false, false, 0.0f, 0.0f);
    m_pressed[lane] = 1;
}

} // namespace Ctl2D
