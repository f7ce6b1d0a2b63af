/*
 * Takes a bone's world position from its matrix and projects world points onto an 800 x 600
 * screen, with y growing downwards. Callers can feed the result of the first function straight
 * into the second.
 */
#include "avatar/ScreenProjection.h"

#include <cmath>

#include "platform/math/Matrix.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/CameraMgr.h"

using namespace plat::math;

Vector3 BoneWorldPosition(const SHierarchyFrame* bone) {
    return bone ? Vector3(bone->world._41, bone->world._42, bone->world._43) : Vector3();
}

bool ProjectToScreen800(const Vector3& world, int32_t* x, int32_t* y, float* viewDepth) {
    CCameraMgr* cameras = CCameraMgr::Get();
    if (!cameras || !x || !y)
        return false;
    Vector3 view;
    Vec3TransformCoord(&view, &world, &cameras->GetViewMatrix());
    if (viewDepth)
        *viewDepth = view.z;
    Vector4 clip;
    Vec3Transform(&clip, &world, &cameras->GetViewProjection());
    // A point behind the camera or from a broken pose has no place on the screen.
    if (!(clip.w > 0.0f) || !std::isfinite(clip.x) || !std::isfinite(clip.y) || !std::isfinite(clip.w))
        return false;
    // The perspective divide puts the visible range at -1 to 1: 0, 0 lands on 400, 300, and sy 1
    // on the top edge.
    const float sx = clip.x / clip.w;
    const float sy = clip.y / clip.w;
    // Keeps the integer conversion in range; points moderately off the screen still succeed, so sx
    // 2 gives x 1200.
    if (std::fabs(sx) > 1000.0f || std::fabs(sy) > 1000.0f)
        return false;
    *x = int32_t((sx + 1.0f) * 400.0f);
    *y = int32_t(300.0f - sy * 300.0f);
    return true;
}
