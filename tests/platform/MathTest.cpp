/*
 * Checks the matrix, vector, quaternion and plane functions of the math header against hand-worked
 * numbers and against each other. Points are row vectors, so a product applies its left operand
 * first, and the composite tests build on that. Where a result has no simple closed form, it is
 * compared with the same transform built another way, for example a quaternion turned back into a
 * matrix. The tests share no state; the ExpectNear helpers and Coord keep the comparisons to one
 * line.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Math.h"

using namespace plat::math;

namespace {

// The type of the first argument picks the overload, which is why callers may write the expected
// point as a bare brace list.
void ExpectNear(const Matrix& a, const Matrix& b, float eps = 1e-5f)
{
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(a.m[i][j], b.m[i][j], eps) << "row " << i << " col " << j;
}

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-5f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Transforms a point with w taken as 1 and divides by the resulting w; the perspective tests
// depend on that division.
Vector3 Coord(const Vector3& v, const Matrix& m)
{
    Vector3 r;
    Vec3TransformCoord(&r, &v, &m);
    return r;
}

} // namespace

TEST(Math, LayoutIsRowMajorWithTranslationInFourthRow)
{
    Matrix t;
    MatrixTranslation(&t, 1, 2, 3);
    const float* f = &t.m[0][0];
    const float expected[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(f[i], expected[i]) << i;
    // Row 4, column 2 is flat index 3 * 4 + 1 = 13, so the named members and the array must share
    // storage.
    EXPECT_EQ(&t._42, &f[13]);
    ExpectNear(Coord({1, 1, 1}, t), {2, 3, 4});
}

TEST(Math, MultiplyAppliesLeftOperandFirst)
{
    Matrix s, t, st, ts;
    MatrixScaling(&s, 2, 2, 2);
    MatrixTranslation(&t, 1, 0, 0);
    MatrixMultiply(&st, &s, &t);
    MatrixMultiply(&ts, &t, &s);
    // st gives 1 * 2 + 1 = 3 and ts gives (1 + 1) * 2 = 4, so swapped operands cannot pass.
    ExpectNear(Coord({1, 0, 0}, st), {3, 0, 0});  // scale, then move
    ExpectNear(Coord({1, 0, 0}, ts), {4, 0, 0});  // move, then scale
    // The result may be the same object as an operand; writing elements straight into it would
    // spoil rows still to be read.
    Matrix alias = s;
    MatrixMultiply(&alias, &alias, &t);
    ExpectNear(alias, st);
}

TEST(Math, RotationsAreLeftHanded)
{
    struct Case { const char* name; Matrix m; Vector3 in, out; };
    Matrix rx, ry, rz, ra;
    MatrixRotationX(&rx, kPi / 2);
    MatrixRotationY(&ry, kPi / 2);
    MatrixRotationZ(&rz, kPi / 2);
    // The axis has length 5 on purpose: it must be normalised inside, or the matrix would no
    // longer be a pure rotation.
    Vector3 axis(0, 0, 5);
    MatrixRotationAxis(&ra, &axis, kPi / 2);
    const Case cases[] = {
        {"x: y goes to z", rx, {0, 1, 0}, {0, 0, 1}},
        {"y: z goes to x", ry, {0, 0, 1}, {1, 0, 0}},
        {"z: x goes to y", rz, {1, 0, 0}, {0, 1, 0}},
        {"axis z like z", ra, {1, 0, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(Coord(c.in, c.m), c.out);
    }
}

TEST(Math, YawPitchRollIsRollThenPitchThenYaw)
{
    Matrix ypr, z, x, y;
    // The arguments come as yaw (about y), pitch (about x), roll (about z), while the rotations
    // are applied in the reverse order, z, x, y.
    MatrixRotationYawPitchRoll(&ypr, 0.3f, -0.7f, 1.1f);
    MatrixRotationZ(&z, 1.1f);
    MatrixRotationX(&x, -0.7f);
    MatrixRotationY(&y, 0.3f);
    ExpectNear(ypr, z * x * y);
    Quaternion q;
    QuaternionRotationYawPitchRoll(&q, 0.3f, -0.7f, 1.1f);
    Matrix fromQ;
    MatrixRotationQuaternion(&fromQ, &q);
    ExpectNear(fromQ, ypr);
}

TEST(Math, QuaternionMultiplyMatchesMatrixOrder)
{
    Quaternion a, b, ab;
    Vector3 ax1(1, 2, 3), ax2(-1, 0.5f, 2);
    QuaternionRotationAxis(&a, &ax1, 0.8f);
    QuaternionRotationAxis(&b, &ax2, -1.3f);
    // The product stands for a first, then b, like ma * mb; the usual Hamilton product a * b would
    // apply b first. Neither axis has unit length.
    QuaternionMultiply(&ab, &a, &b);
    Matrix ma, mb, mab;
    MatrixRotationQuaternion(&ma, &a);
    MatrixRotationQuaternion(&mb, &b);
    MatrixRotationQuaternion(&mab, &ab);
    ExpectNear(mab, ma * mb);
    Matrix axisM;
    MatrixRotationAxis(&axisM, &ax1, 0.8f);
    ExpectNear(axisM, ma);
}

TEST(Math, QuaternionFromMatrixRoundTrips)
{
    // Angles near pi bring the trace below zero and w close to zero, where a conversion that
    // divides by w loses its precision.
    const float angles[][3] = {{0, 0, 0}, {0.5f, 0.2f, -0.1f}, {3.0f, 0.1f, 0.2f}, {0.1f, 3.1f, 0}, {1.5f, 1.5f, 1.5f}};
    for (const auto& a : angles) {
        Matrix m, back;
        MatrixRotationYawPitchRoll(&m, a[0], a[1], a[2]);
        Quaternion q;
        QuaternionRotationMatrix(&q, &m);
        EXPECT_NEAR(QuaternionLength(&q), 1.0f, 1e-5f);
        MatrixRotationQuaternion(&back, &q);
        // Matrices are compared rather than quaternions, because q and -q are the same rotation
        // and either may come back.
        ExpectNear(back, m, 1e-4f);
    }
}

TEST(Math, SlerpEndsMidpointAndShortArc)
{
    Quaternion a, b, r;
    Vector3 up(0, 1, 0);
    QuaternionRotationAxis(&a, &up, 0.0f);
    QuaternionRotationAxis(&b, &up, kPi / 2);
    QuaternionSlerp(&r, &a, &b, 0.0f);
    EXPECT_NEAR(r.w, a.w, 1e-6f);
    QuaternionSlerp(&r, &a, &b, 1.0f);
    EXPECT_NEAR(r.y, b.y, 1e-6f);
    QuaternionSlerp(&r, &a, &b, 0.5f);
    // Half of a 90 degree turn is 45 degrees about the same axis: y = sin(pi/8) = 0.383, w =
    // cos(pi/8) = 0.924.
    Quaternion half;
    QuaternionRotationAxis(&half, &up, kPi / 4);
    EXPECT_NEAR(r.y, half.y, 1e-5f);
    EXPECT_NEAR(r.w, half.w, 1e-5f);
    Quaternion negB(-b.x, -b.y, -b.z, -b.w);  // same rotation, other sign
    // The dot product of a and negB is negative, so one of them must be flipped to take the short
    // arc. Without that the midpoint would have |y| = 0.924 and |w| = 0.383, the two values
    // swapped. The sign of the result is left open, hence fabs.
    QuaternionSlerp(&r, &a, &negB, 0.5f);
    EXPECT_NEAR(std::fabs(r.y), half.y, 1e-5f);
    EXPECT_NEAR(std::fabs(r.w), half.w, 1e-5f);
}

TEST(Math, LookAtAndPerspectiveLH)
{
    Vector3 eye(0, 0, -10), at(0, 0, 0), up(0, 1, 0);
    Matrix view;
    MatrixLookAtLH(&view, &eye, &at, &up);
    Matrix expected;
    // An eye at z = -10 looking along +z sees the world moved by +10.
    MatrixTranslation(&expected, 0, 0, 10);
    ExpectNear(view, expected);

    Matrix proj;
    MatrixPerspectiveFovLH(&proj, kPi / 2, 2.0f, 1.0f, 101.0f);
    // With a 90 degree vertical field _22 is cot(45 degrees) = 1, and _11 is that divided by the
    // aspect 2. _34 = 1 copies z into w for the later division.
    EXPECT_NEAR(proj._11, 0.5f, 1e-6f);
    EXPECT_NEAR(proj._22, 1.0f, 1e-6f);
    EXPECT_NEAR(proj._33, 101.0f / 100.0f, 1e-6f);
    EXPECT_EQ(proj._34, 1.0f);
    EXPECT_NEAR(proj._43, -101.0f / 100.0f, 1e-6f);
    EXPECT_EQ(proj._44, 0.0f);
    ExpectNear(Coord({0, 0, 1}, proj), {0, 0, 0});    // near plane maps to depth 0
    ExpectNear(Coord({0, 0, 101}, proj), {0, 0, 1});  // far plane to 1

    Matrix p2;
    // Width and height are measured on the near plane, so (1, 1, 1) is its upper right corner.
    MatrixPerspectiveLH(&p2, 2.0f, 2.0f, 1.0f, 101.0f);
    ExpectNear(Coord({1, 1, 1}, p2), {1, 1, 0});
}

TEST(Math, OrthographicProjections)
{
    Matrix o;
    // Bottom is 600 and top is 0, which makes y run downwards as on a screen: (0, 0) lands at the
    // upper left, (-1, 1).
    MatrixOrthoOffCenterLH(&o, 0, 800, 600, 0, -150, 150);
    ExpectNear(Coord({0, 0, -150}, o), {-1, 1, 0});
    ExpectNear(Coord({800, 600, 150}, o), {1, -1, 1});
    ExpectNear(Coord({400, 300, 0}, o), {0, 0, 0.5f});
    Matrix ol;
    MatrixOrthoLH(&ol, 800, 600, 1, 11);
    ExpectNear(Coord({400, -300, 6}, ol), {1, -1, 0.5f});
}

TEST(Math, InverseAndSingular)
{
    Matrix m, inv, prod;
    MatrixRotationYawPitchRoll(&m, 0.4f, 0.2f, 0.9f);
    Matrix t;
    MatrixTranslation(&t, 5, -3, 2);
    m *= t;
    float det = 0;
    ASSERT_NE(MatrixInverse(&inv, &det, &m), nullptr);
    // A rotation followed by a translation keeps volume, so the determinant is 1.
    EXPECT_NEAR(det, 1.0f, 1e-5f);
    MatrixMultiply(&prod, &m, &inv);
    ExpectNear(prod, Matrix::Identity());
    Matrix zero;
    Matrix untouched = Matrix::Identity();
    // A singular matrix yields a null return and leaves the output as it was; the determinant
    // pointer may be null.
    EXPECT_EQ(MatrixInverse(&untouched, nullptr, &zero), nullptr);
    EXPECT_TRUE(MatrixIsIdentity(&untouched));
}

TEST(Math, TransformsOfPointsAndVectors)
{
    Matrix m;
    MatrixTranslation(&m, 10, 20, 30);
    Vector3 v(1, 2, 3), r;
    // Normals ignore the translation row, whereas Vec3Transform below takes w as 1 and is moved by
    // it.
    Vec3TransformNormal(&r, &v, &m);
    ExpectNear(r, v);
    Vector4 r4;
    Vec3Transform(&r4, &v, &m);
    EXPECT_EQ(r4, Vector4(11, 22, 33, 1));
    Vector2 pts[2] = {{1, 2}, {3, 4}};
    Vector4 outs[2];
    // Strides are in bytes, and the missing z counts as 0, so both results have z = 30.
    Vec2TransformArray(outs, sizeof(Vector4), pts, sizeof(Vector2), &m, 2);
    EXPECT_EQ(outs[0], Vector4(11, 22, 30, 1));
    EXPECT_EQ(outs[1], Vector4(13, 24, 30, 1));
}

TEST(Math, PlanesNormaliseAndIntersect)
{
    Plane p(0, 0, 2, -4), n;
    // All four coefficients are divided by the normal's length 2; scaling the normal alone would
    // move the plane.
    PlaneNormalize(&n, &p);
    EXPECT_EQ(n, Plane(0, 0, 1, -2));
    Vector3 pt(5, 5, 7);
    EXPECT_FLOAT_EQ(PlaneDotCoord(&n, &pt), 5.0f);
    Plane zero;
    // A plane without a normal comes out as zeros, not as the NaN a division by zero length would
    // give.
    PlaneNormalize(&n, &zero);
    EXPECT_EQ(n, Plane());
    Vector3 a(0, 0, 0), b(0, 0, 10), hit;
    // p is still unnormalised here: 2z - 4 = 0 gives z = 2.
    ASSERT_NE(PlaneIntersectLine(&hit, &p, &a, &b), nullptr);
    ExpectNear(hit, {0, 0, 2});

    Vector3 p0(0, 0, 5), p1(1, 0, 5), p2(0, 1, 5), pos(0.25f, 0.25f, 0), dir(0, 0, 1);
    float u, v, d;
    ASSERT_TRUE(IntersectTri(&p0, &p1, &p2, &pos, &dir, &u, &v, &d));
    // u and v weigh the edges towards p1 and p2, and d is the distance along dir: p0 + 0.25 (p1 -
    // p0) + 0.25 (p2 - p0) = (0.25, 0.25, 5).
    EXPECT_NEAR(u, 0.25f, 1e-6f);
    EXPECT_NEAR(v, 0.25f, 1e-6f);
    EXPECT_NEAR(d, 5.0f, 1e-6f);
    Vector3 miss(2, 2, 0);
    EXPECT_FALSE(IntersectTri(&p0, &p1, &p2, &miss, &dir, &u, &v, &d));
}

TEST(Math, DecomposeScaleRotationTranslation)
{
    Matrix s, r, t;
    MatrixScaling(&s, 2, 3, 4);
    MatrixRotationYawPitchRoll(&r, 0.5f, 0.1f, 0.2f);
    MatrixTranslation(&t, 7, 8, 9);
    // Scaling comes first, so the lengths of the three upper rows are the scale factors and the
    // fourth row is the translation.
    Matrix m = s * r * t;
    Vector3 sc, tr;
    Quaternion q;
    ASSERT_TRUE(MatrixDecompose(&sc, &q, &tr, &m));
    ExpectNear(sc, {2, 3, 4});
    ExpectNear(tr, {7, 8, 9});
    Matrix back;
    MatrixRotationQuaternion(&back, &q);
    ExpectNear(back, r, 1e-5f);
}
