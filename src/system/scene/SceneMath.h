#pragma once
// Small vector helpers of the scene and animation code.
#include "platform/math/Math.h"

// Rotates `v` by the unit quaternion `q` (x, y, z, w): with t = 2 (q x v), v + w t + q x t.
plat::math::Vector3* QuatRotateVec3(plat::math::Vector3* out, const plat::math::Vector3* v,
                                    const plat::math::Quaternion* q);
// Component-by-component product.
plat::math::Vector3* Vec3Modulate(plat::math::Vector3* out, const plat::math::Vector3* a,
                                  const plat::math::Vector3* b);
// Scale = the lengths of the first three rows, translation = the fourth row; the rotation of
// the rows divided by their scales, left untouched when a scale is 0.
void DecomposeMatrixScale(plat::math::Vector3* scale, plat::math::Quaternion* rotation,
                          plat::math::Vector3* translation, const plat::math::Matrix* m);
