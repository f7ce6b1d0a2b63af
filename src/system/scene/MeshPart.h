#pragma once
// The parts of a mesh: a rigid part follows one skeleton frame, a skinned part blends its
// vertices over several frames with indexed vertex blending, and a culled part (the large
// stage meshes) rebuilds its index buffer every frame from the octree leaves in the frustum.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Math.h"
#include "system/scene/MeshFile.h"
#include "system/scene/MeshMaterial.h"

class CHierarchy;
class CHwIdxBufferD3D;
class CHwVtxBufferD3D;
class CMeshOctree;

class CMeshPart {
public:
    // Takes the file data; the device buffers are made by CreateBuffers.
    explicit CMeshPart(SMeshFilePart data);
    virtual ~CMeshPart();
    CMeshPart(const CMeshPart&) = delete;
    CMeshPart& operator=(const CMeshPart&) = delete;

    // Makes and fills the vertex and index buffers (nothing without a buffer manager).
    void CreateBuffers();

    virtual void DrawSubset(const CHierarchy* skeleton, uint32_t subset);
    // Every plain subset (no special flag).
    virtual void DrawAll(const CHierarchy* skeleton);
    virtual void OnLoaded() {}
    // Non-zero when there is something to draw this frame.
    virtual int Prepare() { return 1; }
    // The subset's stored centre in world space; false when the part keeps no centres.
    virtual bool GetSubsetCenter(plat::math::Vector3* out, const CHierarchy* skeleton, uint32_t subset) const;

    uint32_t GetKind() const { return m_data.kind; }
    uint32_t GetSubsetCount() const { return uint32_t(m_data.subsets.size()); }
    uint32_t GetMaterialCount() const { return uint32_t(m_materials.size()); }
    SMeshMaterial& GetMaterial(uint32_t index) { return m_materials[index]; }
    SMeshMaterial& GetSubsetMaterial(uint32_t subset) { return m_materials[m_data.subsets[subset].material]; }
    const SMeshFilePart& GetData() const { return m_data; }
    // The subsets as the file gave them (a culled part rewrites its ranges every frame).
    const std::vector<SMeshFileSubset>& GetFileSubsets() const { return m_fileSubsets; }
    std::vector<SMeshMaterial>& Materials() { return m_materials; }
    // The device vertex buffer (null before CreateBuffers or without a buffer manager).
    CHwVtxBufferD3D* GetVertexBuffer() const { return m_vb; }
    // The vertices of a mesh that its one user changes (a private mesh): edit them here, then
    // copy them to the device buffer with UploadVertices.
    std::vector<uint8_t>& EditVertices() { return m_data.vertexData; }
    void UploadVertices();
    // The world matrix of a skeleton frame; identity without a skeleton or for a missing frame.
    static const plat::math::Matrix& FrameMatrix(const CHierarchy* skeleton, int32_t frame);

protected:
    void Bind();
    void DrawRange(uint32_t subset);
    void ApplyMaterial(SMeshMaterial& m);
    void RestoreMaterial(const SMeshMaterial& m);
    bool UsesSoftwareProcessing() const;

    SMeshFilePart m_data;
    std::vector<SMeshFileSubset> m_fileSubsets;
    std::vector<SMeshMaterial> m_materials;
    CHwVtxBufferD3D* m_vb = nullptr;
    CHwIdxBufferD3D* m_ib = nullptr;
};

class CSkinnedMeshPart : public CMeshPart {
public:
    using CMeshPart::CMeshPart;
    void DrawSubset(const CHierarchy* skeleton, uint32_t subset) override;
    void DrawAll(const CHierarchy* skeleton) override;
    bool GetSubsetCenter(plat::math::Vector3*, const CHierarchy*, uint32_t) const override { return false; }
    // Offset x frame matrix of a frame id; identity for an id the part cannot resolve.
    plat::math::Matrix BlendMatrix(const CHierarchy* skeleton, int32_t frame) const;

private:
    void Begin();
    void SetSubsetMatrices(const CHierarchy* skeleton, uint32_t subset);
    void End();
};

class CCulledMeshPart : public CMeshPart {
public:
    explicit CCulledMeshPart(SMeshFilePart data);
    ~CCulledMeshPart() override;
    void OnLoaded() override;
    int Prepare() override;

private:
    std::unique_ptr<CMeshOctree> m_octree;
    std::vector<uint16_t> m_visible;
};
