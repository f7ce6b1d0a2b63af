// The interface's screen effects (see ScreenEffect.h).
#include "system/effect/ScreenEffect.h"

#include "system/effect/EffectInstance.h"

using plat::math::Vector3;

namespace screenfx {

void Camera(bool tilted, plat::math::Matrix& view, plat::math::Matrix& projection)
{
    const Vector3 up(0, 1, 0);
    // Both views look along positive z. The tilted one keeps x at -25 for eye and target and drops
    // 300 over 2700 of depth, about 6.3 degrees downwards.
    const Vector3 eye = tilted ? Vector3(-25, 0, -1000) : Vector3(0, 0, -1000);
    const Vector3 at = tilted ? Vector3(-25, -300, 1700) : Vector3(0, 0, 0);
    plat::math::MatrixLookAtLH(&view, &eye, &at, &up);
    // Near and far are distances from the eye, so the straight view, with its eye at z -1000,
    // keeps what lies between z -200 and 200.
    plat::math::MatrixPerspectiveLH(&projection, 800, 600, tilted ? 1056.0f : 800.0f, tilted ? 3300.0f : 1200.0f);
}

void Play(CEffectInstance& effect, int effectId, bool tilted, const Vector3& position, const Vector3& rotation,
          const Vector3& scale)
{
    constexpr uint8_t kInterfacePass = 2;
    plat::math::Matrix view, projection;
    Camera(tilted, view, projection);
    effect.Stop();
    effect.SetTransform(position, rotation, scale);
    effect.Play(effectId, CEffectInstance::kPlayerEffect, kInterfacePass, 1, &view, &projection);
}

} // namespace screenfx
