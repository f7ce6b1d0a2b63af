/*
 * Draws mesh parts subset by subset through the shared device. A base part is rigid and placed by
 * one skeleton frame; a skinned part loads a matrix palette per subset between Begin and End; a
 * culled part rewrites its subset ranges and index buffer in Prepare, which must run before the
 * frame's draws. All drawing ends in DrawRange, which wraps the draw call in ApplyMaterial and
 * RestoreMaterial, so each subset leaves the texture stage ready for the next one. Without a
 * render system or device the draw calls do nothing.
 */
#include "system/scene/MeshPart.h"

#include <cstring>

#include "platform/gfx/Device.h"
#include "system/scene/CameraMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/render/HwBufferMgrD3D.h"
#include "system/scene/MeshOctree.h"
#include "system/render/RenderSysD3D.h"

using namespace plat::math;
namespace gfx = plat::gfx;

namespace {
gfx::Device* Device()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    return rs ? rs->GetDevice() : nullptr;
}
} // namespace

// The second initialiser reads m_data because data has already been moved from; this relies on
// m_data being initialised first.
CMeshPart::CMeshPart(SMeshFilePart data) : m_data(std::move(data)), m_fileSubsets(m_data.subsets) {}

CMeshPart::~CMeshPart()
{
    delete m_vb;
    delete m_ib;
}

// Fills both buffers from the copy in m_data, which stays in memory afterwards. With no buffer
// manager or no data the part gets no buffers. The software flag comes from the same test that
// Begin uses to switch the device, so buffers and draws agree on the processing mode.
void CMeshPart::CreateBuffers()
{
    CHwBufferMgrD3D* mgr = CHwBufferMgrD3D::Get();
    if (!mgr || m_data.vertexData.empty() || m_data.indexData.empty())
        return;
    const bool software = UsesSoftwareProcessing();
    m_vb = mgr->CreateVertexBuffer(m_data.stride, m_data.VertexCount(), 5, true, software);
    if (void* p = m_vb ? m_vb->Lock(0, uint32_t(m_data.vertexData.size()), 0) : nullptr) {
        std::memcpy(p, m_data.vertexData.data(), m_data.vertexData.size());
        m_vb->Unlock();
    }
    // The index buffer of a culled part is refilled in Prepare, so it is created with a different
    // usage. Its size is the full index count, which the visible list cannot exceed because each
    // triangle is taken at most once.
    const uint32_t usage = m_data.kind == MESHPART_CULLED ? 6 : 5;
    m_ib = mgr->CreateIndexBuffer(m_data.IndexSize(), m_data.IndexCount(), usage, true, software);
    if (void* p = m_ib ? m_ib->Lock(0, uint32_t(m_data.indexData.size()), 0) : nullptr) {
        std::memcpy(p, m_data.indexData.data(), m_data.indexData.size());
        m_ib->Unlock();
    }
}

// Copies the whole vertex array again, so changes made to m_data.vertexData do not show in draws
// until they are uploaded this way.
void CMeshPart::UploadVertices()
{
    if (!m_vb || m_data.vertexData.empty())
        return;
    if (void* p = m_vb->Lock(0, uint32_t(m_data.vertexData.size()), 0)) {
        std::memcpy(p, m_data.vertexData.data(), m_data.vertexData.size());
        m_vb->Unlock();
    }
}

bool CMeshPart::UsesSoftwareProcessing() const
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (!rs)
        return false;
    const SRenderCaps& caps = rs->GetCaps();
    // With a limit of 2 blend matrices, a part that needs 4 per vertex falls back to software,
    // while a limit of 4 keeps it on the hardware.
    return caps.hwTransformAndLighting && caps.blendMatrixLimit < m_data.matricesPerVertex;
}

const Matrix& CMeshPart::FrameMatrix(const CHierarchy* skeleton, int32_t frame)
{
    // Static, because the function returns a reference that must outlive the call. Parts without a
    // skeleton or frame are thus drawn in their own coordinates.
    static const Matrix kIdentity = Matrix::Identity();
    if (!skeleton || frame < 0)
        return kIdentity;
    return skeleton->GetWorldMatrix(uint32_t(frame));
}

void CMeshPart::Bind()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    gfx::Device* dev = Device();
    if (!rs || !dev)
        return;
    rs->SetStreamSource(0, m_vb);
    rs->SetIndices(m_ib);
    dev->SetFVF(m_data.fvf);
}

void CMeshPart::ApplyMaterial(SMeshMaterial& m)
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    gfx::Device* dev = Device();
    if (!rs || !dev)
        return;
    // The copy has to come before the draw so that the texture holds what has been rendered up to
    // this point.
    if (m.flags & MTL_FRAME_COPY)
        rs->CopyFrmBufToTexture(m.texture);
    if (m.flags & MTL_UV_SCROLL) {
        Matrix t = Matrix::Identity();
        // Two-component texture coordinates are transformed as (u, v, 1), so the third row is the
        // translation: u 0.25 with offset 0.5 samples at 0.75.
        t._31 = m.uOffset;
        t._32 = m.vOffset;
        dev->SetTransform(gfx::TS_TEXTURE0, &t);
        dev->SetTextureStageState(0, gfx::TSS_TEXTURETRANSFORMFLAGS, gfx::TTFF_COUNT2);
    }
    // The device has a single texture factor, shared by this block and both tints. When several of
    // these flags are set, the value written last is used by all of them.
    if (m.flags & MTL_ALPHA_FACTOR) {
        dev->SetRenderState(gfx::RS_ALPHABLENDENABLE, 1);
        dev->SetTextureStageState(0, gfx::TSS_ALPHAOP, gfx::TOP_MODULATE);
        dev->SetTextureStageState(0, gfx::TSS_ALPHAARG1, gfx::TA_TEXTURE);
        dev->SetTextureStageState(0, gfx::TSS_ALPHAARG2, gfx::TA_TFACTOR);
        dev->SetRenderState(gfx::RS_TEXTUREFACTOR, m.alphaFactor);
    }
    if (m.flags & MTL_SMOOTH_ADD_TINT) {
        // Smooth add computes a + b - a * b, so tint 0.5 on texture 0.5 gives 0.75 and never
        // passes 1; a black tint leaves the texture as it is. Vertex lighting drops out of this
        // stage, as neither argument is the diffuse colour.
        dev->SetTextureStageState(0, gfx::TSS_COLOROP, gfx::TOP_ADDSMOOTH);
        dev->SetTextureStageState(0, gfx::TSS_COLORARG1, gfx::TA_TFACTOR);
        dev->SetTextureStageState(0, gfx::TSS_COLORARG2, gfx::TA_TEXTURE);
        dev->SetRenderState(gfx::RS_TEXTUREFACTOR, m.smoothAddTint);
    }
    if (m.flags & MTL_MODULATE_TINT) {
        dev->SetTextureStageState(0, gfx::TSS_COLOROP, gfx::TOP_MODULATE);
        dev->SetTextureStageState(0, gfx::TSS_COLORARG1, gfx::TA_TFACTOR);
        dev->SetTextureStageState(0, gfx::TSS_COLORARG2, gfx::TA_TEXTURE);
        dev->SetRenderState(gfx::RS_TEXTUREFACTOR, m.modulateTint);
    }
    dev->SetMaterial(&m.d3d);
    rs->SetTexture(0, m.texture);
}

// Undoes ApplyMaterial by writing fixed defaults, texture times diffuse, rather than values saved
// earlier. The material's flags must not change between the two calls, or a state set there would
// stay on for later draws.
void CMeshPart::RestoreMaterial(const SMeshMaterial& m)
{
    gfx::Device* dev = Device();
    if (!dev)
        return;
    if (m.flags & MTL_UV_SCROLL)
        dev->SetTextureStageState(0, gfx::TSS_TEXTURETRANSFORMFLAGS, gfx::TTFF_DISABLE);
    if (m.flags & MTL_ALPHA_FACTOR) {
        dev->SetTextureStageState(0, gfx::TSS_ALPHAARG2, gfx::TA_DIFFUSE);
        dev->SetRenderState(gfx::RS_ALPHABLENDENABLE, 0);
    }
    if (m.flags & (MTL_SMOOTH_ADD_TINT | MTL_MODULATE_TINT)) {
        dev->SetTextureStageState(0, gfx::TSS_COLOROP, gfx::TOP_MODULATE);
        dev->SetTextureStageState(0, gfx::TSS_COLORARG1, gfx::TA_TEXTURE);
        dev->SetTextureStageState(0, gfx::TSS_COLORARG2, gfx::TA_DIFFUSE);
    }
}

// Expects bound buffers, a set transform and a subset index already checked by the caller. A
// subset culled away completely has no faces and costs no state changes.
void CMeshPart::DrawRange(uint32_t subset)
{
    const SMeshFileSubset& s = m_data.subsets[subset];
    gfx::Device* dev = Device();
    if (s.faceCount == 0 || !dev)
        return;
    SMeshMaterial& m = GetSubsetMaterial(subset);
    ApplyMaterial(m);
    dev->DrawIndexedPrimitive(gfx::PT_TRIANGLELIST, 0, s.firstVertex, s.vertexCount, s.firstFace * 3, s.faceCount);
    RestoreMaterial(m);
}

// Draws one rigid subset by itself, placed by its own first frame, or by the identity when it
// lists none.
void CMeshPart::DrawSubset(const CHierarchy* skeleton, uint32_t subset)
{
    if (subset >= m_data.subsets.size())
        return;
    Bind();
    const auto& ids = m_data.subsets[subset].frameIds;
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->SetWorldTransform(&FrameMatrix(skeleton, ids.empty() ? -1 : ids[0]));
    DrawRange(subset);
}

void CMeshPart::DrawAll(const CHierarchy* skeleton)
{
    bool bound = false;
    for (uint32_t i = 0; i < m_data.subsets.size(); ++i) {
        if (GetSubsetMaterial(i).flags & MTL_SPECIAL)
            continue;
        // Binding waits for the first plain subset, so a part made up only of special subsets
        // touches no device state here.
        if (!bound) {
            Bind();
            // The first subset's first frame places the whole part.
            const auto& ids = m_data.subsets[0].frameIds;
            if (CRenderSysD3D* rs = CRenderSysD3D::Get())
                rs->SetWorldTransform(&FrameMatrix(skeleton, ids.empty() ? -1 : ids[0]));
            bound = true;
        }
        DrawRange(i);
    }
}

// Uses the same frame as the rigid DrawSubset, so the centre follows the drawn geometry. On false,
// out is not written.
bool CMeshPart::GetSubsetCenter(Vector3* out, const CHierarchy* skeleton, uint32_t subset) const
{
    if (subset >= m_data.centres.size() || subset >= m_data.subsets.size())
        return false;
    const auto& c = m_data.centres[subset];
    const Vector3 centre(c[0], c[1], c[2]);
    const auto& ids = m_data.subsets[subset].frameIds;
    Vec3TransformCoord(out, &centre, &FrameMatrix(skeleton, ids.empty() ? -1 : ids[0]));
    return true;
}

Matrix CSkinnedMeshPart::BlendMatrix(const CHierarchy* skeleton, int32_t frame) const
{
    if (frame < 0 || uint32_t(frame) >= m_data.frameToOffset.size())
        return Matrix::Identity();
    const auto& o = m_data.offsets[m_data.frameToOffset[frame]];
    Matrix offset;
    std::memcpy(&offset.m[0][0], o.data(), 64);
    // Matrices here act on row vectors, so the left one applies first: the offset takes the vertex
    // into the frame's space, then the world matrix places it.
    return offset * FrameMatrix(skeleton, frame);
}

void CSkinnedMeshPart::Begin()
{
    Bind();
    gfx::Device* dev = Device();
    if (!dev)
        return;
    if (UsesSoftwareProcessing())
        dev->SetSoftwareVertexProcessing(true);
    const uint32_t mpv = m_data.matricesPerVertex;
    // The device counts stored weights, and the last weight is implied as 1 minus the others: 4
    // matrices per vertex need 3 weights.
    dev->SetRenderState(gfx::RS_VERTEXBLEND, mpv > 1 ? mpv - 1 : 0);
    if (mpv)
        dev->SetRenderState(gfx::RS_INDEXEDVERTEXBLENDENABLE, 1);
}

void CSkinnedMeshPart::SetSubsetMatrices(const CHierarchy* skeleton, uint32_t subset)
{
    gfx::Device* dev = Device();
    if (!dev)
        return;
    const auto& ids = m_data.subsets[subset].frameIds;
    // The device holds 256 indexed world matrices.
    for (uint32_t i = 0; i < ids.size() && i < 256; ++i) {
        // Slot i belongs to entry i of the list, because the vertices' blend indices select slots.
        // Entries {7, -1, 12} load slots 0 and 2; closing the gap would give later vertices the
        // wrong matrix.
        if (ids[i] == -1)
            continue;
        const Matrix m = BlendMatrix(skeleton, ids[i]);
        dev->SetTransform(gfx::TS_WORLDMATRIX(i), &m);
    }
}

// Must follow every Begin, since parts drawn afterwards would otherwise inherit vertex blending.
// The software test gives the same answer as in Begin, so the mode is switched back exactly when
// it was switched on.
void CSkinnedMeshPart::End()
{
    gfx::Device* dev = Device();
    if (!dev)
        return;
    if (UsesSoftwareProcessing())
        dev->SetSoftwareVertexProcessing(false);
    dev->SetRenderState(gfx::RS_INDEXEDVERTEXBLENDENABLE, 0);
    dev->SetRenderState(gfx::RS_VERTEXBLEND, 0);
}

void CSkinnedMeshPart::DrawSubset(const CHierarchy* skeleton, uint32_t subset)
{
    if (subset >= m_data.subsets.size())
        return;
    Begin();
    SetSubsetMatrices(skeleton, subset);
    DrawRange(subset);
    End();
}

void CSkinnedMeshPart::DrawAll(const CHierarchy* skeleton)
{
    Begin();
    for (uint32_t i = 0; i < m_data.subsets.size(); ++i) {
        if (GetSubsetMaterial(i).flags & MTL_SPECIAL)
            continue;
        // Each subset has its own palette in the same device slots, so it must be loaded right
        // before that subset is drawn.
        SetSubsetMatrices(skeleton, i);
        DrawRange(i);
    }
    End();
}

CCulledMeshPart::CCulledMeshPart(SMeshFilePart data) : CMeshPart(std::move(data)) {}
// Defined here because destroying m_octree needs the complete CMeshOctree type.
CCulledMeshPart::~CCulledMeshPart() = default;

// Build reads the face ranges in m_data.subsets, which Prepare later overwrites with the visible
// ones, so this has to run before the first Prepare pass.
void CCulledMeshPart::OnLoaded()
{
    m_octree = std::make_unique<CMeshOctree>();
    m_octree->Build(m_data);
}

int CCulledMeshPart::Prepare()
{
    if (!m_octree)
        OnLoaded();
    CCameraMgr* cameras = CCameraMgr::Get();
    // Without a camera manager every box counts as visible and the whole tree is collected.
    m_octree->Prepare([cameras](const float* box) { return !cameras || cameras->IsBoxVisible(box); },
                      m_data.subsets, m_visible);
    // When nothing is visible the old indices can stay in the buffer, because every subset then
    // has zero faces and DrawRange skips it.
    if (m_ib && !m_visible.empty()) {
        // Indices are 16-bit: 200 visible triangles make 600 indices, or 1200 bytes.
        if (void* p = m_ib->Lock(0, uint32_t(m_visible.size() * 2), 2)) {
            std::memcpy(p, m_visible.data(), m_visible.size() * 2);
            m_ib->Unlock();
        }
    }
    return 1;
}
