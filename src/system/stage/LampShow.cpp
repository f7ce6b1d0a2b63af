/*
 * Lights and darkens a row of lamps by swapping each lamp's texture with a spare and changing its
 * blend state. Update is a small state machine meant to be called repeatedly: one call picks a
 * pattern, the next starts it, and later calls step it until the step returns false and the
 * pattern is cleared. The steps share one time stamp and one phase, which the start methods reset.
 * Every change of a lamp goes through SetLit, which ignores lamps already in the wanted state, so
 * a step may simply repaint the whole row.
 */
#include "system/stage/LampShow.h"

#include <strings.h>

#include "system/base/RandomMT.h"
#include "system/render/RenderSysMap.h"
#include "system/render/TextureMgr.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/MeshMaterial.h"
#include "system/stage/StageClock.h"

namespace {
constexpr uint32_t kCmpAlways = 1;
constexpr uint32_t kCmpGreater = 7;
} // namespace

void CLampShow::Lamp::SetLit(bool on)
{
    const uint32_t want = on ? 1 : 0;
    // Swapping twice would bring the old texture back, so a repeated request must end here. Lamps
    // that found no drawable stay unchanged.
    if (want == lit || !drawable)
        return;
    if (SMeshMaterial* m = drawable->GetMaterial()) {
        const uint32_t current = m->texture;
        m->texture = spare;
        spare = current;
    }
    lit = want;
    if (on) {
        drawable->m_alphaFunc = kCmpAlways;
        drawable->m_alphaRef = 0;
        drawable->m_srcBlend = kEngineBlendSrcAlpha;
        drawable->m_destBlend = kEngineBlendInvSrcAlpha;
        drawable->m_queue = 2;
    } else {
        drawable->m_alphaFunc = kCmpGreater;
        drawable->m_alphaRef = 160;
        drawable->m_srcBlend = kEngineBlendOne;
        drawable->m_destBlend = kEngineBlendZero;
        drawable->m_queue = 1;
    }
}

// Lamps start with lit = 1, so the look texture already on the mesh is the lit one and the loaded
// spare is the dark one. An odd last name is ignored: five names make two lamps.
CLampShow::CLampShow(CMeshInstance* instance, const char* const* names, uint32_t nameCount)
    : m_count(nameCount / 2)
{
    m_lamps = new Lamp[m_count];
    CTextureMgr* textures = CTextureMgr::Get();
    for (uint32_t i = 0; i < m_count; ++i) {
        const char* look = names[2 * i];
        for (uint32_t s = 0; instance && s < instance->GetSubsetRenderableCount(); ++s) {
            CSubsetRenderable* drawable = instance->GetSubsetRenderable(s);
            const SMeshMaterial* m = drawable->GetMaterial();
            if (m && strcasecmp(m->name.c_str(), look) == 0) {
                m_lamps[i].drawable = drawable;
                break;
            }
        }
        if (textures)
            m_lamps[i].spare = textures->LoadTexture(names[2 * i + 1], 1, true, false);
    }
}

CLampShow::~CLampShow()
{
    CTextureMgr* textures = CTextureMgr::Get();
    for (uint32_t i = 0; i < m_count; ++i) {
        // A lamp left unlit holds the material's own texture as its spare: give it back first.
        m_lamps[i].SetLit(true);
        if (textures && m_lamps[i].spare)
            textures->ReleaseTexture(m_lamps[i].spare);
    }
    delete[] m_lamps;
}

void CLampShow::Update()
{
    // One random bit gives 1 + 0 or 1 + 1, flash or chase. Clearing enabled stops new picks but
    // lets a running pattern finish.
    if (pattern == PATTERN_NONE && enabled) {
        pattern = 1 + ((CRandomMT::Get().Next() >> 1) & 1);
        running = 0;
        return;
    }
    if (!running) {
        if (pattern == PATTERN_FLASH)
            StartFlash();
        else if (pattern == PATTERN_CHASE)
            StartChase();
        running = 1;
        return;
    }
    bool more = false;
    if (pattern == PATTERN_FLASH)
        more = StepFlash();
    else if (pattern == PATTERN_CHASE)
        more = StepChase();
    running = more ? 1 : 0;
    if (!more)
        pattern = PATTERN_NONE;
}

void CLampShow::AllOff()
{
    for (uint32_t i = 0; i < m_count; ++i)
        m_lamps[i].SetLit(false);
}

void CLampShow::StartFlash()
{
    stamp = StageNow();
    phase = 0;
    for (uint32_t i = 0; i < m_count; ++i)
        m_lamps[i].SetLit(true);
}

bool CLampShow::StepFlash()
{
    if (!StageElapsed(&stamp, kFlashStep))
        return true;
    // The lamps are lit for one step and dark for one step; the end of the second finishes the
    // flash with all lamps off.
    if (phase == 0) {
        AllOff();
        phase = 1;
        return true;
    }
    return false;
}

void CLampShow::StartChase()
{
    stamp = StageNow();
    litCount = 0;
    phase = 0;
    AllOff();
}

bool CLampShow::StepChase()
{
    if (!StageElapsed(&stamp, kChaseStep))
        return true;
    // Three lamps show 1, 2, 3, 2, 1, 0 lit, and one more step ends the chase. With no lamps the
    // guards keep litCount at 0 and the phases still run through.
    if (phase == 0) {
        // Reaching the count (or starting at or above it) turns the chase round.
        if (litCount < m_count)
            ++litCount;
        if (litCount >= m_count)
            phase = 1;
    } else if (phase == 1) {
        const uint32_t before = litCount;
        if (litCount > 0)
            --litCount;
        if (before <= 1)
            phase = 2;
    } else {
        return false;
    }
    ShowLitCount();
    return true;
}

void CLampShow::ShowLitCount()
{
    for (uint32_t i = 0; i < m_count; ++i)
        m_lamps[i].SetLit(i < litCount);
}
