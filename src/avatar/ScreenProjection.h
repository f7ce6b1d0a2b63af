#pragma once
// Screen points of 3D points for the labels and pick boxes over characters: through the camera
// manager's view and view-projection matrices onto the logical 800 x 600 screen.
#include <cstdint>

#include "platform/math/Vector.h"

struct SHierarchyFrame;

// The translation row of a bone's world matrix; the origin for null.
plat::math::Vector3 BoneWorldPosition(const SHierarchyFrame* bone);
// False (outputs untouched but the depth) without a camera manager, behind the camera or for a
// point that does not project to a finite place; `viewDepth` (may be null) gets the view-space z.
bool ProjectToScreen800(const plat::math::Vector3& world, int32_t* x, int32_t* y, float* viewDepth);
