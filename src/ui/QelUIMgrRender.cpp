/*
 * Draws the interface layers as 2D passes and runs the full-screen fade. Begin2D sets the
 * projection and render states for a pass and EndLayerPass flushes the batch; RenderTopLayer opens
 * no pass and draws with the state left by the one before it. The fade calls only set up state,
 * while RenderFade both draws the quad and advances its alpha from the local clock, so a fade
 * moves on only while frames are rendered.
 */
#include "2DControl/batch/2DBatch.h"
#include "2DControl/CtlBase.h"
#include "platform/clock/LocalTime.h"
#include "platform/gfx/Device.h"
#include "system/InstanceMgr.h"
#include "system/render/RenderSysD3D.h"
#include "ui/QelUIMgr.h"

namespace {
// Render-system values of the 2D passes.
constexpr uint32_t kBlendSrcAlpha = 4;
constexpr uint32_t kBlendInvSrcAlpha = 5;
constexpr uint32_t kAddressWrap = 0;
constexpr uint32_t kAddressClamp = 2;

struct SFadeVertex {
    float x, y, z;
    uint32_t colour;
};
// The stride passed to DrawPrimitiveUP: three floats and a 32-bit colour, 12 + 4 bytes, as the FVF
// describes. Padding would shift the vertices.
static_assert(sizeof(SFadeVertex) == 16);
} // namespace

uint32_t CQelUIMgr::Now() const
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    // Without a clock, start and current time are both 0, so a fade with a nonzero duration stays
    // at its first alpha.
    return clock ? clock->GetTime() : 0;
}

void CQelUIMgr::Begin2D(int z)
{
    int32_t screenW = 800;
    int32_t screenH = 600;
    Ctl2D::GetScreenSize(&screenW, &screenH);
    const float width = static_cast<float>(screenW);
    const float height = static_cast<float>(screenH);
    // Gives each z its own slab 2048 deep: z 0 covers 0 to 2048, z 1 covers -2048 to 0. Passing
    // the height as bottom and 0 as top makes y grow downwards.
    const float zNear = static_cast<float>(z) * -2048.0f;
    plat::math::MatrixOrthoOffCenterLH(&m_projection, 0.0f, width, height, 0.0f, zNear, zNear + 2048.0f);
    if (IRenderSys* rs = IRenderSys::Get()) {
        plat::math::Matrix identity;
        plat::math::MatrixIdentity(&identity);
        rs->SetViewTransform(&identity);
        rs->SetProjectionTransform(&m_projection);
        rs->SetLighting(false);
        rs->SetDepthState(false, false);
        rs->SetAlphaTest(1, 0);
        rs->SetBlendMode(kBlendSrcAlpha, kBlendInvSrcAlpha);
        rs->SetTextureAddress(0, kAddressClamp);
    }
    if (Ctl2D::C2DBatch* batch = Ctl2D::Get2DBatch()) {
        // 3D objects inside controls give this projection back when they are done.
        batch->SetProjection2D(m_projection);
        batch->SetDeferred(false);
        batch->Clear();
    }
}

void CQelUIMgr::EndLayerPass()
{
    if (Ctl2D::C2DBatch* batch = Ctl2D::Get2DBatch())
        batch->Flush();
    // Comes after the flush, so that quads drawn by it still use clamped addressing.
    if (IRenderSys* rs = IRenderSys::Get())
        rs->SetTextureAddress(0, kAddressWrap);
}

void CQelUIMgr::RenderLayerPass(int layer, int z)
{
    Begin2D(z);
    if (m_layers[layer])
        m_layers[layer]->Draw(nullptr);
    EndLayerPass();
}

void CQelUIMgr::RenderBackLayer()
{
    RenderLayerPass(0, 0);
}

void CQelUIMgr::RenderLayer1()
{
    if (!IsStateLoading())
        RenderLayerPass(1, 1);
}

void CQelUIMgr::RenderLayer2()
{
    if (!IsStateLoading())
        RenderLayerPass(2, 1);
}

void CQelUIMgr::RenderLayer10()
{
    if (!IsStateLoading())
        RenderLayerPass(10, 0);
}

void CQelUIMgr::RenderScreens()
{
    Begin2D(0);
    // While a state loads, these layers are skipped but the notices are still drawn.
    if (!IsStateLoading()) {
        // Ascending order puts higher layers on top. Layer 10 has its own pass in RenderLayer10.
        for (int n = 3; n <= 14; ++n) {
            if (n != 10 && m_layers[n])
                m_layers[n]->Draw(nullptr);
        }
    }
    if (m_links.drawNotices)
        m_links.drawNotices();
    EndLayerPass();
}

void CQelUIMgr::RenderTopLayer()
{
    if (m_layers[15])
        m_layers[15]->Draw(nullptr);
}

void CQelUIMgr::DrawFadeQuad(uint32_t alpha)
{
    IRenderSys* rs = IRenderSys::Get();
    plat::gfx::Device* device = rs ? rs->GetDevice() : nullptr;
    if (!device)
        return;
    // Alpha sits in the top byte over a black colour: 128 gives 0x80000000.
    const uint32_t colour = (alpha & 0xFF) << 24;
    const SFadeVertex quad[4] = {
        {0.0f, 0.0f, 0.0f, colour},
        {800.0f, 0.0f, 0.0f, colour},
        {0.0f, 600.0f, 0.0f, colour},
        {800.0f, 600.0f, 0.0f, colour},
    };
    plat::math::Matrix identity;
    plat::math::MatrixIdentity(&identity);
    // Begin2D sets view and projection but not the world transform, which may be left from 3D
    // drawing.
    rs->SetWorldTransform(&identity);
    rs->SetTexture(0, 0);
    device->SetFVF(plat::gfx::FVF_XYZ | plat::gfx::FVF_DIFFUSE);
    device->DrawPrimitiveUP(plat::gfx::PT_TRIANGLESTRIP, 2, quad, sizeof(SFadeVertex));
}

void CQelUIMgr::RenderFade()
{
    Begin2D(0);
    if (m_fadeActive) {
        DrawFadeQuad(m_fadeAlpha);
        // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 gives 32.
        const uint32_t elapsed = Now() - m_fadeStart;
        if (elapsed >= m_fadeDuration) {
            if (m_fadingOut) {
                // The screen stays black until the fade is stopped or another one starts.
                m_fadeDone = 1;
                m_fadeAlpha = 255;
                DrawFadeQuad(255);
            } else {
                // A finished fade-in shows in IsFading; m_fadeDone stays 0.
                m_fadeActive = 0;
            }
        } else {
            // With 1000 ms and 250 elapsed, fading out gives 63 and fading in 191. A zero duration
            // never reaches this division, and the 64-bit product cannot overflow.
            const uint64_t part = m_fadingOut ? elapsed : m_fadeDuration - elapsed;
            m_fadeAlpha = static_cast<uint32_t>(part * 255u / m_fadeDuration);
        }
    }
    EndLayerPass();
}

void CQelUIMgr::StartFadeOut(uint32_t ms)
{
    m_fadeActive = 1;
    m_fadingOut = 1;
    m_fadeDone = 0;
    m_fadeDuration = ms;
    m_fadeAlpha = 0;
    m_fadeStart = Now();
}

void CQelUIMgr::StartFadeIn(uint32_t ms)
{
    m_fadeActive = 1;
    m_fadingOut = 0;
    m_fadeDone = 0;
    m_fadeDuration = ms;
    m_fadeAlpha = 255;
    m_fadeStart = Now();
}

void CQelUIMgr::ReverseFade()
{
    // A finished fade-out is still active, so it can be reversed. One reversed halfway jumps to
    // full black first.
    if (!m_fadeActive)
        return;
    m_fadingOut = 0;
    m_fadeDone = 0;
    m_fadeAlpha = 255;
    m_fadeStart = Now();
}

void CQelUIMgr::StopFade()
{
    m_fadeActive = 0;
    m_fadeDone = 1;
}
