#pragma once
// The small numeric helpers of the 3D particle effects: the random forms every emitter draws
// from the shared generator, the side-axis geometry that turns directions, the curve readers and
// the colour bytes. Angles at this interface are degrees unless a name says otherwise; matrices
// follow the row-vector convention of plat::math.
#include <cstdint>

#include "platform/math/Matrix.h"

struct EftCurve;

// ---- random forms (all draws come from CRandomMT::Get()) ----

// a + (r mod 101) x (b - a) x 0.01: one of 101 evenly spaced values from a to b.
float EftRandomRange(float a, float b);
// 1 when x is 0; otherwise f = 1 + x x EftRandomField() / 32767; a negative f gives 1 / f.
float EftRandomScale(float x);
// (r >> 17) - ((r >> 2) & 0x7FFF) from one draw: two 15-bit fields, so within [-32767, 32767].
int32_t EftRandomField();
// (r2 mod v) - (r1 mod v) for two draws r1 then r2, unsigned remainders (v taken as unsigned);
// 0 draws nothing and gives 0 (there is no spread to draw).
int32_t EftSignedSpread(int32_t v);
// r mod v for v > 0, else 0 without drawing (a bound from a file that is not positive means none).
int32_t EftRandomBelow(int32_t v);
// (r mod 100) < chance: a percent test.
bool EftRandomPercent(int32_t chance);

// ---- geometry ----

// Normalises d in place and returns the two side axes: a = normalise(h x d), b = d x a, where
// h is the y axis, or (-d.y, 0, 0) normalised when d lies on the y axis.
void EftMakeBasis(plat::math::Vector3& d, plat::math::Vector3& a, plat::math::Vector3& b);
// RotationAxis(d, gamma) x RotationAxis(a, alpha) x RotationAxis(b, beta), angles in degrees.
plat::math::Matrix EftAxisRotation(float alpha, float beta, float gamma, const plat::math::Vector3& a,
                                   const plat::math::Vector3& b, const plat::math::Vector3& d);
// Turns v about its own side axes (alpha, beta) and about itself (gamma); keeps its length.
void EftRotateVector(plat::math::Vector3& v, float alpha, float beta, float gamma);
// A random offset around d: angles drawn within half the cone angles per axis, length drawn
// between minimum and maximum.
plat::math::Vector3 EftRandomConeOffset(const plat::math::Vector3& d, const plat::math::Vector3& cone,
                                        float minimum, float maximum);

// ---- curves ----

// A curve's keys are in editor pixels: x runs 0 (birth) to 480 (death), y runs 0 (value 1) to
// 462 (value 0).
inline constexpr float kEftCurveWidth = 480.0f;
inline constexpr float kEftCurveHeight = 462.0f;

// Key curve at life fraction t: the straight line between the pair of keys around t, 0 when no
// pair holds t (before the first key, at or after the last, or fewer than two keys). The key
// count is taken within 0..8.
float EftEvalCurve(const EftCurve& curve, float t);
// Linear curve: the line through the first two keys, whatever the count.
float EftLerpKeyValue(const EftCurve& curve, float t);

// The factor of a curve value v with the curve's range: 1 at v = 0.5, growing linearly above and
// shrinking as a reciprocal below; v itself when the reciprocal's divisor is 0.
float EftCurveFactor(float v, float range);

// ---- colours ----

// Truncation toward zero, low 8 bits of the integer (a value that is not finite gives 0).
uint8_t EftColorByte(float value);
// (curve value - offset) when that is at least 0, else 0, as a byte.
uint8_t EftAlphaByte(float value, int32_t offset);
uint32_t EftColor(uint8_t a, uint8_t r, uint8_t g, uint8_t b);

// ---- ring geometry ----

// The ring of a ring element has at least 3 segments; we draw at most this many, so a damaged
// file cannot make a node allocate without bound.
inline constexpr int32_t kEftRingMaxSegments = 1024;
int32_t EftRingSegmentCount(int32_t fileSegments);
// The four corners of segment i of n: bottom at angle a0, bottom at a1, top at a1, top at a0.
void EftRingSegmentCorners(int32_t i, int32_t n, float bottomRadius, float topRadius, float height,
                           plat::math::Vector3 out[4]);
