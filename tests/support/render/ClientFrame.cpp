/*
 * Draws one frame in a fixed layer order and counts pixels near a colour in the result.
 * DrawClientFrame steps the cameras and the scene, hands the drawing to RenderClientFrame and
 * returns the target's pixels. The two narrower counts turn a control or a world point into a
 * screen rectangle and leave the counting to CountNear.
 */
#include "support/render/ClientFrame.h"

#include <algorithm>

#include "2DControl/CtlBase.h"
#include "state/StateBase.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/NearColour.h"
#include "support/render/ScenePixels.h"
#include "system/render/RenderSysD3D.h"
#include "system/scene/CameraMgr.h"
#include "system/scene/SceneMgr.h"
#include "ui/QelUIMgr.h"

namespace testsupport {

void RenderClientFrame(CRenderSysD3D& rs, CQelUIMgr& ui, CSceneMgr& scene, CCameraMgr& cameras, IState& state)
{
    rs.BeginScene();
    rs.Clear(3, 0xFF000000, 1.0f, 0);
    ui.RenderBackLayer();
    rs.SetViewTransform(&cameras.GetViewMatrix());
    rs.SetProjectionTransform(&cameras.GetProjectionMatrix());
    scene.Render();
    ui.RenderLayer1();
    state.Render();
    // Direct3D's clear flag 2 is depth alone: the picture so far stays, and the scene's depths
    // can't hide the screens drawn next.
    rs.Clear(2, 0, 1.0f, 0);
    ui.RenderScreens();
    ui.RenderFade();
    ui.RenderTopLayer();
    rs.EndScene();
}

std::vector<uint32_t> DrawClientFrame(CRenderSysD3D& rs, CQelUIMgr& ui, CSceneMgr& scene, CCameraMgr& cameras,
                                      IState& state)
{
    cameras.Update();
    scene.Update();
    RenderClientFrame(rs, ui, scene, cameras, state);
    return ReadTarget(rs.GetDevice());
}

int CountNear(const std::vector<uint32_t>& px, int left, int top, int right, int bottom, uint32_t colour, int tolerance)
{
    // The indexing below assumes rows of 800, so a frame of another size, such as the empty one
    // from a failed read-back, counts 0.
    if (px.size() != 800u * 600u)
        return 0;
    int n = 0;
    // Right and bottom are exclusive, and parts off the frame are cut away: left -5, right 10
    // visits columns 0 to 9.
    for (int y = std::max(top, 0); y < std::min(bottom, 600); ++y)
        for (int x = std::max(left, 0); x < std::min(right, 800); ++x)
            n += NearColour(px[size_t(y) * 800 + size_t(x)], colour, tolerance) ? 1 : 0;
    return n;
}

int CountNearIn(const std::vector<uint32_t>& px, Ctl2D::CCtlBase* c, uint32_t colour, int tolerance)
{
    if (!c)
        return -1;
    // Only the control's size goes in: a local rectangle from 10 to 110 starts as 0 to 100.
    Ctl2D::SRectI r{0, 0, c->m_localRect.right - c->m_localRect.left, c->m_localRect.bottom - c->m_localRect.top};
    c->LocalToScreen(&r);
    return CountNear(px, r.left, r.top, r.right, r.bottom, colour, tolerance);
}

int CountNearSpot(const std::vector<uint32_t>& px, const CCameraMgr& cameras, float x, float y, float z,
                  uint32_t colour, int radius)
{
    const plat::math::Vector3 spot = ScreenSpot(cameras, x, y, z);
    const int sx = int(spot.x), sy = int(spot.y);
    // With radius 15 and a spot at x 400, columns 385 to 414 are counted.
    return CountNear(px, sx - radius, sy - radius, sx + radius, sy + radius, colour);
}

} // namespace testsupport
