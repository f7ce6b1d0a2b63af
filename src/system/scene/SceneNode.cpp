/*
 * Maintains the scene tree and carries transforms down it. Setters change local values and mark
 * the node dirty; UpdateWorld then recomputes world values from the parent's, calls the node's
 * Update and passes the dirty flag to the children, so moving one node refreshes its subtree.
 * Collect walks the same tree to submit drawables. Parents must be computed before children, as
 * the world values build on each other.
 */
#include "system/scene/SceneNode.h"

#include "system/scene/SceneMath.h"

using namespace plat::math;

CSceneNode::~CSceneNode()
{
    if (m_parent)
        m_parent->RemoveChild(this);
    DeleteChildren();
}

CSceneNode* CSceneNode::AddChild(CSceneNode* child)
{
    if (!child)
        return nullptr;
    // Linking a child twice would make the sibling list loop, so a child already present is
    // reported back instead.
    for (CSceneNode* c = m_firstChild; c; c = c->m_nextSibling)
        if (c == child)
            return child;
    child->m_nextSibling = m_firstChild;
    child->m_parent = this;
    m_firstChild = child;
    return nullptr;
}

CSceneNode* CSceneNode::AddChildCurrent(CSceneNode* child)
{
    CSceneNode* r = AddChild(child);
    // Set even when AddChild found the child already linked.
    m_currentChild = child;
    return r;
}

CSceneNode* CSceneNode::RemoveChild(CSceneNode* child)
{
    CSceneNode* prev = nullptr;
    for (CSceneNode* c = m_firstChild; c; prev = c, c = c->m_nextSibling) {
        if (c != child)
            continue;
        if (m_currentChild == child)
            m_currentChild = nullptr;
        if (prev) {
            prev->m_nextSibling = c->m_nextSibling;
            // With the list C, B, A, removing B returns C and removing C returns B. Removing a
            // sole child returns null, just as a failed search does.
            return prev;
        }
        m_firstChild = c->m_nextSibling;
        return m_firstChild;
    }
    return nullptr;
}

void CSceneNode::DeleteChildren()
{
    while (m_firstChild) {
        CSceneNode* c = m_firstChild;
        // The head moves on before the delete, so the list never points at a destroyed node.
        m_firstChild = c->m_nextSibling;
        // Detached first, so its destructor does not search this list again.
        c->m_parent = nullptr;
        c->m_nextSibling = nullptr;
        delete c;
    }
    m_currentChild = nullptr;
}

void CSceneNode::SetOrientation(const Quaternion& q)
{
    localRotation = q;
    dirty = 1;
}

void CSceneNode::SetRotation(float x, float y, float z)
{
    QuaternionRotationYawPitchRoll(&localRotation, y, x, z);
    dirty = 1;
}

void CSceneNode::UpdateWorld(uint32_t force)
{
    if (force)
        dirty = 1;
    if (dirty == 1 && transformLock == 0)
        UpdateWorldValues();
    // Runs for clean and locked nodes too, and before dirty is cleared, so an override can still
    // see whether the node moved.
    Update();
    for (CSceneNode* c = m_firstChild; c; c = c->m_nextSibling)
        c->UpdateWorld(dirty);
    dirty = 0;
}

void CSceneNode::UpdateWorldValues()
{
    if (absolute || !m_parent) {
        worldScale = localScale;
        worldPosition = localPosition;
        worldRotation = localRotation;
    } else {
        const CSceneNode& p = *m_parent;
        worldScale = Vector3(localScale.x * p.worldScale.x, localScale.y * p.worldScale.y,
                             localScale.z * p.worldScale.z);
        // The local rotation applies first, then the parent's.
        QuaternionMultiply(&worldRotation, &localRotation, &p.worldRotation);
        // The offset is scaled, rotated, then moved: parent scale 2 at x = 10 with local x = 3 and
        // no rotation gives 16.
        Vector3 scaled(localPosition.x * p.worldScale.x, localPosition.y * p.worldScale.y,
                       localPosition.z * p.worldScale.z);
        Vector3 rotated;
        QuatRotateVec3(&rotated, &scaled, &p.worldRotation);
        worldPosition = p.worldPosition + rotated;
    }
}

void CSceneNode::BuildWorldMatrix(Matrix* out) const
{
    if (!out)
        return;
    Matrix s, r;
    MatrixScaling(&s, worldScale.x, worldScale.y, worldScale.z);
    MatrixRotationQuaternion(&r, &worldRotation);
    MatrixMultiply(out, &s, &r);
    // Written after the product, so the position is not scaled or rotated again.
    out->_41 = worldPosition.x;
    out->_42 = worldPosition.y;
    out->_43 = worldPosition.z;
}

void CSceneNode::Collect()
{
    // A node submits before its children, and the newest child goes first; this sets the draw
    // order in queues that are not sorted.
    Submit();
    for (CSceneNode* c = m_firstChild; c; c = c->m_nextSibling)
        c->Collect();
}
