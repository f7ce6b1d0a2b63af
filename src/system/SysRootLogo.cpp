// The start-up picture: one textured full-screen quad drawn and presented directly.
#include <cstdint>

#include "system/files/Package.h"
#include "system/render/ScreenQuad.h"
#include "system/SysRoot.h"
#include "system/render/TextureMgr.h"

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
    CTextureMgr* textures = CTextureMgr::Get();
    if (!textures)
        return;
    // The picture's own pixels fill the screen even when its texture was padded.
    const uint32_t texW = textures->GetSurfaceWidth(m_logoTexture);
    const uint32_t texH = textures->GetSurfaceHeight(m_logoTexture);
    const float u = texW ? static_cast<float>(textures->GetWidth(m_logoTexture)) / static_cast<float>(texW) : 1.0f;
    const float v = texH ? static_cast<float>(textures->GetHeight(m_logoTexture)) / static_cast<float>(texH) : 1.0f;
    const float corners[4][4] = {{0.0f, 0.0f, 0.0f, 0.0f}, {800.0f, 0.0f, u, 0.0f}, {0.0f, 600.0f, 0.0f, v}, {800.0f, 600.0f, u, v}};
    DrawPresentedQuad(m_logoTexture, corners);
}
