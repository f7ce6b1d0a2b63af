/*
 * Places a shared mesh in the scene with its own skeleton, render state and material changes.
 * Materials belong to the mesh, so an instance keeps its changes as overrides that are applied
 * just before a draw and restored right after it. Submit advances the overrides and queues the
 * instance, then each special subset as a separate renderable with its own queue and sort key.
 * Those renderables call back into their owner, so the overrides also surround their draws.
 */
#include "system/scene/MeshInstance.h"

#include <algorithm>

#include "system/scene/CameraMgr.h"
#include "system/motion/Hierarchy.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshMaterial.h"
#include "system/scene/SceneMgr.h"

using namespace plat::math;

CSubsetRenderable::CSubsetRenderable(CMeshPart* part, uint32_t subset, CHierarchy* skeleton, CMeshInstance* owner)
    : m_part(part), m_subset(subset), m_skeleton(skeleton), m_owner(owner)
{
    ApplyMaterialFlags();
}

SMeshMaterial* CSubsetRenderable::GetMaterial() const
{
    return &m_part->GetSubsetMaterial(m_subset);
}

// Later flags win where they set the same field: additive replaces the alpha blend's destination,
// alpha test moves the subset to queue 1, and MTL_QUEUE3 overrides any queue chosen before.
void CSubsetRenderable::ApplyMaterialFlags()
{
    const uint32_t flags = GetMaterial()->flags;
    if (flags & MTL_ALPHA_BLEND) {
        m_srcBlend = 4;
        m_destBlend = 5;
        m_queue = 2;
    }
    if (flags & MTL_ADDITIVE) {
        m_srcBlend = 4;
        m_destBlend = 1;
        m_queue = 2;
    }
    if (flags & MTL_ALPHA_TEST) {
        m_alphaFunc = 7;
        SetAlphaRef(160);
        m_queue = 1;
    }
    if (flags & MTL_DEPTH_BIAS)
        SetDepthBias(1);
    if (flags & MTL_TWO_SIDED)
        m_cullMode = 0;
    if (flags & MTL_QUEUE3)
        m_queue = 3;
}

void CSubsetRenderable::Render()
{
    // The subset is drawn on its own from the queue, after the owner's Render has already restored
    // the material, so the overrides are needed again here.
    if (m_owner)
        m_owner->ApplyOverrides();
    ApplyRenderState();
    m_part->DrawSubset(m_skeleton, m_subset);
    if (m_owner)
        m_owner->RestoreOverrides();
}

// Shares the mesh and skeleton, which the destructor releases. The mesh must already have its
// lists from OnLoaded, or no special subsets and no texture animations are picked up.
CMeshInstance::CMeshInstance(CMesh* mesh, CHierarchy* skeleton) : m_mesh(mesh), m_skeleton(skeleton)
{
    if (m_mesh)
        m_mesh->Share();
    if (m_skeleton)
        m_skeleton->IResource::Share();
    if (!m_mesh)
        return;
    for (uint32_t i = 0; i < m_mesh->GetSpecialSubsetCount(); ++i) {
        const auto& ref = m_mesh->GetSpecialSubset(i);
        m_subsets.push_back(std::make_unique<CSubsetRenderable>(ref.first, ref.second, m_skeleton, this));
    }
    for (uint32_t i = 0; i < m_mesh->GetMaterialCount(); ++i)
        for (auto& anim : m_mesh->GetMaterial(i)->texAnims)
            SetSubsetTexAnim(i, anim.get());
}

CMeshInstance::~CMeshInstance()
{
    // Subsets and overrides point into the mesh's parts and materials, so they go before the mesh
    // is released.
    m_subsets.clear();
    m_overrides.clear();
    if (m_mesh)
        m_mesh->Release();
    ReleaseSkeleton();
}

void CMeshInstance::ReleaseSkeleton()
{
    if (m_skeleton)
        m_skeleton->Release();
    // Cleared here and in each subset, so no later draw uses the released skeleton and a second
    // call does nothing.
    m_skeleton = nullptr;
    for (auto& s : m_subsets)
        s->SetSkeleton(nullptr);
}

void CMeshInstance::ApplyOverrides()
{
    for (auto& o : m_overrides)
        o->Apply();
}

void CMeshInstance::RestoreOverrides()
{
    for (auto& o : m_overrides)
        o->Restore();
}

void CMeshInstance::Render()
{
    ApplyOverrides();
    ApplyRenderState();
    if (m_mesh)
        m_mesh->Draw(m_skeleton);
    RestoreOverrides();
}

void CMeshInstance::UpdateOverrides()
{
    for (auto& o : m_overrides)
        o->Update();
}

void CMeshInstance::RenderSubsets()
{
    for (auto& s : m_subsets)
        s->Render();
}

void CMeshInstance::Submit()
{
    // Runs before the visibility test, so the overrides keep advancing while the instance is
    // hidden.
    UpdateOverrides();
    if (!m_visible || !m_mesh || !m_mesh->Prepare())
        return;
    CSceneMgr* scene = CSceneMgr::Get();
    if (!scene)
        return;
    scene->Enqueue(this);
    CCameraMgr* cameras = CCameraMgr::Get();
    const Vector3 eye = cameras ? cameras->GetCurrentCamera()->GetEyePosition() : Vector3();
    for (auto& s : m_subsets) {
        if (s->m_queue != 0) {
            Vector3 centre;
            // When the part gives no centre, the translation of frame 0 stands in for it.
            if (!s->GetPart()->GetSubsetCenter(&centre, m_skeleton, s->GetSubset())) {
                const Matrix& root = CMeshPart::FrameMatrix(m_skeleton, 0);
                centre = Vector3(root._41, root._42, root._43);
            }
            Vector3 d = centre - eye;
            // The squared distance sorts in the same order as the distance and saves a square
            // root.
            s->m_sortKey = Vec3LengthSq(&d);
        }
        scene->Enqueue(s.get());
    }
}

void CMeshInstance::SetLighting(uint8_t lighting)
{
    // Each subset renderable carries its own render state, so the value must be copied to all of
    // them.
    m_lighting = lighting;
    for (auto& s : m_subsets)
        s->m_lighting = lighting;
}

void CMeshInstance::DisableCulling()
{
    m_cullMode = 0;
    for (auto& s : m_subsets)
        s->m_cullMode = 0;
}

bool CMeshInstance::HitTest(float x, float y, const Matrix* extra) const
{
    return m_mesh && m_mesh->HitTest(x, y, m_skeleton, extra);
}

// The setters look here before adding, which keeps at most one override per material and kind.
// Matching the kind is also what makes their static_casts valid.
IMeshOverride* CMeshInstance::FindOverride(const SMeshMaterial* material, int kind) const
{
    for (auto& o : m_overrides)
        if (o->GetMaterial() == material && o->Kind() == kind)
            return o.get();
    return nullptr;
}

void CMeshInstance::SetSubsetTexture(uint32_t index, uint32_t texture)
{
    // An index past the end gives null and the call is ignored; the other per-index setters do the
    // same.
    SMeshMaterial* m = m_mesh ? m_mesh->GetMaterial(index) : nullptr;
    if (!m)
        return;
    if (auto* o = static_cast<CTextureSwapOverride*>(FindOverride(m, OVERRIDE_TEXTURE_SWAP)))
        o->texture = texture;
    else
        m_overrides.push_back(std::make_unique<CTextureSwapOverride>(m, texture));
}

void CMeshInstance::ClearTextureOverrides()
{
    m_overrides.erase(std::remove_if(m_overrides.begin(), m_overrides.end(),
                                     [](const auto& o) { return o->Kind() == OVERRIDE_TEXTURE_SWAP; }),
                      m_overrides.end());
}

void CMeshInstance::SetSubsetUVScroll(uint32_t index, float uSpeed, float vSpeed)
{
    SMeshMaterial* m = m_mesh ? m_mesh->GetMaterial(index) : nullptr;
    if (!m)
        return;
    // A repeated call changes only the speeds, so the existing override keeps running instead of
    // starting anew.
    if (auto* o = static_cast<CUVScrollOverride*>(FindOverride(m, OVERRIDE_UV_SCROLL))) {
        o->uSpeed = uSpeed;
        o->vSpeed = vSpeed;
        return;
    }
    m->flags |= MTL_UV_SCROLL;
    m_overrides.push_back(std::make_unique<CUVScrollOverride>(m, uSpeed, vSpeed));
}

// The override keeps a plain pointer, so `anim` must outlive it. The constructor passes animations
// owned by the mesh's materials, which the instance's share keeps alive.
void CMeshInstance::SetSubsetTexAnim(uint32_t index, CTextureAnim* anim)
{
    SMeshMaterial* m = m_mesh ? m_mesh->GetMaterial(index) : nullptr;
    if (!m)
        return;
    if (auto* o = static_cast<CTexAnimOverride*>(FindOverride(m, OVERRIDE_TEX_ANIM)))
        o->anim = anim;
    else
        m_overrides.push_back(std::make_unique<CTexAnimOverride>(m, anim));
}

void CMeshInstance::SetTintAllSubsets(uint32_t colour)
{
    if (!m_mesh)
        return;
    // Covers the materials of the whole mesh; one that already has a tint is recoloured and gets
    // no second override.
    for (uint32_t i = 0; i < m_mesh->GetMaterialCount(); ++i) {
        SMeshMaterial* m = m_mesh->GetMaterial(i);
        if (auto* o = static_cast<CSubsetTintOverride*>(FindOverride(m, OVERRIDE_TINT)))
            o->colour = colour;
        else
            m_overrides.push_back(std::make_unique<CSubsetTintOverride>(m, colour));
    }
}

void CMeshInstance::RemoveTints()
{
    if (!m_mesh)
        return;
    for (uint32_t i = 0; i < m_mesh->GetMaterialCount(); ++i) {
        const SMeshMaterial* m = m_mesh->GetMaterial(i);
        // Finding the first match is enough, as SetTintAllSubsets keeps one tint per material.
        auto it = std::find_if(m_overrides.begin(), m_overrides.end(), [m](const auto& o) {
            return o->GetMaterial() == m && o->Kind() == OVERRIDE_TINT;
        });
        if (it != m_overrides.end()) {
            (*it)->Restore(); // a tint set at creation must not stay on the shared material
            m_overrides.erase(it);
        }
    }
}
