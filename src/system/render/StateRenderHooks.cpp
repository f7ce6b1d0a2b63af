/*
 * Passes the state machine's picture requests on to the texture manager and to DrawPresentedQuad,
 * fetching the manager anew when it is needed.
 */
#include "system/render/StateRenderHooks.h"

#include "system/render/ScreenQuad.h"
#include "system/render/TextureMgr.h"

// The outputs are written only when the result is true. The first pair is the picture's own size,
// the second that of its surface.
bool CStateRenderHooks::GetPictureSize(uint32_t texture, int* width, int* height, int* texWidth, int* texHeight)
{
    CTextureMgr* textures = CTextureMgr::Get();
    if (!textures || !textures->IsValid(texture))
        return false;
    *width = static_cast<int>(textures->GetWidth(texture));
    *height = static_cast<int>(textures->GetHeight(texture));
    *texWidth = static_cast<int>(textures->GetSurfaceWidth(texture));
    *texHeight = static_cast<int>(textures->GetSurfaceHeight(texture));
    return true;
}

void CStateRenderHooks::DrawScreenQuad(uint32_t texture, const float corners[4][4])
{
    DrawPresentedQuad(texture, corners);
}

void CStateRenderHooks::ReleaseTexture(uint32_t texture)
{
    if (CTextureMgr* textures = CTextureMgr::Get())
        textures->ReleaseTexture(texture);
}
