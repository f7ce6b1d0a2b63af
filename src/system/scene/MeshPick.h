#pragma once
// Picking of mesh parts under a screen point: the ray through the point in the part's own
// space, and its test against the part's triangles.
#include <cstdint>
#include <vector>

#include "platform/math/Math.h"

struct SMeshFilePart;
struct SMeshFileSubset;

// The ray in model space through screen point (x, y) of a width x height screen, for a part
// drawn with `world` under `view` and `projection`; `extra` (or null) multiplies all three on
// the right. False when world x view cannot be inverted.
bool BuildPickRay(float x, float y, float width, float height, const plat::math::Matrix& world,
                  const plat::math::Matrix& view, const plat::math::Matrix& projection,
                  const plat::math::Matrix* extra, plat::math::Vector3* origin, plat::math::Vector3* direction);

// True when the ray hits a triangle of the given subsets of the part (positions are the first
// three floats of each vertex).
bool IntersectPart(const SMeshFilePart& part, const std::vector<SMeshFileSubset>& subsets,
                   const plat::math::Vector3& origin, const plat::math::Vector3& direction);
