/*
 * Draws one frame of a scene and finds the pixel where a world point lands, using the same camera
 * for both.
 */
#include "support/render/ScenePixels.h"

#include "support/render/GfxTestDevice.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"

namespace testsupport {

std::vector<uint32_t> DrawSceneFrame(IRenderSys& rs, CSceneMgr& scene, CCameraMgr& cameras)
{
    scene.Update();
    rs.BeginScene();
    rs.Clear(3, 0xFF000000, 1.0f, 0);
    rs.SetViewTransform(&cameras.GetViewMatrix());
    rs.SetProjectionTransform(&cameras.GetProjectionMatrix());
    scene.Render();
    rs.EndScene();
    return ReadTarget(rs.GetDevice());
}

plat::math::Vector3 ScreenSpot(const CCameraMgr& cameras, float x, float y, float z)
{
    plat::math::Vector3 p;
    const plat::math::Vector3 w(x, y, z);
    plat::math::Vec3TransformCoord(&p, &w, &cameras.GetViewProjection());
    // Maps -1..1 in x and y to 800 x 600 with y turned over: (0, 0) gives (400, 300) and (-1, 1)
    // gives (0, 0).
    return plat::math::Vector3((p.x + 1) * 400, (1 - p.y) * 300, 0);
}

uint32_t WorldPixel(const std::vector<uint32_t>& img, const CCameraMgr& cameras, float x, float y, float z)
{
    const plat::math::Vector3 s = ScreenSpot(cameras, x, y, z);
    const int sx = int(s.x), sy = int(s.y);
    // The size check keeps an empty or differently sized image from being indexed with a row
    // length of 800.
    if (sx < 0 || sx >= 800 || sy < 0 || sy >= 600 || img.size() != 800u * 600u)
        return 0xDEADu;
    return img[size_t(sy) * 800 + size_t(sx)] & 0x00FFFFFF;
}

} // namespace testsupport
