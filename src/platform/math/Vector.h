#pragma once
// Vectors in the Direct3D convention: left-handed coordinates, row vectors (v' = v * M).
#include <cstdint>

namespace plat::math {

struct Matrix;

struct Vector2 {
    float x = 0, y = 0;
    Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vector2& o) const = default;
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    bool operator==(const Vector3& o) const = default;
};
inline Vector3 operator*(float s, const Vector3& v) { return v * s; }

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    bool operator==(const Vector4& o) const = default;
};

// Four floats of a colour, as lights and materials keep them.
struct ColorValue {
    float r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ColorValue& o) const = default;
};

float Vec2Length(const Vector2* v);
float Vec3Length(const Vector3* v);
float Vec3LengthSq(const Vector3* v);
float Vec3Dot(const Vector3* a, const Vector3* b);
Vector3* Vec3Cross(Vector3* out, const Vector3* a, const Vector3* b);
// A zero vector normalises to zero.
Vector3* Vec3Normalize(Vector3* out, const Vector3* v);
Vector3* Vec3Lerp(Vector3* out, const Vector3* a, const Vector3* b, float s);
Vector3* Vec3Minimize(Vector3* out, const Vector3* a, const Vector3* b);
Vector3* Vec3Maximize(Vector3* out, const Vector3* a, const Vector3* b);

// (x, y, z, 1) * M.
Vector4* Vec3Transform(Vector4* out, const Vector3* v, const Matrix* m);
// (x, y, z, 1) * M divided by the resulting w.
Vector3* Vec3TransformCoord(Vector3* out, const Vector3* v, const Matrix* m);
// (x, y, z, 0) * M: directions and normals (no translation).
Vector3* Vec3TransformNormal(Vector3* out, const Vector3* v, const Matrix* m);
Vector4* Vec4Transform(Vector4* out, const Vector4* v, const Matrix* m);
// (x, y, 0, 1) * M.
Vector4* Vec2Transform(Vector4* out, const Vector2* v, const Matrix* m);
Vector2* Vec2TransformCoord(Vector2* out, const Vector2* v, const Matrix* m);
// Transforms n points; strides are in bytes, as the array variants of the library take them.
Vector4* Vec2TransformArray(Vector4* out, uint32_t outStride, const Vector2* v, uint32_t vStride,
                            const Matrix* m, uint32_t n);
Vector3* Vec3TransformCoordArray(Vector3* out, uint32_t outStride, const Vector3* v, uint32_t vStride,
                                 const Matrix* m, uint32_t n);

} // namespace plat::math
