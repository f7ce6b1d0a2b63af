/*
 * Decides whether a lens flare shows and builds its textured quads in screen space. IsVisible
 * checks age and viewing angle, ScreenPosition projects the flare's point to pixels, and
 * BuildQuads takes such a point and lays the elements of the included table along the line from it
 * through the screen centre.
 */
#include "system/LensFlareNode.h"

#include <algorithm>
#include <cmath>

#include "system/CameraMgr.h"
#include "system/SceneClock.h"

using namespace plat::math;

namespace {
struct SFlareElement {
    float u;
    uint32_t colour;
    float factor;
    float halfSize;
};
#include "system/LensFlareTable.inc"
} // namespace

CLensFlareNode::CLensFlareNode() : createdAt(SceneTimeNow()) {}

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
    // The angle at the eye between the flare and the camera's target; 40 degrees or more hides the
    // flare.
    const float degrees = std::acos(cosine) * 180.0f / kPi;
    return degrees >= 0.0f && degrees < 40.0f;
}

void CLensFlareNode::ScreenPosition(const Vector3& position, const Matrix& viewProjection, float* sx, float* sy)
{
    Vector3 p;
    Vec3TransformCoord(&p, &position, &viewProjection);
    *sx = (p.x + 1.0f) * 400.0f;
    *sy = 300.0f - p.y * 300.0f;
}

bool CLensFlareNode::BuildQuads(float sx, float sy, int width, int height, SVertex* out)
{
    // Written as a negated test so that NaN fails too. The minimum sizes keep the divisors below,
    // cy and width / 8, from being zero.
    if (!(sx >= 0.0f && sx <= float(width) && sy >= 0.0f && sy <= float(height)) || width < 8 || height < 2)
        return false;
    const int cx = width / 2, cy = height / 2;
    // Vertical distance is stretched to the horizontal scale: at 800 x 600, the top edge (-300)
    // counts as -400.
    const float dx = sx - float(cx), dy = (sy - float(cy)) / float(cy) * float(cx);
    const float d = std::sqrt(dx * dx + dy * dy);
    float fade = (1.25f - d / (float(cx) * 1.4142135f)) * 50.0f;
    if (!(fade > 0.0f))
        return false;
    if (fade > 1.0f)
        fade = 1.0f;
    const float eighth = float(width / 8);
    // Near the centre the elements spread out: at width 800, d = 50 gives k = 1.5, and from d =
    // 100 on k stays 1.
    float k = 1.0f;
    if (d / eighth < 1.0f)
        k = 2.0f - d / eighth;
    for (const SFlareElement& e : kFlareElements) {
        // t = 0 lies on the flare, 1 on the screen centre, and larger values beyond it.
        const float t = k * e.factor * 0.8f;
        const float x = sx + (float(cx) - sx) * t, y = sy + (float(cy) - sy) * t;
        const uint32_t alpha = uint32_t(float(e.colour >> 24) * fade);
        const uint32_t colour = (alpha << 24) | (e.colour & 0x00FFFFFF);
        // Each element uses an eighth of the texture's width. The caller's array needs room for
        // four vertices per table element.
        const float corners[4][4] = {{x - e.halfSize, y - e.halfSize, e.u, 0.0f},
                                     {x + e.halfSize, y - e.halfSize, e.u + 0.125f, 0.0f},
                                     {x - e.halfSize, y + e.halfSize, e.u, 1.0f},
                                     {x + e.halfSize, y + e.halfSize, e.u + 0.125f, 1.0f}};
        for (const auto& c : corners)
            *out++ = SVertex{c[0], c[1], 0.0f, 1.0f, colour, c[2], c[3]};
    }
    return true;
}
