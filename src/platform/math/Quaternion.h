#pragma once
// Quaternions as x, y, z, w. Multiply(a, b) is the rotation a followed by b, matching the
// row-vector matrices: Matrix(Multiply(a, b)) == Matrix(a) * Matrix(b).
#include "platform/math/Vector.h"

namespace plat::math {

struct Matrix;

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    Quaternion operator*(const Quaternion& o) const;
    bool operator==(const Quaternion& o) const = default;
};

Quaternion* QuaternionIdentity(Quaternion* out);
float QuaternionLength(const Quaternion* q);
float QuaternionDot(const Quaternion* a, const Quaternion* b);
Quaternion* QuaternionNormalize(Quaternion* out, const Quaternion* q);
Quaternion* QuaternionConjugate(Quaternion* out, const Quaternion* q);
Quaternion* QuaternionInverse(Quaternion* out, const Quaternion* q);
// out = a followed by b (the product b * a in Hamilton's notation).
Quaternion* QuaternionMultiply(Quaternion* out, const Quaternion* a, const Quaternion* b);
Quaternion* QuaternionRotationAxis(Quaternion* out, const Vector3* axis, float angle);
Quaternion* QuaternionRotationYawPitchRoll(Quaternion* out, float yaw, float pitch, float roll);
// The rotation of the upper 3x3 of a pure rotation matrix.
Quaternion* QuaternionRotationMatrix(Quaternion* out, const Matrix* m);
// Spherical interpolation along the shorter arc; t = 0 gives a, t = 1 gives b.
Quaternion* QuaternionSlerp(Quaternion* out, const Quaternion* a, const Quaternion* b, float t);
// Rotates v by q (same result as transforming by MatrixRotationQuaternion).
Vector3* QuaternionRotateVector(Vector3* out, const Quaternion* q, const Vector3* v);

} // namespace plat::math
