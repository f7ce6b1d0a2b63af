#pragma once
// 3D effects drawn over the interface with a camera of their own: the screen projection (eye
// (0, 0, -1000) on the origin, up y, 800 x 600, near 800, far 1200) and, for the tilted note
// view, the tilted-panel projection (eye (-25, 0, -1000) looking at (-25, -300, 1700), near
// 1056, far 3300). The song and match screens and the angel badges' condition marks use them.
#include "platform/math/Matrix.h"

class CEffectInstance;

namespace screenfx {

void Camera(bool tilted, plat::math::Matrix& view, plat::math::Matrix& projection);
// Stops the instance and plays `effectId` at the transform (rotation in degrees) in the
// interface's effect pass.
void Play(CEffectInstance& effect, int effectId, bool tilted, const plat::math::Vector3& position,
          const plat::math::Vector3& rotation, const plat::math::Vector3& scale);

} // namespace screenfx
