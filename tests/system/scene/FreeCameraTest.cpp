/*
 * Drives the free camera with scripted held keys and compares its eye and axes after one Update.
 * The cameras are not handed the key object; setting held decides what the next Update does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/math/Math.h"
#include "system/scene/FreeCamera.h"
#include "support/ScriptedInputMgr.h"
#include "system/input/InputMgr.h"

using namespace plat::math;

namespace {

using CHeldKeys = testsupport::CScriptedInputMgr;

} // namespace

TEST(FreeCamera, MovesItsEyeAndKeepsFacingTheTarget)
{
    CHeldKeys keys;
    CFreeCamera cam;
    EXPECT_EQ(cam.GetEyePosition(), Vector3(50, 50, -50));
    // From (50, 50, -50) to the origin each axis has the same length, so the unit vector's parts
    // are 1 / sqrt(3), about 0.577.
    const float s = 1.0f / std::sqrt(3.0f);
    EXPECT_NEAR(cam.forward.x, -s, 1e-5f);
    EXPECT_NEAR(cam.right.y, 0.0f, 1e-5f);
    const struct {
        uint32_t key;
        // One Update moves the eye by one unit. cam itself is never updated, so its right vector
        // stays the starting one.
        Vector3 move;
    } cases[] = {{17, Vector3(-s, -s, s)}, {31, Vector3(s, s, -s)}, {32, cam.right}, {30, -cam.right}};
    for (const auto& c : cases) {
        // A new camera for each key keeps the moves from adding up.
        CFreeCamera fresh;
        keys.held = {c.key};
        fresh.Update();
        const Vector3 d = fresh.GetEyePosition() - Vector3(50, 50, -50);
        EXPECT_NEAR(d.x, c.move.x, 1e-4f) << c.key;
        EXPECT_NEAR(d.y, c.move.y, 1e-4f) << c.key;
        EXPECT_NEAR(d.z, c.move.z, 1e-4f) << c.key;
        // The view still looks at the origin: it maps the target onto the view axis.
        Vector3 p;
        const Vector3 origin;
        Vec3TransformCoord(&p, &origin, &fresh.view);
        EXPECT_NEAR(p.x, 0.0f, 1e-3f) << c.key;
        EXPECT_NEAR(p.y, 0.0f, 1e-3f) << c.key;
    }
    // Turning moves the forward vector but not the eye.
    CFreeCamera turning;
    keys.held = {38};
    const Vector3 before = turning.forward;
    turning.Update();
    EXPECT_NE(turning.forward, before);
    EXPECT_EQ(turning.GetEyePosition(), Vector3(50, 50, -50));
}
