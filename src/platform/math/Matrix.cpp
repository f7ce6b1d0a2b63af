/*
 * Builds, combines, inverts and splits 4x4 matrices for row vectors. The operators forward to the
 * free functions, which return `out` so that calls can nest; MatrixInverse also uses null to
 * report failure. Products, transposes and inverses are computed in a local and copied at the end,
 * which lets `out` be one of the inputs. Inverse and determinant share one cofactor routine, and
 * decomposition hands its unit-length rows to the quaternion code.
 */
#include "platform/math/Matrix.h"

#include <cmath>

#include "platform/math/Quaternion.h"

namespace plat::math {

Matrix Matrix::Identity()
{
    Matrix r;
    MatrixIdentity(&r);
    return r;
}

Matrix Matrix::operator*(const Matrix& o) const
{
    Matrix r;
    MatrixMultiply(&r, this, &o);
    return r;
}

Matrix& Matrix::operator*=(const Matrix& o)
{
    MatrixMultiply(this, this, &o);
    return *this;
}

// Exact comparison without tolerance: one bit of rounding makes two matrices differ, a NaN element
// makes a matrix unequal even to itself, and -0 equals 0. MatrixIsIdentity inherits this.
bool Matrix::operator==(const Matrix& o) const
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if (m[i][j] != o.m[i][j]) return false;
    return true;
}

Matrix* MatrixIdentity(Matrix* out)
{
    *out = Matrix(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    return out;
}

bool MatrixIsIdentity(const Matrix* m) { return *m == Matrix::Identity(); }

// Element (i, j) is row i of a times column j of b. operator*= passes the same matrix as `a` and
// `out`, so writing straight to `out` would overwrite elements still to be read.
Matrix* MatrixMultiply(Matrix* out, const Matrix* a, const Matrix* b)
{
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = a->m[i][0] * b->m[0][j] + a->m[i][1] * b->m[1][j] + a->m[i][2] * b->m[2][j] +
                        a->m[i][3] * b->m[3][j];
    *out = r;
    return out;
}

Matrix* MatrixTranspose(Matrix* out, const Matrix* m)
{
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = m->m[j][i];
    *out = r;
    return out;
}

// Cofactor expansion over 2x2 sub-determinants.
static void Cofactors(const Matrix* m, float inv[16], float* det)
{
    // The matrix is read as one row-major run, a[4 * row + col]. The s values come from the top
    // two rows and the c values from the bottom two; the determinant pairs each s with the c of
    // the other two columns, as s0 (columns 0, 1) with c5 (columns 2, 3).
    const float* a = &m->m[0][0];
    float s0 = a[0] * a[5] - a[4] * a[1];
    float s1 = a[0] * a[6] - a[4] * a[2];
    float s2 = a[0] * a[7] - a[4] * a[3];
    float s3 = a[1] * a[6] - a[5] * a[2];
    float s4 = a[1] * a[7] - a[5] * a[3];
    float s5 = a[2] * a[7] - a[6] * a[3];
    float c5 = a[10] * a[15] - a[14] * a[11];
    float c4 = a[9] * a[15] - a[13] * a[11];
    float c3 = a[9] * a[14] - a[13] * a[10];
    float c2 = a[8] * a[15] - a[12] * a[11];
    float c1 = a[8] * a[14] - a[12] * a[10];
    float c0 = a[8] * a[13] - a[12] * a[9];
    *det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // These are the cofactors already transposed, so the caller only divides by the determinant.
    // For diagonal 2, 4, 5, 1: s0 = 8, c5 = 5, det = 40, and inv[0] = 4 * 5 = 20, which gives 20 /
    // 40 = 1 / 2.
    inv[0] = a[5] * c5 - a[6] * c4 + a[7] * c3;
    inv[1] = -a[1] * c5 + a[2] * c4 - a[3] * c3;
    inv[2] = a[13] * s5 - a[14] * s4 + a[15] * s3;
    inv[3] = -a[9] * s5 + a[10] * s4 - a[11] * s3;
    inv[4] = -a[4] * c5 + a[6] * c2 - a[7] * c1;
    inv[5] = a[0] * c5 - a[2] * c2 + a[3] * c1;
    inv[6] = -a[12] * s5 + a[14] * s2 - a[15] * s1;
    inv[7] = a[8] * s5 - a[10] * s2 + a[11] * s1;
    inv[8] = a[4] * c4 - a[5] * c2 + a[7] * c0;
    inv[9] = -a[0] * c4 + a[1] * c2 - a[3] * c0;
    inv[10] = a[12] * s4 - a[13] * s2 + a[15] * s0;
    inv[11] = -a[8] * s4 + a[9] * s2 - a[11] * s0;
    inv[12] = -a[4] * c3 + a[5] * c1 - a[6] * c0;
    inv[13] = a[0] * c3 - a[1] * c1 + a[2] * c0;
    inv[14] = -a[12] * s3 + a[13] * s1 - a[14] * s0;
    inv[15] = a[8] * s3 - a[9] * s1 + a[10] * s0;
}

float MatrixDeterminant(const Matrix* m)
{
    float inv[16], det;
    Cofactors(m, inv, &det);
    return det;
}

Matrix* MatrixInverse(Matrix* out, float* det, const Matrix* m)
{
    float inv[16], d;
    Cofactors(m, inv, &d);
    if (det) *det = d;
    // *det is set before this test, so the caller gets the value even when there is no inverse. An
    // overflowed or NaN determinant counts as a failure too.
    if (d == 0.0f || !std::isfinite(d)) return nullptr;
    float s = 1.0f / d;
    Matrix r;
    for (int i = 0; i < 16; ++i) (&r.m[0][0])[i] = inv[i] * s;
    *out = r;
    return out;
}

Matrix* MatrixTranslation(Matrix* out, float x, float y, float z)
{
    MatrixIdentity(out);
    out->_41 = x;
    out->_42 = y;
    out->_43 = z;
    return out;
}

Matrix* MatrixScaling(Matrix* out, float sx, float sy, float sz)
{
    *out = Matrix(sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, 0, 0, 0, 1);
    return out;
}

Matrix* MatrixRotationX(Matrix* out, float a)
{
    // A quarter turn takes +Y to +Z: (0, 1, 0) picks the second row, (0, c, s) = (0, 0, 1).
    float c = std::cos(a), s = std::sin(a);
    *out = Matrix(1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1);
    return out;
}

Matrix* MatrixRotationY(Matrix* out, float a)
{
    // A quarter turn takes +Z to +X, through the third row (s, 0, c).
    float c = std::cos(a), s = std::sin(a);
    *out = Matrix(c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1);
    return out;
}

Matrix* MatrixRotationZ(Matrix* out, float a)
{
    // A quarter turn takes +X to +Y, through the first row (c, s, 0).
    float c = std::cos(a), s = std::sin(a);
    *out = Matrix(c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    return out;
}

Matrix* MatrixRotationAxis(Matrix* out, const Vector3* axis, float angle)
{
    // The formula holds only for a unit axis, hence the normalized copy. With axis (0, 0, 1) it
    // reduces to MatrixRotationZ.
    Vector3 v;
    Vec3Normalize(&v, axis);
    float c = std::cos(angle), s = std::sin(angle), t = 1.0f - c;
    *out = Matrix(t * v.x * v.x + c, t * v.x * v.y + s * v.z, t * v.x * v.z - s * v.y, 0,
                  t * v.x * v.y - s * v.z, t * v.y * v.y + c, t * v.y * v.z + s * v.x, 0,
                  t * v.x * v.z + s * v.y, t * v.y * v.z - s * v.x, t * v.z * v.z + c, 0,
                  0, 0, 0, 1);
    return out;
}

Matrix* MatrixRotationQuaternion(Matrix* out, const Quaternion* q)
{
    // q is not normalized here: without unit length the result is in general no pure rotation. An
    // all-zero q gives the identity.
    float x = q->x, y = q->y, z = q->z, w = q->w;
    *out = Matrix(1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w), 0,
                  2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w), 0,
                  2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y), 0,
                  0, 0, 0, 1);
    return out;
}

Matrix* MatrixRotationYawPitchRoll(Matrix* out, float yaw, float pitch, float roll)
{
    Matrix z, x, y;
    MatrixRotationZ(&z, roll);
    MatrixRotationX(&x, pitch);
    MatrixRotationY(&y, yaw);
    *out = z * x * y;
    return out;
}

Matrix* MatrixLookAtLH(Matrix* out, const Vector3* eye, const Vector3* at, const Vector3* up)
{
    // The camera's axes fill the columns, which undoes its rotation, and the negated dot products
    // move `eye` to the origin. `eye` must differ from `at`, and `up` must not be parallel to the
    // view direction, or an axis has no direction.
    Vector3 zaxis = *at - *eye, xaxis, yaxis;
    Vec3Normalize(&zaxis, &zaxis);
    Vec3Cross(&xaxis, up, &zaxis);
    Vec3Normalize(&xaxis, &xaxis);
    Vec3Cross(&yaxis, &zaxis, &xaxis);
    *out = Matrix(xaxis.x, yaxis.x, zaxis.x, 0, xaxis.y, yaxis.y, zaxis.y, 0, xaxis.z, yaxis.z, zaxis.z, 0,
                  -Vec3Dot(&xaxis, eye), -Vec3Dot(&yaxis, eye), -Vec3Dot(&zaxis, eye), 1);
    return out;
}

Matrix* MatrixPerspectiveFovLH(Matrix* out, float fovy, float aspect, float zn, float zf)
{
    // The 1 in the third row copies view z into w for the later divide. With zn = 1 and zf = 101,
    // q = 1.01: z = 1 gives depth 0 / 1 = 0, and z = 101 gives 101 / 101 = 1. zn and zf must
    // differ.
    float ys = 1.0f / std::tan(fovy * 0.5f);
    float xs = ys / aspect;
    float q = zf / (zf - zn);
    *out = Matrix(xs, 0, 0, 0, 0, ys, 0, 0, 0, 0, q, 1, 0, 0, -zn * q, 0);
    return out;
}

Matrix* MatrixPerspectiveLH(Matrix* out, float w, float h, float zn, float zf)
{
    // w and h are the view's size at the near plane: x = w / 2 at z = zn becomes zn, and zn / zn =
    // 1 is the edge.
    float q = zf / (zf - zn);
    *out = Matrix(2 * zn / w, 0, 0, 0, 0, 2 * zn / h, 0, 0, 0, 0, q, 1, 0, 0, -zn * q, 0);
    return out;
}

Matrix* MatrixOrthoLH(Matrix* out, float w, float h, float zn, float zf)
{
    *out = Matrix(2 / w, 0, 0, 0, 0, 2 / h, 0, 0, 0, 0, 1 / (zf - zn), 0, 0, 0, zn / (zn - zf), 1);
    return out;
}

// The fourth row shifts the box's centre to 0. With l = 0 and r = 800, x = 200 gives 0.5 - 1 =
// -0.5; depth runs linearly from 0 at zn to 1 at zf.
Matrix* MatrixOrthoOffCenterLH(Matrix* out, float l, float r, float b, float t, float zn, float zf)
{
    *out = Matrix(2 / (r - l), 0, 0, 0, 0, 2 / (t - b), 0, 0, 0, 0, 1 / (zf - zn), 0,
                  (l + r) / (l - r), (t + b) / (b - t), zn / (zn - zf), 1);
    return out;
}

bool MatrixDecompose(Vector3* scale, Quaternion* rotation, Vector3* translation, const Matrix* m)
{
    Vector3 r0(m->_11, m->_12, m->_13), r1(m->_21, m->_22, m->_23), r2(m->_31, m->_32, m->_33);
    Vector3 s(Vec3Length(&r0), Vec3Length(&r1), Vec3Length(&r2));
    // Scale and translation are written before the zero test, so they are filled in even when the
    // result is false.
    if (scale) *scale = s;
    if (translation) *translation = Vector3(m->_41, m->_42, m->_43);
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) {
        if (rotation) *rotation = Quaternion();
        return false;
    }
    if (rotation) {
        r0 = r0 / s.x;
        r1 = r1 / s.y;
        r2 = r2 / s.z;
        Matrix n(r0.x, r0.y, r0.z, 0, r1.x, r1.y, r1.z, 0, r2.x, r2.y, r2.z, 0, 0, 0, 0, 1);
        QuaternionRotationMatrix(rotation, &n);
    }
    return true;
}

} // namespace plat::math
