#pragma once
// The 3D math of the engine: Direct3D conventions (left-handed, row vectors, row-major
// matrices with the translation in the fourth row, quaternions x, y, z, w).
#include "platform/math/Matrix.h"
#include "platform/math/Plane.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"

namespace plat::math {
inline constexpr float kPi = 3.141592654f;
inline constexpr float ToRadian(float degree) { return degree * (kPi / 180.0f); }
inline constexpr float ToDegree(float radian) { return radian * (180.0f / kPi); }
} // namespace plat::math
