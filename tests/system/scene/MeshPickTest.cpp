/*
 * Turns screen points into model-space pick rays and tests them against a mesh part's triangles.
 * BuildPickRay takes the screen size and the world, view and projection matrices and fills an
 * origin and a direction, which IntersectPart then follows through the part's subsets.
 */
#include <gtest/gtest.h>

#include "platform/math/Math.h"
#include "support/files/SceneFiles.h"
#include "system/scene/MeshFile.h"
#include "system/scene/MeshPick.h"

using namespace plat::math;

TEST(MeshPick, RayThroughTheScreenCentreAndCorners)
{
    Matrix view, proj;
    Vector3 eye(0, 0, -10), at(0, 0, 0), up(0, 1, 0);
    MatrixLookAtLH(&view, &eye, &at, &up);
    MatrixPerspectiveFovLH(&proj, kPi / 2, 1.0f, 1.0f, 100.0f);
    Vector3 o, d;
    ASSERT_TRUE(BuildPickRay(400, 300, 800, 600, Matrix::Identity(), view, proj, nullptr, &o, &d));
    EXPECT_NEAR(o.z, -10.0f, 1e-5f);
    EXPECT_NEAR(d.x, 0.0f, 1e-6f);
    EXPECT_NEAR(d.y, 0.0f, 1e-6f);
    EXPECT_NEAR(d.z, 1.0f, 1e-6f);
    // Top-left corner: x' = -1, y' = -1, so the ray leans left and up (45 degrees each).
    ASSERT_TRUE(BuildPickRay(0, 0, 800, 600, Matrix::Identity(), view, proj, nullptr, &o, &d));
    // The direction is not scaled to unit length: with a 90 degree view and aspect 1, the screen
    // edges lie at tan 45 = 1 per unit of depth.
    EXPECT_NEAR(d.x, -1.0f, 1e-5f);
    EXPECT_NEAR(d.y, 1.0f, 1e-5f);
    // A world translation moves the ray into model space.
    Matrix world;
    MatrixTranslation(&world, 3, 0, 0);
    ASSERT_TRUE(BuildPickRay(400, 300, 800, 600, world, view, proj, nullptr, &o, &d));
    EXPECT_NEAR(o.x, -3.0f, 1e-5f);
    // A screen of zero width has no position to map, so no ray is built.
    EXPECT_FALSE(BuildPickRay(1, 1, 0, 600, world, view, proj, nullptr, &o, &d));
}

TEST(MeshPick, HitsTheQuadOnlyInsideIt)
{
    SMeshFilePart part = fixture::RigidQuadPart();
    Matrix view, proj;
    Vector3 eye(0, 0, -10), at(0, 0, 0), up(0, 1, 0);
    MatrixLookAtLH(&view, &eye, &at, &up);
    MatrixPerspectiveFovLH(&proj, kPi / 2, 4.0f / 3.0f, 1.0f, 100.0f);
    // On the plane z = 0, ten units ahead, the screen reaches 13.3 units to each side and 10 up
    // and down. Pixel (410, 290) lands near (0.33, 0.33), (200, 300) at x -6.7 and (400, 100) at y
    // 6.7.
    const struct {
        float x, y;
        bool hit;
    } cases[] = {{400, 300, true}, {410, 290, true}, {200, 300, false}, {400, 100, false}};
    for (const auto& c : cases) {
        Vector3 o, d;
        ASSERT_TRUE(BuildPickRay(c.x, c.y, 800, 600, Matrix::Identity(), view, proj, nullptr, &o, &d));
        EXPECT_EQ(IntersectPart(part, part.subsets, o, d), c.hit) << c.x << "," << c.y;
    }
    // Looking away from the quad: nothing behind the eye is hit.
    Vector3 o(0, 0, -10), d(0, 0, -1);
    EXPECT_FALSE(IntersectPart(part, part.subsets, o, d));
}
