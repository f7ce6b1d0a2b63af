#pragma once
// Planes a*x + b*y + c*z + d = 0.
#include "platform/math/Vector.h"

namespace plat::math {

struct Matrix;

struct Plane {
    float a = 0, b = 0, c = 0, d = 0;
    Plane() = default;
    constexpr Plane(float a_, float b_, float c_, float d_) : a(a_), b(b_), c(c_), d(d_) {}
    bool operator==(const Plane& o) const = default;
};

// Divides all four values by the length of (a, b, c); a zero normal gives all zero.
Plane* PlaneNormalize(Plane* out, const Plane* p);
float PlaneDotCoord(const Plane* p, const Vector3* v);   // a*x + b*y + c*z + d
float PlaneDotNormal(const Plane* p, const Vector3* v);  // a*x + b*y + c*z
Plane* PlaneFromPointNormal(Plane* out, const Vector3* point, const Vector3* normal);
Plane* PlaneFromPoints(Plane* out, const Vector3* v1, const Vector3* v2, const Vector3* v3);
// Transforms a plane by a matrix that must be the inverse transpose of the point transform.
Plane* PlaneTransform(Plane* out, const Plane* p, const Matrix* m);
// Intersection of the line through v1 and v2 with the plane; null when parallel.
Vector3* PlaneIntersectLine(Vector3* out, const Plane* p, const Vector3* v1, const Vector3* v2);

// Ray and triangle: true when the ray from `pos` along `dir` hits the triangle (p0, p1, p2);
// u and v are the barycentric weights of p1 and p2, dist the ray parameter. Null outs allowed.
bool IntersectTri(const Vector3* p0, const Vector3* p1, const Vector3* p2, const Vector3* pos,
                  const Vector3* dir, float* u, float* v, float* dist);

} // namespace plat::math
