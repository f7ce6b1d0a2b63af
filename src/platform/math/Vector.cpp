/*
 * Computes lengths, products, blends and matrix transforms of plain float vectors through
 * pointers. The point transforms widen their input to four components and go through
 * Vec4Transform, and the Coord variants then divide by the resulting w. The array variants run the
 * single-vector functions over strided memory. A single-vector result is complete before it is
 * stored, so out may point at an input, and out is returned so that calls can be nested.
 */
#include "platform/math/Vector.h"

#include <cmath>
#include <cstring>

#include "platform/math/Matrix.h"

namespace plat::math {

float Vec2Length(const Vector2* v) { return std::sqrt(v->x * v->x + v->y * v->y); }
float Vec3LengthSq(const Vector3* v) { return v->x * v->x + v->y * v->y + v->z * v->z; }
float Vec3Length(const Vector3* v) { return std::sqrt(Vec3LengthSq(v)); }
float Vec3Dot(const Vector3* a, const Vector3* b) { return a->x * b->x + a->y * b->y + a->z * b->z; }

Vector3* Vec3Cross(Vector3* out, const Vector3* a, const Vector3* b)
{
    Vector3 r(a->y * b->z - a->z * b->y, a->z * b->x - a->x * b->z, a->x * b->y - a->y * b->x);
    *out = r;
    return out;
}

Vector3* Vec3Normalize(Vector3* out, const Vector3* v)
{
    // Only a length above zero is divided by, so a zero vector, or one whose length is NaN, gives
    // (0, 0, 0) instead of spreading NaN.
    float len = Vec3Length(v);
    *out = len > 0.0f ? *v / len : Vector3();
    return out;
}

Vector3* Vec3Lerp(Vector3* out, const Vector3* a, const Vector3* b, float s)
{
    *out = *a + (*b - *a) * s;
    return out;
}

// Works per component, so the result can mix a and b: (1, 5, 0) and (2, 3, 4) give (1, 3, 0). fmin
// drops a NaN when the other value is a number.
Vector3* Vec3Minimize(Vector3* out, const Vector3* a, const Vector3* b)
{
    *out = Vector3(std::fmin(a->x, b->x), std::fmin(a->y, b->y), std::fmin(a->z, b->z));
    return out;
}

Vector3* Vec3Maximize(Vector3* out, const Vector3* a, const Vector3* b)
{
    *out = Vector3(std::fmax(a->x, b->x), std::fmax(a->y, b->y), std::fmax(a->z, b->z));
    return out;
}

Vector4* Vec4Transform(Vector4* out, const Vector4* v, const Matrix* m)
{
    // Built aside because out may be v: writing x in place would spoil the rows for y, z and w.
    Vector4 r;
    r.x = v->x * m->_11 + v->y * m->_21 + v->z * m->_31 + v->w * m->_41;
    r.y = v->x * m->_12 + v->y * m->_22 + v->z * m->_32 + v->w * m->_42;
    r.z = v->x * m->_13 + v->y * m->_23 + v->z * m->_33 + v->w * m->_43;
    r.w = v->x * m->_14 + v->y * m->_24 + v->z * m->_34 + v->w * m->_44;
    *out = r;
    return out;
}

Vector4* Vec3Transform(Vector4* out, const Vector3* v, const Matrix* m)
{
    Vector4 in(v->x, v->y, v->z, 1.0f);
    return Vec4Transform(out, &in, m);
}

Vector3* Vec3TransformCoord(Vector3* out, const Vector3* v, const Matrix* m)
{
    Vector4 r;
    Vec3Transform(&r, v, m);
    // A point whose w is 0 has no finite position and becomes the origin rather than infinity.
    // Otherwise (4, 6, 8) with w = 2 becomes (2, 3, 4).
    float inv = r.w != 0.0f ? 1.0f / r.w : 0.0f;
    *out = Vector3(r.x * inv, r.y * inv, r.z * inv);
    return out;
}

Vector3* Vec3TransformNormal(Vector3* out, const Vector3* v, const Matrix* m)
{
    Vector3 r(v->x * m->_11 + v->y * m->_21 + v->z * m->_31,
              v->x * m->_12 + v->y * m->_22 + v->z * m->_32,
              v->x * m->_13 + v->y * m->_23 + v->z * m->_33);
    *out = r;
    return out;
}

Vector4* Vec2Transform(Vector4* out, const Vector2* v, const Matrix* m)
{
    Vector4 in(v->x, v->y, 0.0f, 1.0f);
    return Vec4Transform(out, &in, m);
}

Vector2* Vec2TransformCoord(Vector2* out, const Vector2* v, const Matrix* m)
{
    Vector4 r;
    Vec2Transform(&r, v, m);
    float inv = r.w != 0.0f ? 1.0f / r.w : 0.0f;
    *out = Vector2(r.x * inv, r.y * inv);
    return out;
}

Vector4* Vec2TransformArray(Vector4* out, uint32_t outStride, const Vector2* v, uint32_t vStride,
                            const Matrix* m, uint32_t n)
{
    for (uint32_t i = 0; i < n; ++i) {
        Vector2 in;
        // Copying through a local lets the stride be any byte count, even one that leaves the
        // floats unaligned. Widening i first keeps the offset from wrapping at 32 bits.
        std::memcpy(&in, reinterpret_cast<const char*>(v) + size_t(i) * vStride, sizeof in);
        Vector4 r;
        Vec2Transform(&r, &in, m);
        std::memcpy(reinterpret_cast<char*>(out) + size_t(i) * outStride, &r, sizeof r);
    }
    return out;
}

Vector3* Vec3TransformCoordArray(Vector3* out, uint32_t outStride, const Vector3* v, uint32_t vStride,
                                 const Matrix* m, uint32_t n)
{
    for (uint32_t i = 0; i < n; ++i) {
        Vector3 in;
        std::memcpy(&in, reinterpret_cast<const char*>(v) + size_t(i) * vStride, sizeof in);
        Vector3 r;
        Vec3TransformCoord(&r, &in, m);
        std::memcpy(reinterpret_cast<char*>(out) + size_t(i) * outStride, &r, sizeof r);
    }
    return out;
}

} // namespace plat::math
