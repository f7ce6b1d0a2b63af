#pragma once
// 4x4 matrices in the Direct3D convention: row-major storage, row vectors (v' = v * M), so the
// translation sits in the fourth row and A * B applies A first. Left-handed projections.
#include "platform/math/Vector.h"

namespace plat::math {

struct Quaternion;
struct Plane;

struct Matrix {
    union {
        struct {
            float _11, _12, _13, _14;
            float _21, _22, _23, _24;
            float _31, _32, _33, _34;
            float _41, _42, _43, _44;
        };
        float m[4][4];
    };
    Matrix() : m{} {}
    Matrix(float a11, float a12, float a13, float a14, float a21, float a22, float a23, float a24,
           float a31, float a32, float a33, float a34, float a41, float a42, float a43, float a44)
        : m{{a11, a12, a13, a14}, {a21, a22, a23, a24}, {a31, a32, a33, a34}, {a41, a42, a43, a44}} {}
    float& operator()(int row, int col) { return m[row][col]; }
    float operator()(int row, int col) const { return m[row][col]; }
    Matrix operator*(const Matrix& o) const;
    Matrix& operator*=(const Matrix& o);
    bool operator==(const Matrix& o) const;
    static Matrix Identity();
};
static_assert(sizeof(Matrix) == 64);

Matrix* MatrixIdentity(Matrix* out);
bool MatrixIsIdentity(const Matrix* m);
// out = a * b (a first, then b). `out` may alias either argument.
Matrix* MatrixMultiply(Matrix* out, const Matrix* a, const Matrix* b);
Matrix* MatrixTranspose(Matrix* out, const Matrix* m);
// General inverse; a singular matrix gives null and leaves `out` untouched. `det` may be null.
Matrix* MatrixInverse(Matrix* out, float* det, const Matrix* m);
float MatrixDeterminant(const Matrix* m);

Matrix* MatrixTranslation(Matrix* out, float x, float y, float z);
Matrix* MatrixScaling(Matrix* out, float sx, float sy, float sz);
// Rotations by an angle in radians, clockwise when looking along the axis towards the origin
// (left-handed).
Matrix* MatrixRotationX(Matrix* out, float angle);
Matrix* MatrixRotationY(Matrix* out, float angle);
Matrix* MatrixRotationZ(Matrix* out, float angle);
Matrix* MatrixRotationAxis(Matrix* out, const Vector3* axis, float angle);
Matrix* MatrixRotationQuaternion(Matrix* out, const Quaternion* q);
// Roll about Z first, then pitch about X, then yaw about Y.
Matrix* MatrixRotationYawPitchRoll(Matrix* out, float yaw, float pitch, float roll);

Matrix* MatrixLookAtLH(Matrix* out, const Vector3* eye, const Vector3* at, const Vector3* up);
Matrix* MatrixPerspectiveFovLH(Matrix* out, float fovy, float aspect, float zn, float zf);
Matrix* MatrixPerspectiveLH(Matrix* out, float w, float h, float zn, float zf);
Matrix* MatrixOrthoLH(Matrix* out, float w, float h, float zn, float zf);
Matrix* MatrixOrthoOffCenterLH(Matrix* out, float l, float r, float b, float t, float zn, float zf);

// Splits an affine matrix into scale (row lengths), rotation and translation (fourth row).
// False when a scale is 0 (the rotation is then identity).
bool MatrixDecompose(Vector3* scale, Quaternion* rotation, Vector3* translation, const Matrix* m);

} // namespace plat::math
