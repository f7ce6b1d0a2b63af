/*
 * Draws a short-lived lens flare as a row of textured quads laid out in screen space. Render first
 * asks IsVisible about age and viewing angle, then projects the node's position and has BuildQuads
 * place the quads on the line from the flare through the window centre. Only when that succeeds
 * does it lock the shared vertex buffer, copy the quads in and draw them one strip at a time.
 */
#include "system/scene/LensFlareNode.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gfx/Device.h"
#include "system/scene/CameraMgr.h"
#include "system/options/GameOption.h"
#include "system/render/HwBufferMgrD3D.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/TextureMgr.h"
#include "system/scene/SceneClock.h"

using namespace plat::math;

namespace {
// One quad of the flare: `u` is the left edge of its texture tile, the top byte of `colour` is its
// alpha, `factor` sets its place on the line through the centre and `halfSize` is in pixels.
struct SFlareElement {
    float u;
    uint32_t colour;
    float factor;
    float halfSize;
};
#include "system/scene/LensFlareTable.inc"
} // namespace

CLensFlareNode::CLensFlareNode() : createdAt(SceneTimeNow())
{
    if (CTextureMgr* tm = CTextureMgr::Get())
        texture = tm->LoadTexture("lensflare.bmp", 1, true, false);
}

CLensFlareNode::~CLensFlareNode()
{
    if (CTextureMgr* tm = CTextureMgr::Get())
        if (texture)
            tm->ReleaseTexture(texture);
}

void CLensFlareNode::Render()
{
    CCameraMgr* cameras = CCameraMgr::Get();
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    CHwBufferMgrD3D* buffers = CHwBufferMgrD3D::Get();
    if (!cameras || !rs || !rs->GetDevice() || !buffers || !IsVisible(*cameras))
        return;
    int width = 800, height = 600;
    if (CGameOption* options = CGameOption::Get()) {
        width = options->GetWindowWidth();
        height = options->GetWindowHeight();
    }
    float sx, sy;
    ScreenPosition(localPosition, cameras->GetViewProjection(), &sx, &sy);
    // BuildQuads writes four vertices per table entry without a bound, so kElements must equal the
    // table's length.
    SVertex quads[kVertices];
    if (!BuildQuads(sx, sy, width, height, quads))
        return;
    CHwVtxBufferD3D* vb = buffers->GetSharedVertexBuffer(g_vfScreenTextured);
    uint32_t base = 0;
    void* v = vb ? vb->LockElements(&base, kVertices) : nullptr;
    if (!v)
        return;
    std::memcpy(v, quads, sizeof(quads));
    vb->Unlock();
    rs->SetStreamSource(0, vb);
    rs->SetBlendMode(1, 1);
    rs->SetBlendOp(0);
    rs->SetTexture(0, texture);
    plat::gfx::Device* dev = rs->GetDevice();
    dev->SetFVF(plat::gfx::FVF_XYZRHW | plat::gfx::FVF_DIFFUSE | plat::gfx::FVF_TEX1);
    // The lock returned `base` as the first vertex, so quad e starts at base + 4 * e; two
    // triangles make one quad.
    for (uint32_t e = 0; e < kElements; ++e)
        dev->DrawPrimitive(plat::gfx::PT_TRIANGLESTRIP, base + 4 * e, 2);
}

bool CLensFlareNode::IsVisible(const CCameraMgr& cameras) const
{
    if (SceneTimeNow() - createdAt > lifetime)
        return false;
    const CCamera* cam = cameras.GetActiveCamera();
    if (!cam)
        return false;
    const Vector3 eye = cam->GetEyePosition();
    Vector3 toFlare = localPosition - eye, toTarget = cam->GetTargetPosition() - eye;
    Vec3Normalize(&toFlare, &toFlare);
    Vec3Normalize(&toTarget, &toTarget);
    // Rounding may push the product of two unit vectors just past 1.
    const float cosine = std::clamp(Vec3Dot(&toFlare, &toTarget), -1.0f, 1.0f);
    const float degrees = std::acos(cosine) * 180.0f / kPi;
    return degrees >= 0.0f && degrees < 40.0f;
}

// Maps -1..1 to the screen with y flipped: (0.5, 0.5) becomes (600, 150). A point behind the
// camera can also land on the screen, so the angle test in IsVisible has to come first.
void CLensFlareNode::ScreenPosition(const Vector3& position, const Matrix& viewProjection, float* sx, float* sy)
{
    Vector3 p;
    Vec3TransformCoord(&p, &position, &viewProjection);
    *sx = (p.x + 1.0f) * 400.0f;
    *sy = 300.0f - p.y * 300.0f;
}

bool CLensFlareNode::BuildQuads(float sx, float sy, int width, int height, SVertex* out)
{
    // Written as a negated range test so that a NaN position is refused too. The size limits keep
    // `cy` and `eighth` from being zero in the divisions below.
    if (!(sx >= 0.0f && sx <= float(width) && sy >= 0.0f && sy <= float(height)) || width < 8 || height < 2)
        return false;
    const int cx = width / 2, cy = height / 2;
    // The vertical offset is scaled to the width, so the fade follows the window's shape and a
    // corner of an 800 x 600 window is as far as (400, 400).
    const float dx = sx - float(cx), dy = (sy - float(cy)) / float(cy) * float(cx);
    const float d = std::sqrt(dx * dx + dy * dy);
    // The fade is full up to a distance ratio of 1.23 and gone at 1.25. The corner of an 800 x 600
    // window has ratio 1, which gives 12.5 and is cut to 1 below.
    float fade = (1.25f - d / (float(cx) * 1.4142135f)) * 50.0f;
    if (!(fade > 0.0f))
        return false;
    if (fade > 1.0f)
        fade = 1.0f;
    const float eighth = float(width / 8);
    // Within an eighth of the width from the centre the quads spread out, with k rising from 1 to
    // 2. At (450, 300) on 800 x 600, d is 50 and k is 1.5, so factor 1 gives t = 1.2 and x = 390,
    // just past the centre.
    float k = 1.0f;
    if (d / eighth < 1.0f)
        k = 2.0f - d / eighth;
    for (const SFlareElement& e : kFlareElements) {
        const float t = k * e.factor * 0.8f;
        const float x = sx + (float(cx) - sx) * t, y = sy + (float(cy) - sy) * t;
        const uint32_t alpha = uint32_t(float(e.colour >> 24) * fade);
        const uint32_t colour = (alpha << 24) | (e.colour & 0x00FFFFFF);
        // Corner order is top left, top right, bottom left, bottom right, as a triangle strip
        // needs; each tile is an eighth of the texture wide.
        const float corners[4][4] = {{x - e.halfSize, y - e.halfSize, e.u, 0.0f},
                                     {x + e.halfSize, y - e.halfSize, e.u + 0.125f, 0.0f},
                                     {x - e.halfSize, y + e.halfSize, e.u, 1.0f},
                                     {x + e.halfSize, y + e.halfSize, e.u + 0.125f, 1.0f}};
        for (const auto& c : corners)
            *out++ = SVertex{c[0], c[1], 0.0f, 1.0f, colour, c[2], c[3]};
    }
    return true;
}
