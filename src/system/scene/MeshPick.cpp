/*
 * Turns a screen point into a ray in a part's model space and tests it against the part's
 * triangles. The ray from BuildPickRay is in the space of the stored vertices, so IntersectPart
 * compares them untransformed. The answer is hit or no hit: the search stops at the first triangle
 * struck, which need not be the nearest.
 */
#include "system/scene/MeshPick.h"

#include <cstring>

#include "system/scene/MeshFile.h"

using namespace plat::math;

bool BuildPickRay(float x, float y, float width, float height, const Matrix& world, const Matrix& view,
                  const Matrix& projection, const Matrix* extra, Vector3* origin, Vector3* direction)
{
    if (width <= 0.0f || height <= 0.0f)
        return false;
    // Pixels map to -1..1: with width 640, x = 480 gives sx = 0.5. Screen y grows downwards, so sy
    // is negated below.
    const float sx = 2.0f * x / width - 1.0f;
    const float sy = 2.0f * y / height - 1.0f;
    Matrix w = world, v = view, p = projection;
    if (extra) {
        w *= *extra;
        v *= *extra;
        p *= *extra;
    }
    Matrix wv = w * v, inv;
    if (!MatrixInverse(&inv, nullptr, &wv) || p._11 == 0.0f || p._22 == 0.0f)
        return false;
    *origin = Vector3(inv._41, inv._42, inv._43);
    // The view-space direction is (a, b, 1), turned into model space by the inverse's first three
    // rows; it is not normalised.
    const float a = sx / p._11, b = -sy / p._22;
    *direction = Vector3(a * inv._11 + b * inv._21 + inv._31, a * inv._12 + b * inv._22 + inv._32,
                         a * inv._13 + b * inv._23 + inv._33);
    return true;
}

bool IntersectPart(const SMeshFilePart& part, const std::vector<SMeshFileSubset>& subsets, const Vector3& origin,
                   const Vector3& direction)
{
    const uint32_t vertexCount = part.VertexCount();
    auto position = [&](uint32_t i) {
        Vector3 p;
        std::memcpy(&p, part.vertexData.data() + size_t(i) * part.stride, 12);
        return p;
    };
    // Each position copies 12 bytes, so a smaller stride would read past the last vertex.
    if (part.stride < 12)
        return false;
    for (const SMeshFileSubset& s : subsets) {
        for (uint32_t f = s.firstFace; f < s.firstFace + s.faceCount; ++f) {
            const uint32_t i0 = part.Index(3 * f), i1 = part.Index(3 * f + 1), i2 = part.Index(3 * f + 2);
            // A face with an index beyond the vertex data is skipped, the rest still tested.
            if (i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount)
                continue;
            const Vector3 p0 = position(i0), p1 = position(i1), p2 = position(i2);
            float u, v, dist;
            if (IntersectTri(&p0, &p1, &p2, &origin, &direction, &u, &v, &dist) && dist >= 0.0f)
                return true;
        }
    }
    return false;
}
