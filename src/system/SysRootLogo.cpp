// The start-up picture: one textured full-screen quad drawn and presented directly.
#include <cstdint>

#include "platform/gfx/Device.h"
#include "platform/gfx/Types.h"
#include "platform/math/Matrix.h"
#include "system/files/Package.h"
#include "system/render/RenderSysD3D.h"
#include "system/SysRoot.h"
#include "system/render/TextureMgr.h"

namespace {
struct SLogoVertex {
    float x, y, z, rhw;
    uint32_t diffuse;
    float u, v;
};
static_assert(sizeof(SLogoVertex) == 28);
} // namespace

void CSysRoot::LoadLogo()
{
    CTextureMgr* textures = CTextureMgr::Get();
    if (!textures)
        return;
    SetCurrentPackage("Datas.bin");
    m_logoTexture = textures->LoadTexture("logo.png", 1, false, false);
    DrawLogo();
}

void CSysRoot::DrawLogo()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    CTextureMgr* textures = CTextureMgr::Get();
    plat::gfx::Device* device = rs ? rs->GetDevice() : nullptr;
    if (!device || !textures)
        return;
    // The picture's own pixels fill the screen even when its texture was padded.
    const uint32_t texW = textures->GetSurfaceWidth(m_logoTexture);
    const uint32_t texH = textures->GetSurfaceHeight(m_logoTexture);
    const float u = texW ? static_cast<float>(textures->GetWidth(m_logoTexture)) / static_cast<float>(texW) : 1.0f;
    const float v = texH ? static_cast<float>(textures->GetHeight(m_logoTexture)) / static_cast<float>(texH) : 1.0f;
    const SLogoVertex quad[4] = {
        {0.0f, 0.0f, 0.0f, 1.0f, 0xFFFFFFFFu, 0.0f, 0.0f},
        {800.0f, 0.0f, 0.0f, 1.0f, 0xFFFFFFFFu, u, 0.0f},
        {0.0f, 600.0f, 0.0f, 1.0f, 0xFFFFFFFFu, 0.0f, v},
        {800.0f, 600.0f, 0.0f, 1.0f, 0xFFFFFFFFu, u, v},
    };
    plat::math::Matrix identity;
    plat::math::MatrixIdentity(&identity);
    rs->SetWorldTransform(&identity);
    rs->SetTexture(0, m_logoTexture);
    device->SetFVF(plat::gfx::FVF_XYZRHW | plat::gfx::FVF_DIFFUSE | plat::gfx::FVF_TEX1);
    rs->SetLighting(false);
    if (!rs->BeginScene())
        return;
    device->DrawPrimitiveUP(plat::gfx::PT_TRIANGLESTRIP, 2, quad, sizeof(SLogoVertex));
    rs->EndScene();
    device->Present(nullptr, nullptr, nullptr, nullptr);
}
