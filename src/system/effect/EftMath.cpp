/*
 * Supplies the random draws, direction turns, curve values and colour bytes that drive an emitter.
 * A curve is first read as a value, normally 0..1, by EftEvalCurve or EftLerpKeyValue, and the
 * caller then turns it into a multiplier with EftCurveFactor or into a byte with the colour
 * helpers. Directions are turned by building side axes with EftMakeBasis and combining three
 * rotations about them. The functions keep no state of their own, but the random ones advance a
 * shared generator, so the number and order of their draws affect later results.
 */
#include "system/effect/EftMath.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Math.h"
#include "system/effect/EftTypes.h"
#include "system/base/RandomMT.h"

using plat::math::Matrix;
using plat::math::Vector3;

namespace {
uint32_t Draw() { return CRandomMT::Get().Next(); }
} // namespace

float EftRandomRange(float a, float b)
{
    // From 2 to 4, a draw of 150 leaves 49 and gives 2.98. It also works when b is below a.
    return a + static_cast<float>(Draw() % 101u) * (b - a) * 0.01f;
}

int32_t EftRandomField()
{
    const uint32_t r = Draw();
    // The two 15-bit fields don't overlap. As a difference of two values, results near 0 come up
    // more often than those near the ends.
    return static_cast<int32_t>(r >> 17) - static_cast<int32_t>((r >> 2) & 0x7FFFu);
}

float EftRandomScale(float x)
{
    if (x == 0.0f)
        return 1.0f;
    // Multiplied before the division, in this order, so a factor is the same to the last bit.
    const float f = 1.0f + x * static_cast<float>(EftRandomField()) / 32767.0f;
    // For x within -1..1 f doesn't go below 0; x = 0.5 gives 0.5..1.5. With x = 3 and a field of
    // -32767, f is -2 and the result -0.5, so the sign remains.
    return f < 0.0f ? 1.0f / f : f;
}

int32_t EftSignedSpread(int32_t v)
{
    if (v == 0)
        return 0;
    // The draws are unsigned, so the spread divides as an unsigned value too (a negative one as
    // its two's-complement value); the difference wraps to the int the record keeps.
    const uint32_t m = static_cast<uint32_t>(v);
    // Separate statements fix the order of the draws, which a single expression would leave open.
    // With v = 10, draws of 27 and then 13 give 3 - 7 = -4.
    const uint32_t r1 = Draw();
    const uint32_t r2 = Draw();
    return static_cast<int32_t>(r2 % m - r1 % m);
}

int32_t EftRandomBelow(int32_t v)
{
    if (v <= 0)
        return 0;
    return static_cast<int32_t>(Draw() % static_cast<uint32_t>(v));
}

bool EftRandomPercent(int32_t chance)
{
    // Compared as int64 so that a negative chance stays negative and fails. One draw is used even
    // when chance is 0 or 100.
    return static_cast<int64_t>(Draw() % 100u) < chance;
}

void EftMakeBasis(Vector3& d, Vector3& a, Vector3& b)
{
    plat::math::Vec3Normalize(&d, &d);
    Vector3 h(0.0f, 1.0f, 0.0f);
    // On the y axis the cross product with h would vanish, leaving no side axis, so another h is
    // chosen: d = (0, 1, 0) uses (-1, 0, 0).
    if (d.x == 0.0f && d.z == 0.0f) {
        h = Vector3(-d.y, 0.0f, 0.0f);
        plat::math::Vec3Normalize(&h, &h);
    }
    plat::math::Vec3Cross(&a, &h, &d);
    plat::math::Vec3Normalize(&a, &a);
    // d and a are perpendicular unit vectors, so b already has length 1.
    plat::math::Vec3Cross(&b, &d, &a);
}

Matrix EftAxisRotation(float alpha, float beta, float gamma, const Vector3& a, const Vector3& b, const Vector3& d)
{
    Matrix rd, ra, rb;
    plat::math::MatrixRotationAxis(&rd, &d, plat::math::ToRadian(gamma));
    plat::math::MatrixRotationAxis(&ra, &a, plat::math::ToRadian(alpha));
    plat::math::MatrixRotationAxis(&rb, &b, plat::math::ToRadian(beta));
    // With row vectors the turn about d comes first, then a, then b.
    return rd * ra * rb;
}

void EftRotateVector(Vector3& v, float alpha, float beta, float gamma)
{
    // EftMakeBasis normalises its argument, so it gets a copy and v keeps its length.
    Vector3 d = v, a, b;
    EftMakeBasis(d, a, b);
    const Matrix m = EftAxisRotation(alpha, beta, gamma, a, b, d);
    plat::math::Vec3TransformNormal(&v, &v, &m);
}

Vector3 EftRandomConeOffset(const Vector3& direction, const Vector3& cone, float minimum, float maximum)
{
    Vector3 d = direction, a, b;
    EftMakeBasis(d, a, b);
    const float alpha = EftRandomRange(-cone.x / 2.0f, cone.x / 2.0f);
    const float beta = EftRandomRange(-cone.y / 2.0f, cone.y / 2.0f);
    const float gamma = EftRandomRange(-cone.z / 2.0f, cone.z / 2.0f);
    // When only cone.z is set, turning d about itself would change nothing. The side axis b is
    // used instead, which sweeps around d at a right angle to it.
    const bool aroundDirection = cone.x != 0.0f || cone.y != 0.0f || cone.z == 0.0f;
    Vector3 turned = aroundDirection ? d : b;
    const Matrix m = EftAxisRotation(alpha, beta, gamma, a, b, d);
    plat::math::Vec3TransformNormal(&turned, &turned, &m);
    return turned * EftRandomRange(minimum, maximum);
}

namespace {
float KeyValue(float y) { return 1.0f - y / kEftCurveHeight; }
} // namespace

float EftEvalCurve(const EftCurve& curve, float t)
{
    // The reader of the effect file doesn't bound keyCount, so it is limited here to the size of
    // the key array.
    const int32_t n = std::clamp(curve.keyCount, 0, kEftCurveKeys);
    for (int32_t i = 0; i + 1 < n; ++i) {
        const EftCurve::Key& k0 = curve.keys[i];
        const EftCurve::Key& k1 = curve.keys[i + 1];
        const float x0 = k0.x / kEftCurveWidth;
        const float x1 = k1.x / kEftCurveWidth;
        // The half-open test also ensures x1 > x0, so the division can't be by zero. Keys at x 0
        // and 240 with y 0 and 462 give 0.5 at t = 0.25.
        if (x0 <= t && t < x1) {
            const float y0 = KeyValue(k0.y), y1 = KeyValue(k1.y);
            return y0 + (t - x0) / (x1 - x0) * (y1 - y0);
        }
    }
    return 0.0f;
}

float EftLerpKeyValue(const EftCurve& curve, float t)
{
    // The x positions of the keys are not used, so the line spans the whole life.
    const float y0 = KeyValue(curve.keys[0].y);
    const float y1 = KeyValue(curve.keys[1].y);
    return y0 + (y1 - y0) * t;
}

float EftCurveFactor(float v, float range)
{
    // Range 4 gives h = 2, so v = 1 doubles (1 + 0.5 * 2) and v = 0 halves (1 / 2).
    const float h = range / 2.0f;
    if (v >= 0.5f)
        return 1.0f + (v - 0.5f) * h;
    const float divisor = 1.0f + (0.5f - v) * h;
    return divisor == 0.0f ? v : 1.0f / divisor;
}

uint8_t EftColorByte(float value)
{
    if (!std::isfinite(value))
        return 0;
    // The low 8 bits of the truncated integer are its remainder modulo 256 (two's complement),
    // which fmod gives exactly for any magnitude.
    double r = std::fmod(std::trunc(static_cast<double>(value)), 256.0);
    // fmod keeps the sign of its input, so -1 is lifted to 255. Large values wrap as well: 300.7
    // becomes 44.
    if (r < 0.0)
        r += 256.0;
    return static_cast<uint8_t>(static_cast<int>(r));
}

uint8_t EftAlphaByte(float value, int32_t offset)
{
    const float a = value - static_cast<float>(offset);
    // Negative results are held at 0 instead of wrapping to a high alpha, but results of 256 and
    // more still wrap.
    return a >= 0.0f ? EftColorByte(a) : 0;
}

uint32_t EftColor(uint8_t a, uint8_t r, uint8_t g, uint8_t b)
{
    // Widened before shifting, since a uint8_t promotes to int and an alpha of 128 or more would
    // run into its sign bit.
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) |
           (static_cast<uint32_t>(g) << 8) | static_cast<uint32_t>(b);
}

int32_t EftRingSegmentCount(int32_t fileSegments)
{
    return std::clamp(fileSegments, 3, kEftRingMaxSegments);
}

void EftRingSegmentCorners(int32_t i, int32_t n, float bottomRadius, float topRadius, float height, Vector3 out[4])
{
    const float a0 = plat::math::ToRadian(static_cast<float>(i) * 360.0f / static_cast<float>(n));
    // The end angle uses the same formula as the next segment's start, so neighbours share their
    // edge without a gap.
    const float a1 = plat::math::ToRadian(static_cast<float>(i + 1) * 360.0f / static_cast<float>(n));
    const float c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
    const float half = height / 2.0f;
    // c - s and s + c put the corner 45 degrees further round and at radius times the square root
    // of 2: angle 0 with bottomRadius 1 gives x = 1, z = 1.
    out[0] = Vector3(bottomRadius * (c0 - s0), -half, bottomRadius * (s0 + c0));
    out[1] = Vector3(bottomRadius * (c1 - s1), -half, bottomRadius * (s1 + c1));
    out[2] = Vector3(topRadius * (c1 - s1), half, topRadius * (s1 + c1));
    out[3] = Vector3(topRadius * (c0 - s0), half, topRadius * (s0 + c0));
}
