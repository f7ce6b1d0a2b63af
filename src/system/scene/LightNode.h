#pragma once
// A device light that lights the scene while it hangs in the scene tree and is enabled.
#include <cstdint>

#include "platform/math/Math.h"
#include "system/scene/Renderable.h"
#include "system/scene/SceneNode.h"

struct SRenderLight;

class CLightNode : public CSceneNode, public IRenderable {
public:
    CLightNode();
    ~CLightNode() override;

    void SetDirection(float x, float y, float z);
    // The direction turned by the world rotation when the node moved or the direction changed.
    void Update() override;
    // Adds the light to the frame's list while enabled (the drawable's visible flag).
    void Submit() override;
    void Render() override {}
    void SetToDevice(uint32_t index) const;
    // What the render system reads of the light.
    SRenderLight ToRenderLight() const;

    uint32_t kind = 1; // 1 directional, 2 spot, other values point
    plat::math::Vector3 direction;
    plat::math::Vector3 worldDirection;
    plat::math::ColorValue diffuse{0, 0, 0, 1.0f};
    plat::math::ColorValue specular{0, 0, 0, 1.0f};
    float attenuation[3] = {0, 0, 1.0f};
    float range = 500.0f;
    float falloff = 0, theta = 0, phi = 0;
    uint32_t directionChanged = 0;
};
