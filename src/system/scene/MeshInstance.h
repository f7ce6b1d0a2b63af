#pragma once
// A drawable mesh with its skeleton: it queues itself for the plain subsets and one subset
// drawable per special subset, and owns the overrides that change shared materials around its
// own draws.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Matrix.h"
#include "system/scene/MeshOverride.h"
#include "system/scene/Renderable.h"

class CHierarchy;
class CMesh;
class CModelNode;
class CMeshPart;
class CMeshInstance;
class CTextureAnim;
struct SMeshMaterial;

// The drawable of one special subset (material flags 0x3F) of a mesh instance.
class CSubsetRenderable : public IRenderable {
public:
    CSubsetRenderable(CMeshPart* part, uint32_t subset, CHierarchy* skeleton, CMeshInstance* owner);
    void Render() override;
    // Render state and queue from the subset's material flags.
    void ApplyMaterialFlags();
    SMeshMaterial* GetMaterial() const;
    CMeshPart* GetPart() const { return m_part; }
    uint32_t GetSubset() const { return m_subset; }
    void SetSkeleton(CHierarchy* skeleton) { m_skeleton = skeleton; }

private:
    CMeshPart* m_part;
    uint32_t m_subset;
    CHierarchy* m_skeleton;
    CMeshInstance* m_owner;
};

class CMeshInstance : public IRenderable {
public:
    // Holds one reference to the mesh and one to the skeleton (either may be null).
    CMeshInstance(CMesh* mesh, CHierarchy* skeleton);
    ~CMeshInstance() override;
    CMeshInstance(const CMeshInstance&) = delete;
    CMeshInstance& operator=(const CMeshInstance&) = delete;

    // Queued draw of the plain subsets.
    void Render() override;
    // Updates the overrides and queues the instance and its subset drawables.
    void Submit();
    // Direct drawing without the queues.
    void UpdateOverrides();
    void RenderSubsets();

    void SetLighting(uint8_t lighting);
    void DisableCulling();
    uint32_t GetSubsetRenderableCount() const { return uint32_t(m_subsets.size()); }
    CSubsetRenderable* GetSubsetRenderable(uint32_t index) const
    {
        return index < m_subsets.size() ? m_subsets[index].get() : nullptr;
    }
    bool HitTest(float x, float y, const plat::math::Matrix* extra) const;

    // Overrides, by the material's index in the mesh's all-materials list.
    IMeshOverride* FindOverride(const SMeshMaterial* material, int kind) const;
    void SetSubsetTexture(uint32_t index, uint32_t texture);
    void SetTexture(uint32_t texture) { SetSubsetTexture(0, texture); }
    void ClearTextureOverrides();
    void SetSubsetUVScroll(uint32_t index, float uSpeed, float vSpeed);
    void SetSubsetTexAnim(uint32_t index, CTextureAnim* anim);
    void SetTintAllSubsets(uint32_t colour);
    void RemoveTints();
    void ApplyOverrides();
    void RestoreOverrides();
    uint32_t GetOverrideCount() const { return uint32_t(m_overrides.size()); }

    CMesh* GetMesh() const { return m_mesh; }
    CHierarchy* GetSkeleton() const { return m_skeleton; }
    // Drops the skeleton reference (the model node does this before it deletes the instance).
    void ReleaseSkeleton();
    CModelNode* owner = nullptr;

private:
    CMesh* m_mesh;
    CHierarchy* m_skeleton;
    std::vector<std::unique_ptr<CSubsetRenderable>> m_subsets;
    std::vector<std::unique_ptr<IMeshOverride>> m_overrides;
};
