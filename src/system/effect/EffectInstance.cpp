/*
 * Turns an owner's play, move and stop calls into manager calls, identifying itself by its own
 * address. Play and PlayAt filter by stored id and option, then share Start, which records the
 * slot that later transform and viewport calls use. Stop clears the stored id, which lets the same
 * effect play again.
 */
#include "system/effect/EffectInstance.h"

#include "system/effect/EffectMgr.h"
#include "system/options/GameOption.h"

namespace {
// Tag the manager stores with every instance a handle creates.
constexpr int kHandleTag = 1;
} // namespace

bool CEffectInstance::PassesOption(int32_t category) const
{
    // Categories other than player and scene skip the options, so they play even when no options
    // object exists.
    if (category != kPlayerEffect && category != kSceneEffect)
        return true;
    const CGameOption* options = CGameOption::Get();
    if (!options)
        return false;
    return category == kPlayerEffect ? options->GetPlayerEffect() : options->GetSceneEffect();
}

void CEffectInstance::Start(int32_t effectId, const Vector3& position, const Vector3& rotation, const Vector3& scale,
                            uint8_t pass, int32_t camera, const Matrix* view, const Matrix* projection, int32_t key)
{
    if (effectId >= 0 && effectId < CEffectMgr::kEffectCount) {
        m_effectId = effectId;
        if (CEffectMgr* mgr = CEffectMgr::Get())
            m_slot = mgr->CreateInstance(effectId, position, rotation, scale, kHandleTag, this, pass, camera != 0,
                                         view, projection, key);
    }
    m_stopped = 0;
}

void CEffectInstance::Play(int32_t effectId, int32_t category, uint8_t pass, int32_t camera, const Matrix* view,
                           const Matrix* projection, int32_t key)
{
    if (effectId == m_effectId || !PassesOption(category))
        return;
    Start(effectId, m_position, m_rotation, m_scale, pass, camera, view, projection, key);
}

void CEffectInstance::PlayAt(int32_t effectId, const Vector3& position, const Vector3& rotation,
                             const Vector3& scale, int32_t category, uint8_t pass, int32_t camera,
                             const Matrix* view, const Matrix* projection, int32_t key)
{
    // Calling this with the id already stored does not move the effect; SetTransform does that.
    if (effectId == m_effectId || !PassesOption(category))
        return;
    Start(effectId, position, rotation, scale, pass, camera, view, projection, key);
}

void CEffectInstance::Stop()
{
    // Nodes are matched by owner, not by m_slot, so those left from earlier plays in other slots
    // go too.
    if (CEffectMgr* mgr = CEffectMgr::Get())
        mgr->RemoveInstance(this);
    m_position = Vector3();
    m_rotation = Vector3();
    m_scale = Vector3(1.0f, 1.0f, 1.0f);
    m_effectId = -1;
    m_stopped = 1;
}

void CEffectInstance::SetTransform(const Vector3& position, const Vector3& rotation, const Vector3& scale)
{
    m_position = position;
    m_scale = scale;
    // The step is taken per call, not per elapsed time, and the passed rotation is ignored. With a
    // spin of 5, 358 becomes 363 and is set to 0, not 3.
    if (m_spinOn) {
        // Each axis steps by its spin and starts again at 0 past a full turn; angles below 0 are
        // left to run.
        m_rotation += m_spin;
        for (float* axis : {&m_rotation.x, &m_rotation.y, &m_rotation.z})
            if (*axis > 360.0f)
                *axis = 0.0f;
    } else {
        m_rotation = rotation;
    }
    if (CEffectMgr* mgr = CEffectMgr::Get())
        mgr->SetInstanceTransform(m_slot, this, m_position, m_rotation, m_scale);
}

void CEffectInstance::SetRotation(const Vector3& rotation)
{
    m_rotation = rotation;
    if (CEffectMgr* mgr = CEffectMgr::Get())
        mgr->SetInstanceTransform(m_slot, this, m_position, m_rotation, m_scale);
}

void CEffectInstance::SetSpin(float x, float y, float z)
{
    // Zero speeds still leave the spin on: the rotation then holds still and SetTransform keeps
    // ignoring its rotation argument.
    m_spin = Vector3(x, y, z);
    m_spinOn = 1;
}

bool CEffectInstance::IsFinished() const
{
    // Tested before the stopped flag, so a handle that never got a slot is finished even after
    // Stop.
    if (m_slot == -1)
        return true;
    if (m_stopped)
        return false;
    const CEffectMgr* mgr = CEffectMgr::Get();
    return !mgr || mgr->IsInstanceFinished(this);
}

void CEffectInstance::SetViewportRect(const plat::gfx::Rect& rect)
{
    // The slot number outlives Stop and may serve another owner by then; the manager compares the
    // owner and changes nothing on a mismatch.
    if (CEffectMgr* mgr = CEffectMgr::Get())
        mgr->SetInstanceViewport(m_slot, this, rect);
}
