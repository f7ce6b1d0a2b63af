/*
 * Changes a shared material for one draw and puts it back afterwards. Time moves on in two places:
 * the UV scroll advances in Update, while the texture animation advances in Apply, after it has
 * chosen the texture for the current draw.
 */
#include "system/scene/MeshOverride.h"

#include <utility>

#include "system/scene/MeshMaterial.h"
#include "system/scene/SceneClock.h"

void CTextureSwapOverride::Apply()
{
    // The swap parks the material's own texture in this object, and the same swap in Restore
    // brings it back, so the two calls must strictly alternate.
    std::swap(m_material->texture, texture);
}

void CTextureSwapOverride::Restore()
{
    std::swap(m_material->texture, texture);
}

void CUVScrollOverride::Update()
{
    const float dt = float(SceneFrameTime()) * 0.001f;
    auto advance = [dt](float& offset, float speed) {
        offset += speed * dt;
        // Wraps by whole texture repeats: 15.9 + 0.2 becomes 0.1.
        if (offset > 16.0f)
            offset -= 16.0f;
        else if (offset < -16.0f)
            offset += 16.0f;
    };
    advance(uOffset, uSpeed);
    advance(vOffset, vSpeed);
}

void CUVScrollOverride::Apply()
{
    m_material->uOffset = uOffset;
    m_material->vOffset = vOffset;
}

CTexAnimOverride::CTexAnimOverride(SMeshMaterial* material, CTextureAnim* anim)
    : IMeshOverride(material), savedTexture(material->texture), anim(anim)
{
}

void CTexAnimOverride::Apply()
{
    if (!anim || anim->frames.empty())
        return;
    if (frame >= anim->frames.size())
        frame = uint32_t(anim->frames.size() - 1);
    m_material->texture = anim->frames[frame];
    const uint32_t now = SceneTimeNow();
    if (startTime == 0xFFFFFFFF) {
        startTime = now;
        return;
    }
    // With duration 100 and a start at 1000, an Apply at 1130 still shows the old frame, then
    // steps on and counts the next from 1130. Unsigned subtraction keeps this right when the clock
    // wraps.
    if (now - startTime >= anim->duration) {
        startTime = now;
        if (frame + 1 < anim->frames.size())
            ++frame;
        else if (anim->loop)
            frame = 0;
    }
}

void CTexAnimOverride::Restore()
{
    m_material->texture = savedTexture;
}

CSubsetTintOverride::CSubsetTintOverride(SMeshMaterial* material, uint32_t colour)
    : IMeshOverride(material), colour(colour)
{
    Apply();
}

void CSubsetTintOverride::Apply()
{
    m_material->flags |= MTL_SMOOTH_ADD_TINT;
    m_material->smoothAddTint = colour;
}

void CSubsetTintOverride::Restore()
{
    m_material->flags &= ~uint32_t(MTL_SMOOTH_ADD_TINT);
}
