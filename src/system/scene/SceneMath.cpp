/*
 * Vector and matrix helpers that compute into locals or temporaries before writing, so an output
 * may be the same object as an input vector.
 */
#include "system/scene/SceneMath.h"

using namespace plat::math;

Vector3* QuatRotateVec3(Vector3* out, const Vector3* v, const Quaternion* q)
{
    const Vector3 u(q->x, q->y, q->z);
    Vector3 t;
    Vec3Cross(&t, &u, v);
    t *= 2.0f;
    Vector3 ut;
    Vec3Cross(&ut, &u, &t);
    *out = *v + t * q->w + ut;
    return out;
}

Vector3* Vec3Modulate(Vector3* out, const Vector3* a, const Vector3* b)
{
    *out = Vector3(a->x * b->x, a->y * b->y, a->z * b->z);
    return out;
}

void DecomposeMatrixScale(Vector3* scale, Quaternion* rotation, Vector3* translation, const Matrix* m)
{
    Quaternion q;
    Vector3 s, t;
    // Scale and translation are copied out even when decomposition fails; only the rotation
    // depends on ok. Each output pointer may be null.
    const bool ok = MatrixDecompose(&s, &q, &t, m);
    if (scale)
        *scale = s;
    if (translation)
        *translation = t;
    if (ok && rotation)
        *rotation = q;
}
