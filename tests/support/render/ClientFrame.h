#pragma once
// One frame of a state's 3D screen as the client draws it, for pixel tests and benchmarks of the
// scenes with dancers (rooms, match rooms, songs): the UI's back layer, the scene through the active camera, the
// seat overlays (layer 1), the state's render slot (portraits), the screens, the fade and the
// top layer, on black; read back from the 800 x 600 target. And the counts the tests compare.
#include <cstdint>
#include <vector>

class CCameraMgr;
class CQelUIMgr;
class CRenderSysD3D;
class CSceneMgr;
class IState;
namespace Ctl2D {
class CCtlBase;
}

namespace testsupport {

// The drawing alone, left in the target (benchmarks present it).
void RenderClientFrame(CRenderSysD3D& rs, CQelUIMgr& ui, CSceneMgr& scene, CCameraMgr& cameras, IState& state);
// The cameras and the scene stepped, the frame drawn and read back.
std::vector<uint32_t> DrawClientFrame(CRenderSysD3D& rs, CQelUIMgr& ui, CSceneMgr& scene, CCameraMgr& cameras,
                                      IState& state);
// Pixels within `tolerance` of a colour inside a rectangle of the 800 x 600 frame, or inside a
// control's rectangle on the screen (-1 without the control).
int CountNear(const std::vector<uint32_t>& px, int left, int top, int right, int bottom, uint32_t colour,
              int tolerance = 24);
int CountNearIn(const std::vector<uint32_t>& px, Ctl2D::CCtlBase* control, uint32_t colour, int tolerance = 24);
// Pixels near a colour within `radius` pixels of a world point's screen spot.
int CountNearSpot(const std::vector<uint32_t>& px, const CCameraMgr& cameras, float x, float y, float z,
                  uint32_t colour, int radius = 15);

} // namespace testsupport
