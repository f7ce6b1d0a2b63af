#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Math.h"
#include "system/effect/EftMath.h"
#include "system/effect/EftTypes.h"
#include "system/base/RandomMT.h"

using plat::math::Vector3;

namespace {

// Every test starts the shared generator from its fixed initial state, so draws repeat.
class EftMathTest : public ::testing::Test {
protected:
    void SetUp() override { CRandomMT::Get() = CRandomMT(); }
};

void ExpectNear(const Vector3& v, float x, float y, float z, float eps = 1e-5f)
{
    EXPECT_NEAR(v.x, x, eps);
    EXPECT_NEAR(v.y, y, eps);
    EXPECT_NEAR(v.z, z, eps);
}

TEST_F(EftMathTest, RandomRangeTakesOneOf101Steps)
{
    CRandomMT copy = CRandomMT::Get();
    for (int i = 0; i < 50; ++i) {
        const uint32_t r = copy.Next();
        const float v = EftRandomRange(-10.0f, 30.0f);
        EXPECT_FLOAT_EQ(v, -10.0f + static_cast<float>(r % 101) * 40.0f * 0.01f);
        EXPECT_GE(v, -10.0f);
        EXPECT_LE(v, 30.0f + 1e-4f);
    }
}

TEST_F(EftMathTest, RandomScaleStaysWithinOnePlusMinusXAndInvertsNegatives)
{
    EXPECT_EQ(EftRandomScale(0.0f), 1.0f);
    CRandomMT copy = CRandomMT::Get();
    EXPECT_EQ(copy.Next(), CRandomMT::Get().Next()); // 0 drew nothing
    for (int i = 0; i < 200; ++i) {
        const float f = EftRandomScale(0.25f);
        EXPECT_GE(f, 0.75f);
        EXPECT_LE(f, 1.25f);
    }
    // With x = 3 the raw factor 1 + 3u reaches below 0 for u < -1/3: those come back as 1 / f.
    CRandomMT::Get() = CRandomMT();
    copy = CRandomMT::Get();
    int inverted = 0;
    for (int i = 0; i < 200; ++i) {
        const uint32_t r = copy.Next();
        const float field = static_cast<float>(static_cast<int32_t>(r >> 17) - static_cast<int32_t>((r >> 2) & 0x7FFF));
        // x times the field first, then the division: the same bits every time.
        const float raw = 1.0f + 3.0f * field / 32767.0f;
        const float f = EftRandomScale(3.0f);
        if (raw < 0.0f) {
            ++inverted;
            EXPECT_EQ(f, 1.0f / raw);
        } else {
            EXPECT_EQ(f, raw);
        }
    }
    EXPECT_GT(inverted, 0);
}

TEST_F(EftMathTest, SignedSpreadIsDifferenceOfTwoRemainders)
{
    CRandomMT copy = CRandomMT::Get();
    const uint32_t r1 = copy.Next(), r2 = copy.Next();
    EXPECT_EQ(EftSignedSpread(30), static_cast<int32_t>(r2 % 30) - static_cast<int32_t>(r1 % 30));
    const uint32_t r3 = copy.Next(), r4 = copy.Next();
    // A negative spread divides as its unsigned value (2^32 - 30), not by its magnitude.
    const uint32_t m = 0xFFFFFFE2u;
    EXPECT_EQ(EftSignedSpread(-30), static_cast<int32_t>(r4 % m - r3 % m));
    EXPECT_EQ(EftSignedSpread(0), 0);
    EXPECT_EQ(CRandomMT::Get().Next(), copy.Next()); // 0 drew nothing
    for (int i = 0; i < 100; ++i) {
        const int32_t d = EftSignedSpread(5);
        EXPECT_GT(d, -5);
        EXPECT_LT(d, 5);
    }
    EXPECT_EQ(EftRandomBelow(0), 0);
    EXPECT_EQ(EftRandomBelow(-4), 0);
    for (int i = 0; i < 50; ++i) {
        const int32_t v = EftRandomBelow(3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
    }
}

TEST_F(EftMathTest, BasisOfTheYAxisUsesTheXAxisAsReference)
{
    Vector3 d(0.0f, 5.0f, 0.0f), a, b;
    EftMakeBasis(d, a, b);
    ExpectNear(d, 0, 1, 0);
    ExpectNear(a, 0, 0, -1); // normalise((-1, 0, 0) x (0, 1, 0))
    ExpectNear(b, -1, 0, 0); // (0, 1, 0) x (0, 0, -1)

    Vector3 down(0.0f, -2.0f, 0.0f);
    EftMakeBasis(down, a, b);
    ExpectNear(down, 0, -1, 0);
    ExpectNear(a, 0, 0, -1); // normalise((1, 0, 0) x (0, -1, 0))
    ExpectNear(b, 1, 0, 0);

    Vector3 z(0.0f, 0.0f, 2.0f);
    EftMakeBasis(z, a, b);
    ExpectNear(z, 0, 0, 1);
    ExpectNear(a, 1, 0, 0); // (0, 1, 0) x (0, 0, 1)
    ExpectNear(b, 0, 1, 0);
}

TEST_F(EftMathTest, RotateKeepsLengthAndTurnsAboutTheSideAxes)
{
    const struct {
        Vector3 v;
        float alpha, beta, gamma;
    } cases[] = {
        {{0, 0, 3}, 30, 0, 0}, {{1, 2, 3}, 10, 20, 30}, {{0, 4, 0}, 90, 45, 0}, {{-2, 0.5f, 1}, 0, 0, 77},
        {{5, 0, 0}, -170, 400, 12},
    };
    for (const auto& c : cases) {
        Vector3 v = c.v;
        EftRotateVector(v, c.alpha, c.beta, c.gamma);
        EXPECT_NEAR(plat::math::Vec3Length(&v), plat::math::Vec3Length(&c.v), 1e-4f);
    }
    // (0, 0, 1): the first side axis is x, so a turn of 90 degrees about it lands on the y axis
    // (clockwise looking along x towards the origin in the left-handed convention).
    Vector3 v(0, 0, 2);
    EftRotateVector(v, 90, 0, 0);
    ExpectNear(v, 0, -2, 0);
    // Spinning about itself changes nothing.
    Vector3 w(1, 2, 3);
    EftRotateVector(w, 0, 0, 123);
    ExpectNear(w, 1, 2, 3, 1e-4f);
}

TEST_F(EftMathTest, ConeOffsetWithoutAnglesLiesAlongTheDirection)
{
    CRandomMT copy = CRandomMT::Get();
    for (int i = 0; i < 3; ++i)
        copy.Next(); // three angle draws
    const uint32_t r = copy.Next();
    const Vector3 off = EftRandomConeOffset(Vector3(0, 0, 1), Vector3(0, 0, 0), 2.0f, 4.0f);
    ExpectNear(off, 0, 0, 2.0f + static_cast<float>(r % 101) * 2.0f * 0.01f);

    for (int i = 0; i < 50; ++i) {
        const Vector3 o = EftRandomConeOffset(Vector3(0, 0, 1), Vector3(40, 40, 0), 1.0f, 1.0f);
        EXPECT_NEAR(plat::math::Vec3Length(&o), 1.0f, 1e-4f);
        EXPECT_GT(o.z, std::cos(plat::math::ToRadian(40.0f))); // within the cone of half-angles 20
    }
    // Only a z angle: the second side axis is turned about the direction, staying perpendicular.
    for (int i = 0; i < 20; ++i) {
        const Vector3 o = EftRandomConeOffset(Vector3(0, 0, 1), Vector3(0, 0, 180), 1.0f, 1.0f);
        EXPECT_NEAR(o.z, 0.0f, 1e-5f);
        EXPECT_NEAR(plat::math::Vec3Length(&o), 1.0f, 1e-4f);
    }
}

// Keys as the editor stores them: x in 0..480, y in 0..462 (0 is the value 1).
EftCurve Curve(int32_t count, std::initializer_list<EftCurve::Key> keys)
{
    EftCurve c{};
    c.keyCount = count;
    int i = 0;
    for (const EftCurve::Key& k : keys)
        c.keys[i++] = k;
    return c;
}

TEST_F(EftMathTest, KeyCurveInterpolatesBetweenKeysAndIsZeroOutside)
{
    const EftCurve c = Curve(3, {{0, 0}, {240, 462}, {480, 231}});
    EXPECT_FLOAT_EQ(EftEvalCurve(c, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(EftEvalCurve(c, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(EftEvalCurve(c, 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(EftEvalCurve(c, 0.75f), 0.25f);
    // The last key at x = 480 holds no pair at t = 1: the node's final tick reads 0.
    EXPECT_FLOAT_EQ(EftEvalCurve(c, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(EftEvalCurve(c, -0.1f), 0.0f);
    // Fewer than two keys: nothing to interpolate.
    EXPECT_FLOAT_EQ(EftEvalCurve(Curve(1, {{0, 0}, {480, 0}}), 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(EftEvalCurve(Curve(0, {{0, 0}, {480, 0}}), 0.5f), 0.0f);
    EXPECT_FLOAT_EQ(EftEvalCurve(Curve(-7, {{0, 0}, {480, 0}}), 0.5f), 0.0f);
    // Two keys at the same x form no pair (no division by a zero width).
    EXPECT_FLOAT_EQ(EftEvalCurve(Curve(2, {{100, 0}, {100, 462}}), 100.0f / 480.0f), 0.0f);
    // A count beyond 8 reads only the 8 keys there are.
    const EftCurve eight = Curve(1000, {{0, 462}, {60, 462}, {120, 462}, {180, 462}, {240, 462}, {300, 462},
                                        {360, 462}, {420, 0}});
    EXPECT_FLOAT_EQ(EftEvalCurve(eight, 390.0f / 480.0f), 0.5f);
}

TEST_F(EftMathTest, LinearModeUsesTheFirstTwoKeysOnly)
{
    const EftCurve c = Curve(3, {{0, 462}, {100, 0}, {480, 462}});
    EXPECT_FLOAT_EQ(EftLerpKeyValue(c, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(EftLerpKeyValue(c, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(EftLerpKeyValue(c, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(EftLerpKeyValue(Curve(0, {{0, 0}, {0, 462}}), 1.0f), 0.0f);
}

TEST_F(EftMathTest, FactorIsOneInTheMiddleAndGrowsOrShrinks)
{
    const struct {
        float v, range, expected;
    } cases[] = {
        {0.5f, 10.0f, 1.0f},       {0.5f, 0.0f, 1.0f},
        {1.0f, 4.0f, 2.0f},        // 1 + 0.5 x 2
        {0.0f, 4.0f, 0.5f},        // 1 / (1 + 0.5 x 2)
        {0.25f, 2.0f, 0.8f},       // 1 / (1 + 0.25 x 1)
        {0.0f, -4.0f, 0.0f},       // divisor 1 + 0.5 x -2 = 0: v itself
        {0.25f, -8.0f, 0.25f},     // divisor 1 + 0.25 x -4 = 0
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(EftCurveFactor(c.v, c.range), c.expected) << c.v << " " << c.range;
}

TEST_F(EftMathTest, ColourBytesTruncateAndKeepTheLowBits)
{
    const struct {
        float value;
        uint8_t byte;
    } cases[] = {
        {0.0f, 0}, {254.9f, 254}, {255.0f, 255}, {256.0f, 0}, {300.7f, 44}, {-1.0f, 255}, {-0.9f, 0},
        {-256.5f, 0}, {1e20f, 0}, {NAN, 0}, {INFINITY, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EftColorByte(c.value), c.byte) << c.value;
    EXPECT_EQ(EftAlphaByte(200.0f, 50), 150);
    EXPECT_EQ(EftAlphaByte(40.0f, 50), 0);
    EXPECT_EQ(EftColor(0x11, 0x22, 0x33, 0x44), 0x11223344u);
}

TEST_F(EftMathTest, RingSegmentsOfAFourSidedRing)
{
    EXPECT_EQ(EftRingSegmentCount(0), 3);
    EXPECT_EQ(EftRingSegmentCount(4), 4);
    EXPECT_EQ(EftRingSegmentCount(-9), 3);
    EXPECT_EQ(EftRingSegmentCount(1 << 30), kEftRingMaxSegments);

    // n = 4, bottom radius 1, top radius 2, height 4. Segment 0 spans 0..90 degrees:
    // (r(cos a - sin a), y, r(sin a + cos a)).
    Vector3 v[4];
    EftRingSegmentCorners(0, 4, 1.0f, 2.0f, 4.0f, v);
    ExpectNear(v[0], 1, -2, 1);
    ExpectNear(v[1], -1, -2, 1);
    ExpectNear(v[2], -2, 2, 2);
    ExpectNear(v[3], 2, 2, 2);
    // Segment 3 spans 270..360 degrees.
    EftRingSegmentCorners(3, 4, 1.0f, 2.0f, 4.0f, v);
    ExpectNear(v[0], 1, -2, -1);
    ExpectNear(v[1], 1, -2, 1);
    ExpectNear(v[2], 2, 2, 2);
    ExpectNear(v[3], 2, 2, -2);
}

} // namespace
