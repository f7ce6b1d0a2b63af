/*
 * Keeps a light's settings and hands them to the renderer in world space. SetDirection only marks
 * the local direction as changed; Update turns it by the node's world rotation, and ToRenderLight
 * reads that result. Update must therefore run after a change and before SetToDevice, or the
 * device gets the old direction.
 */
#include "system/scene/LightNode.h"

#include "system/render/RenderSysD3D.h"
#include "system/scene/SceneMath.h"
#include "system/scene/SceneMgr.h"

CLightNode::CLightNode() = default;
CLightNode::~CLightNode() = default;

void CLightNode::SetDirection(float x, float y, float z)
{
    direction = plat::math::Vector3(x, y, z);
    directionChanged = 1;
}

void CLightNode::Update()
{
    // A moved node needs this as much as a new direction does, because the world rotation is part
    // of the result.
    if (dirty || directionChanged)
        QuatRotateVec3(&worldDirection, &direction, &worldRotation);
    directionChanged = 0;
}

void CLightNode::Submit()
{
    // A hidden light is left out of the scene's light list for this frame.
    if (m_visible)
        if (CSceneMgr* scene = CSceneMgr::Get())
            scene->AddLight(this);
}

SRenderLight CLightNode::ToRenderLight() const
{
    SRenderLight l;
    l.kind = kind;
    l.diffuse = diffuse;
    l.specular = specular;
    l.direction = worldDirection;
    l.position = worldPosition;
    l.range = range;
    for (int i = 0; i < 3; ++i)
        l.attenuation[i] = attenuation[i];
    l.falloff = falloff;
    l.theta = theta;
    l.phi = phi;
    return l;
}

void CLightNode::SetToDevice(uint32_t index) const
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get()) {
        const SRenderLight l = ToRenderLight();
        rs->SetLight(index, &l);
    }
}
