/*
 * Drives one mesh instance from a scene node. The tree's update computes the node's world values
 * and then calls Update, which turns them into m_world and poses the skeleton with it; Submit
 * later hands the instance over for drawing. Without a skeleton the animation calls do nothing.
 */
#include "system/scene/ModelNode.h"

#include <new>

#include "system/motion/AnimController.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/SceneClock.h"

CModelNode* CModelNode::Create(CMesh* mesh, CHierarchy* skeleton)
{
    return new (std::nothrow) CModelNode(mesh, skeleton);
}

CModelNode::CModelNode(CMesh* mesh, CHierarchy* skeleton) : m_instance(new CMeshInstance(mesh, skeleton))
{
    m_instance->owner = this;
}

CModelNode::~CModelNode()
{
    m_instance->ReleaseSkeleton();
    delete m_instance;
}

void CModelNode::Update()
{
    // This relies on UpdateWorld clearing dirty only after Update returns. Either lock keeps the
    // present m_world.
    if (dirty == 1 && transformLock == 0 && matrixLock == 0)
        BuildWorldMatrix(&m_world);
    CHierarchy* skeleton = m_instance->GetSkeleton();
    if (!skeleton)
        return;
    // Runs even when the node has not moved, since the animation changes the pose. Advancing comes
    // first so that the frame matrices show this frame's time.
    skeleton->GetAnimController()->Advance(float(SceneFrameTime()));
    skeleton->UpdateFrameMatrices(m_world);
}

void CModelNode::Submit()
{
    m_instance->Submit();
}

void CModelNode::PlayMotion(const CMotion* motion, bool loop, bool blend, float start, float end)
{
    CAnimController* c = GetAnimController();
    if (!c)
        return;
    c->loop = loop ? 1 : 0;
    c->Play(motion, blend, start, end, nullptr);
}

CAnimController* CModelNode::GetAnimController()
{
    CHierarchy* skeleton = m_instance->GetSkeleton();
    return skeleton ? skeleton->GetAnimController() : nullptr;
}

void CModelNode::SetPosition(float x, float y, float z)
{
    // Only the local value changes here; m_world follows at the next tree update.
    localPosition = Vector3(x, y, z);
    dirty = 1;
}

void CModelNode::SetScale(float x, float y, float z)
{
    localScale = Vector3(x, y, z);
    dirty = 1;
}

SHierarchyFrame* CModelNode::FindBone(const char* name) const
{
    CHierarchy* skeleton = m_instance ? m_instance->GetSkeleton() : nullptr;
    return skeleton && name ? skeleton->FindFrame(name) : nullptr;
}
