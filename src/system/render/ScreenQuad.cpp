/*
 * Builds a four-vertex strip from the caller's corners, draws it in a scene of its own and
 * presents it at once. If the scene can't be begun, nothing is presented.
 */
#include "system/render/ScreenQuad.h"

#include "platform/gfx/Device.h"
#include "platform/gfx/Types.h"
#include "platform/math/Matrix.h"
#include "system/render/RenderSysD3D.h"

namespace {
// Field order must match the vertex format set in DrawPresentedQuad: position with rhw, diffuse,
// one texture coordinate pair. Seven four-byte fields give the 28-byte stride.
struct SScreenVertex {
    float x, y, z, rhw;
    uint32_t diffuse;
    float u, v;
};
static_assert(sizeof(SScreenVertex) == 28);
} // namespace

void DrawPresentedQuad(uint32_t texture, const float corners[4][4])
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    plat::gfx::Device* device = rs ? rs->GetDevice() : nullptr;
    if (!device)
        return;
    SScreenVertex quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = {corners[i][0], corners[i][1], 0.0f, 1.0f, 0xFFFFFFFFu, corners[i][2], corners[i][3]};
    plat::math::Matrix identity;
    plat::math::MatrixIdentity(&identity);
    rs->SetWorldTransform(&identity);
    rs->SetTexture(0, texture);
    device->SetFVF(plat::gfx::FVF_XYZRHW | plat::gfx::FVF_DIFFUSE | plat::gfx::FVF_TEX1);
    rs->SetLighting(false);
    if (!rs->BeginScene())
        return;
    device->DrawPrimitiveUP(plat::gfx::PT_TRIANGLESTRIP, 2, quad, sizeof(SScreenVertex));
    rs->EndScene();
    device->Present(nullptr, nullptr, nullptr, nullptr);
}
