#pragma once
// A node of the scene tree: local and world scale, rotation and position, children in a singly
// linked list (newest first). A parent owns its children: deleting a node deletes its subtree.
#include <cstdint>

#include "platform/math/Math.h"

class CSceneNode {
public:
    using Vector3 = plat::math::Vector3;
    using Quaternion = plat::math::Quaternion;
    using Matrix = plat::math::Matrix;

    CSceneNode() = default;
    virtual ~CSceneNode();
    CSceneNode(const CSceneNode&) = delete;
    CSceneNode& operator=(const CSceneNode&) = delete;

    // Per-frame work after the world values are computed; empty here.
    virtual void Update() {}
    // Puts the node's drawables into the render queues during collection; empty here.
    virtual void Submit() {}

    // Links `child` at the front of the list and returns null; returns `child` unchanged when it
    // is already in the list. The child is not unlinked from a previous parent.
    CSceneNode* AddChild(CSceneNode* child);
    // The same, and makes the child the current child.
    CSceneNode* AddChildCurrent(CSceneNode* child);
    // Unlinks `child` (its own sibling and parent fields stay); returns the node that now
    // precedes the removed one's successor (the new first child when it was first), null when
    // the child was not found.
    CSceneNode* RemoveChild(CSceneNode* child);
    void DeleteChildren();

    void SetOrientation(const Quaternion& q);
    // Angles in radians about X, Y and Z (yaw = Y, pitch = X, roll = Z).
    void SetRotation(float x, float y, float z);

    void UpdateWorld(uint32_t force);
    // World scale, rotation and position from the local values and the parent's world values
    // (the local values alone without a parent or when absolute); no children, no Update.
    void UpdateWorldValues();
    // Scaling by the world scale, times the world rotation, with the world position as the
    // translation row; nothing when `out` is null.
    void BuildWorldMatrix(Matrix* out) const;
    void Collect();

    CSceneNode* GetFirstChild() const { return m_firstChild; }
    CSceneNode* GetCurrentChild() const { return m_currentChild; }
    CSceneNode* GetNextSibling() const { return m_nextSibling; }
    CSceneNode* GetParent() const { return m_parent; }
    // True when `node` is in this node's child list (a removed child keeps its parent field).
    bool HasChild(const CSceneNode* node) const
    {
        for (const CSceneNode* c = m_firstChild; c; c = c->m_nextSibling)
            if (c == node)
                return true;
        return false;
    }

    Vector3 localScale{1, 1, 1};
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 worldScale{1, 1, 1};
    Vector3 worldPosition;
    Quaternion worldRotation;
    uint32_t dirty = 1;
    uint32_t transformLock = 0;
    uint32_t matrixLock = 0;
    uint8_t absolute = 0;

private:
    CSceneNode* m_firstChild = nullptr;
    CSceneNode* m_currentChild = nullptr;
    CSceneNode* m_nextSibling = nullptr;
    CSceneNode* m_parent = nullptr;
};
