#pragma once
// What the pixel tests of scenes, avatars and stages compare: one frame of a scene drawn through
// a camera on black and read back from the 800 x 600 target, and the colour at the screen spot
// of a world point.
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

class CCameraMgr;
class IRenderSys;
class CSceneMgr;

namespace testsupport {

// Updates the scene, draws it through the camera's view and projection on black, reads it back.
std::vector<uint32_t> DrawSceneFrame(IRenderSys& rs, CSceneMgr& scene, CCameraMgr& cameras);
// The screen spot of a world point (x to the right, y down, in pixels of the 800 x 600 target).
plat::math::Vector3 ScreenSpot(const CCameraMgr& cameras, float x, float y, float z = 0);
// The colour (0x00RRGGBB) at a world point's spot; 0xDEAD when the spot is off the target.
uint32_t WorldPixel(const std::vector<uint32_t>& img, const CCameraMgr& cameras, float x, float y, float z = 0);

} // namespace testsupport
