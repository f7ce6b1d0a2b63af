/*
 * Builds, combines and interpolates rotations stored as x, y, z, w. Products run in the same order
 * as the matrices, first operand first, so the two forms can be exchanged. Conversion from a
 * matrix is done here, while rotating a vector goes through the matrix form. Most routines expect
 * unit quaternions and do not normalize their input.
 */
#include "platform/math/Quaternion.h"

#include <cmath>

#include "platform/math/Matrix.h"

namespace plat::math {

Quaternion Quaternion::operator*(const Quaternion& o) const
{
    Quaternion r;
    QuaternionMultiply(&r, this, &o);
    return r;
}

Quaternion* QuaternionIdentity(Quaternion* out)
{
    *out = Quaternion(0, 0, 0, 1);
    return out;
}

float QuaternionDot(const Quaternion* a, const Quaternion* b)
{
    return a->x * b->x + a->y * b->y + a->z * b->z + a->w * b->w;
}

float QuaternionLength(const Quaternion* q) { return std::sqrt(QuaternionDot(q, q)); }

// A zero quaternion stays all zero and does not become the identity, so there is no division by
// zero.
Quaternion* QuaternionNormalize(Quaternion* out, const Quaternion* q)
{
    float len = QuaternionLength(q);
    if (len > 0.0f)
        *out = Quaternion(q->x / len, q->y / len, q->z / len, q->w / len);
    else
        *out = Quaternion(0, 0, 0, 0);
    return out;
}

Quaternion* QuaternionConjugate(Quaternion* out, const Quaternion* q)
{
    *out = Quaternion(-q->x, -q->y, -q->z, q->w);
    return out;
}

// For a unit quaternion this equals the conjugate. Otherwise dividing by the squared length undoes
// the scale too: (0, 0, 0, 2) has n = 4 and gives w = 0.5, and 2 * 0.5 = 1.
Quaternion* QuaternionInverse(Quaternion* out, const Quaternion* q)
{
    float n = QuaternionDot(q, q);
    if (n == 0.0f) {
        *out = Quaternion(0, 0, 0, 0);
        return out;
    }
    *out = Quaternion(-q->x / n, -q->y / n, -q->z / n, q->w / n);
    return out;
}

Quaternion* QuaternionMultiply(Quaternion* out, const Quaternion* a, const Quaternion* b)
{
    // Hamilton product b * a: rotation a first, then b.
    const Quaternion& p = *b;
    const Quaternion& q = *a;
    Quaternion r(p.w * q.x + p.x * q.w + p.y * q.z - p.z * q.y,
                 p.w * q.y - p.x * q.z + p.y * q.w + p.z * q.x,
                 p.w * q.z + p.x * q.y - p.y * q.x + p.z * q.w,
                 p.w * q.w - p.x * q.x - p.y * q.y - p.z * q.z);
    *out = r;
    return out;
}

Quaternion* QuaternionRotationAxis(Quaternion* out, const Vector3* axis, float angle)
{
    Vector3 v;
    Vec3Normalize(&v, axis);
    float s = std::sin(angle * 0.5f);
    *out = Quaternion(v.x * s, v.y * s, v.z * s, std::cos(angle * 0.5f));
    return out;
}

// The written-out product of roll about Z, then pitch about X, then yaw about Y, matching
// MatrixRotationYawPitchRoll. Yaw alone leaves (0, sy, 0, cy).
Quaternion* QuaternionRotationYawPitchRoll(Quaternion* out, float yaw, float pitch, float roll)
{
    float sy = std::sin(yaw * 0.5f), cy = std::cos(yaw * 0.5f);
    float sp = std::sin(pitch * 0.5f), cp = std::cos(pitch * 0.5f);
    float sr = std::sin(roll * 0.5f), cr = std::cos(roll * 0.5f);
    *out = Quaternion(cy * sp * cr + sy * cp * sr, sy * cp * cr - cy * sp * sr, cy * cp * sr - sy * sp * cr,
                      cy * cp * cr + sy * sp * sr);
    return out;
}

Quaternion* QuaternionRotationMatrix(Quaternion* out, const Matrix* m)
{
    // The matrix must be a pure rotation with unit rows. Each branch takes the root for a
    // component that is sure to be large, which keeps the divisor s away from 0. A half turn about
    // X has diagonal 1, -1, -1 and trace -1, so the second branch gives s = 4 and q = (1, 0, 0,
    // 0).
    float trace = m->_11 + m->_22 + m->_33;
    Quaternion q;
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = Quaternion((m->_23 - m->_32) / s, (m->_31 - m->_13) / s, (m->_12 - m->_21) / s, 0.25f * s);
    } else if (m->_11 > m->_22 && m->_11 > m->_33) {
        float s = std::sqrt(1.0f + m->_11 - m->_22 - m->_33) * 2.0f;
        q = Quaternion(0.25f * s, (m->_12 + m->_21) / s, (m->_13 + m->_31) / s, (m->_23 - m->_32) / s);
    } else if (m->_22 > m->_33) {
        float s = std::sqrt(1.0f + m->_22 - m->_11 - m->_33) * 2.0f;
        q = Quaternion((m->_12 + m->_21) / s, 0.25f * s, (m->_23 + m->_32) / s, (m->_31 - m->_13) / s);
    } else {
        float s = std::sqrt(1.0f + m->_33 - m->_11 - m->_22) * 2.0f;
        q = Quaternion((m->_13 + m->_31) / s, (m->_23 + m->_32) / s, 0.25f * s, (m->_12 - m->_21) / s);
    }
    *out = q;
    return out;
}

Quaternion* QuaternionSlerp(Quaternion* out, const Quaternion* a, const Quaternion* b, float t)
{
    float cosom = QuaternionDot(a, b);
    Quaternion e = *b;
    // q and -q are the same rotation; flipping the sign takes the shorter arc. At t = 1 the result
    // is then -b.
    if (cosom < 0.0f) {
        cosom = -cosom;
        e = Quaternion(-e.x, -e.y, -e.z, -e.w);
    }
    float k0, k1;
    // For nearly equal inputs sinom nears 0, so plain linear weights take over. This also keeps a
    // dot product rounded above 1 away from acos.
    if (1.0f - cosom > 1e-5f) {
        float omega = std::acos(cosom);
        float sinom = std::sin(omega);
        k0 = std::sin((1.0f - t) * omega) / sinom;
        k1 = std::sin(t * omega) / sinom;
    } else {
        k0 = 1.0f - t;
        k1 = t;
    }
    *out = Quaternion(k0 * a->x + k1 * e.x, k0 * a->y + k1 * e.y, k0 * a->z + k1 * e.z, k0 * a->w + k1 * e.w);
    return out;
}

Vector3* QuaternionRotateVector(Vector3* out, const Quaternion* q, const Vector3* v)
{
    Matrix m;
    MatrixRotationQuaternion(&m, q);
    return Vec3TransformNormal(out, v, &m);
}

} // namespace plat::math
