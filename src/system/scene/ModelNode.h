#pragma once
// A scene node that shows one animated mesh: it owns the mesh instance, rebuilds its world
// matrix when moved, advances the skeleton's animation by the frame time and poses the skeleton.
#include "system/scene/SceneNode.h"

class CAnimController;
class CHierarchy;
class CMesh;
class CMeshInstance;
class CMotion;
struct SHierarchyFrame;

class CModelNode : public CSceneNode {
public:
    // Null when the node cannot be made.
    static CModelNode* Create(CMesh* mesh, CHierarchy* skeleton);
    CModelNode(CMesh* mesh, CHierarchy* skeleton);
    ~CModelNode() override;

    void Update() override;
    void Submit() override;

    void PlayMotion(const CMotion* motion, bool loop, bool blend, float start, float end);
    // The skeleton's controller (made on first use); null without a skeleton.
    CAnimController* GetAnimController();

    void SetPosition(float x, float y, float z);
    void SetPositionV(const Vector3& p) { SetPosition(p.x, p.y, p.z); }
    void SetScale(float x, float y, float z);

    CMeshInstance* GetMeshInstance() const { return m_instance; }
    // The first frame of the mesh instance's skeleton with this name (byte by byte, case
    // matters); null when no frame has it, and null for a node without a mesh instance or a
    // skeleton (nothing to look in).
    SHierarchyFrame* FindBone(const char* name) const;
    const Matrix& GetWorldMatrix() const { return m_world; }
    // A world matrix given from outside (set matrixLock too, so that Update keeps it).
    void SetWorldMatrix(const Matrix& world) { m_world = world; }

private:
    Matrix m_world = Matrix::Identity();
    CMeshInstance* m_instance;
};
