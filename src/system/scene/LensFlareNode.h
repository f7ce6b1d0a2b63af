#pragma once
// A sun flare drawn across the screen for the first ten seconds after the node is made, while
// the active camera looks towards it. It is placed by its local position and need not hang in
// the scene tree.
#include <cstdint>

#include "platform/math/Math.h"
#include "system/scene/Renderable.h"
#include "system/scene/SceneNode.h"

class CCameraMgr;

class CLensFlareNode : public CSceneNode, public IRenderable {
public:
    // Layout XYZRHW | DIFFUSE | TEX1, 28 bytes.
    struct SVertex {
        float x, y, z, rhw;
        uint32_t colour;
        float u, v;
    };
    static constexpr uint32_t kElements = 18;
    static constexpr uint32_t kVertices = 4 * kElements;

    // Loads "lensflare.bmp" with a reference.
    CLensFlareNode();
    ~CLensFlareNode() override;
    // Draws the flare over the screen when it is visible.
    void Render() override;

    // True while the node is at most `lifetime` ms old, the manager has an active camera and
    // the angle between the eye-to-flare and eye-to-target directions is below 40 degrees
    // (a light straight ahead counts).
    bool IsVisible(const CCameraMgr& cameras) const;
    // Screen position of the flare (800 x 600 mapping of view x projection).
    static void ScreenPosition(const plat::math::Vector3& position, const plat::math::Matrix& viewProjection,
                               float* sx, float* sy);
    // Fills the 18 quads (4 strip vertices each) for a flare at (sx, sy) on a width x height
    // window; false when it is off the window or faded out.
    static bool BuildQuads(float sx, float sy, int width, int height, SVertex* out);

    uint32_t texture = 0;
    uint32_t lifetime = 10000;
    uint32_t createdAt = 0;
};
