#pragma once
// The song screen's 3D effects drawn over the interface with a camera of their own: the screen
// projection (eye (0, 0, -1000) on the origin, 800 x 600, near 800, far 1200) and, for the
// tilted note view, the tilted-panel projection (eye (-25, 0, -1000) looking at (-25, -300,
// 1700), near 1056, far 3300).
#include <cstdint>

#include "platform/math/Matrix.h"

class CEffectInstance;

namespace gameplay {

void ScreenEffectCamera(bool tilted, plat::math::Matrix& view, plat::math::Matrix& projection);
// Stops the instance and plays `effectId` at the transform (rotation in degrees) in the
// interface's effect pass.
void PlayScreenEffect(CEffectInstance& effect, int effectId, bool tilted, const plat::math::Vector3& position,
                      const plat::math::Vector3& rotation, const plat::math::Vector3& scale);

// The shield item's effects (items 12..15) around the note panel on `count` instances (stopped
// first): the first instance at the panel's left, the second mirrored to its right (item 12
// also a second effect on the other two), placed for the tilted view or for note views 0 and 2.
// The song and match states play them alike.
void PlayShieldItemEffects(CEffectInstance* effects, int count, uint8_t item, bool tilted);

// The monster hunt's counter-attack effect (154) at its place for the note view, seen through
// the camera manager's screen camera (the near one for the tilted view).
void PlayHuntDamageEffect(CEffectInstance& effect, bool tilted);

} // namespace gameplay
