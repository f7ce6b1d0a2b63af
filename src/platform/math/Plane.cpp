/*
 * Builds, normalizes and transforms planes, and intersects lines with planes and rays with
 * triangles. PlaneDotCoord gives a true signed distance only when (a, b, c) has unit length.
 */
#include "platform/math/Plane.h"

#include <cmath>

#include "platform/math/Matrix.h"

namespace plat::math {

Plane* PlaneNormalize(Plane* out, const Plane* p)
{
    float len = std::sqrt(p->a * p->a + p->b * p->b + p->c * p->c);
    if (len > 0.0f)
        *out = Plane(p->a / len, p->b / len, p->c / len, p->d / len);
    else
        *out = Plane();
    return out;
}

float PlaneDotCoord(const Plane* p, const Vector3* v) { return p->a * v->x + p->b * v->y + p->c * v->z + p->d; }
float PlaneDotNormal(const Plane* p, const Vector3* v) { return p->a * v->x + p->b * v->y + p->c * v->z; }

Plane* PlaneFromPointNormal(Plane* out, const Vector3* point, const Vector3* n)
{
    *out = Plane(n->x, n->y, n->z, -Vec3Dot(point, n));
    return out;
}

Plane* PlaneFromPoints(Plane* out, const Vector3* v1, const Vector3* v2, const Vector3* v3)
{
    // The normal is the cross product of two edges, so swapping two of the points flips it.
    Vector3 e1 = *v2 - *v1, e2 = *v3 - *v1, n;
    Vec3Cross(&n, &e1, &e2);
    Vec3Normalize(&n, &n);
    return PlaneFromPointNormal(out, v1, &n);
}

Plane* PlaneTransform(Plane* out, const Plane* p, const Matrix* m)
{
    Vector4 v(p->a, p->b, p->c, p->d), r;
    Vec4Transform(&r, &v, m);
    *out = Plane(r.x, r.y, r.z, r.w);
    return out;
}

Vector3* PlaneIntersectLine(Vector3* out, const Plane* p, const Vector3* v1, const Vector3* v2)
{
    // t has no limits, so hits beyond v1 or v2 count too. For plane (0, 1, 0, -2) and a line from
    // (0, 0, 0) to (0, 4, 0), denom = 4 and t = 2 / 4, so the hit is at y = 2.
    Vector3 dir = *v2 - *v1;
    float denom = PlaneDotNormal(p, &dir);
    if (denom == 0.0f) return nullptr;
    float t = -PlaneDotCoord(p, v1) / denom;
    *out = *v1 + dir * t;
    return out;
}

bool IntersectTri(const Vector3* p0, const Vector3* p1, const Vector3* p2, const Vector3* pos,
                  const Vector3* dir, float* u, float* v, float* dist)
{
    Vector3 e1 = *p1 - *p0, e2 = *p2 - *p0, pv, tv, qv;
    Vec3Cross(&pv, dir, &e2);
    float det = Vec3Dot(&e1, &pv);
    // Taking the absolute value lets both facings of the triangle be hit.
    if (std::fabs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    tv = *pos - *p0;
    float uu = Vec3Dot(&tv, &pv) * inv;
    if (uu < 0.0f || uu > 1.0f) return false;
    Vec3Cross(&qv, &tv, &e1);
    float vv = Vec3Dot(dir, &qv) * inv;
    if (vv < 0.0f || uu + vv > 1.0f) return false;
    float t = Vec3Dot(&e2, &qv) * inv;
    // Hits behind `pos` are dropped. t counts in lengths of `dir`, and the outputs stay untouched
    // unless every test passes.
    if (t < 0.0f) return false;
    if (u) *u = uu;
    if (v) *v = vv;
    if (dist) *dist = t;
    return true;
}

} // namespace plat::math
