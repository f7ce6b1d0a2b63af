// Drawing one live emitter node: device state by blend kind, then a mesh, a ring, a quad or a
// camera-facing billboard, inside the instance's camera and viewport when it has them.
#include <algorithm>

#include "platform/gfx/Device.h"
#include "platform/math/Math.h"
#include "system/scene/CameraMgr.h"
#include "system/effect/EftBillboard.h"
#include "system/effect/EffectMgr.h"
#include "system/options/GameOption.h"
#include "system/scene/Mesh.h"
#include "system/scene/MeshInstance.h"
#include "system/scene/MeshMaterial.h"
#include "system/scene/ModelNode.h"
#include "system/motion/Motion.h"
#include "system/render/TextureMgr.h"
#include "system/render/TextureStages.h"

namespace gfx = plat::gfx;
using plat::math::Matrix;
using plat::math::Vector3;

namespace {

// Draws one emitter node on a Direct3D-style device. CEftEmitter::Render saves the transforms,
// puts in the instance's own camera and viewport if it has them, sets the states for the blend
// kind, hands over to the mesh, ring or quad path and then puts the transforms back. Quads and
// rings are drawn from the node's own vertices, repainted for each draw; meshes go through a model
// shared by the nodes with that mesh index, so the model must be set up again for every node.
// Billboards are quads whose world matrix is rebuilt from the camera.
constexpr uint32_t kVertexFormat = gfx::FVF_XYZ | gfx::FVF_DIFFUSE | gfx::FVF_SPECULAR | gfx::FVF_TEX1;

// Keeps the index inside the frame arrays even if currentFrame has run past them.
int32_t FrameOf(const CEftEmitter& n) { return std::clamp(n.currentFrame, 0, kEftMaxFrames - 1); }

// The texture of the current frame, or none for untextured elements and empty table entries.
gfx::Texture* FrameTexture(const CEftEmitter& n)
{
    // A null result is passed on to SetTexture, which then leaves stage 0 without a texture.
    if (n.frameCount <= 0)
        return nullptr;
    const CEffectMgr* mgr = CEffectMgr::Get();
    CTextureMgr* textures = CTextureMgr::Get();
    if (!mgr || !textures)
        return nullptr;
    const uint32_t handle = mgr->GetTexture(n.frameTexture[FrameOf(n)]);
    return handle ? textures->GetD3DTexture(handle) : nullptr;
}

void SetTransparentStates(gfx::Device* device, bool additive)
{
    SetStage0Modulate(device, additive);
    device->SetRenderState(gfx::RS_SPECULARENABLE, 1);
    device->SetRenderState(gfx::RS_LIGHTING, 0);
    // Without depth writes, overlapping nodes blend with each other instead of cutting each other
    // out. The depth test set in CEffectMgr::Render still hides them behind solid things.
    device->SetRenderState(gfx::RS_ZWRITEENABLE, 0);
    device->SetRenderState(gfx::RS_CULLMODE, gfx::CULL_NONE);
    device->SetRenderState(gfx::RS_ALPHABLENDENABLE, 1);
    device->SetRenderState(gfx::RS_SRCBLEND, gfx::BLEND_SRCALPHA);
    // With colour 0.8 and alpha 0.5 over a background of 0.4, additive gives 0.4 + 0.4 = 0.8,
    // while the other mode gives 0.4 + 0.2 = 0.6.
    device->SetRenderState(gfx::RS_DESTBLEND, additive ? gfx::BLEND_ONE : gfx::BLEND_INVSRCALPHA);
}

// The four corners of a quad or ring segment take the node's colours and frame rectangle.
void PaintCorners(EftVertex* v, const CEftEmitter& n)
{
    // Colour and frame can change between draws, so both are written anew; the positions from Init
    // stay.
    const EftTexRect& r = n.frameRect[FrameOf(n)];
    const float uv[4][2] = {{r.u0, r.v1}, {r.u1, r.v1}, {r.u1, r.v0}, {r.u0, r.v0}};
    for (int i = 0; i < 4; ++i) {
        v[i].diffuse = n.diffuse;
        v[i].specular = n.specular;
        v[i].u = uv[i][0];
        v[i].v = uv[i][1];
    }
}

void DrawCorners(gfx::Device* device, const EftVertex* v)
{
    // The format must match the layout of EftVertex, as the device reads the raw array with that
    // stride.
    device->SetFVF(kVertexFormat);
    // Four corners make a fan of two triangles, 0-1-2 and 0-2-3.
    device->DrawPrimitiveUP(gfx::PT_TRIANGLEFAN, 2, v, sizeof(EftVertex));
}

// Billboard orientation: the inverse view without translation and the view direction, from the
// instance's own camera when it has one, else from the camera manager.
bool BillboardBasis(const EftInstanceRecord* record, Matrix& rotation, Vector3& viewDirection)
{
    if (record && record->hasCamera) {
        // MatrixInverse gives null for a matrix that cannot be inverted; identity then stands in,
        // so the node is drawn unturned.
        if (!plat::math::MatrixInverse(&rotation, nullptr, &record->view))
            rotation = Matrix::Identity();
        rotation._41 = rotation._42 = rotation._43 = 0.0f;
        // The third row of the inverse view is the camera's z axis in world space.
        viewDirection = Vector3(rotation._31, rotation._32, rotation._33);
        return true;
    }
    const CCameraMgr* cameras = CCameraMgr::Get();
    if (!cameras)
        return false;
    rotation = cameras->GetInverseView();
    viewDirection = cameras->GetDirection();
    return true;
}

void DrawQuad(gfx::Device* device, CEftEmitter& n)
{
    if (!n.vertices || n.vertexCount < 4)
        return;
    PaintCorners(n.vertices, n);
    // A copy, because the node's own matrix must stay free of the camera's turn: children may take
    // their position and turn from it.
    Matrix world = n.world;
    if (n.flags & EFT_BILLBOARD) {
        Matrix rotation;
        Vector3 view;
        // Without any camera the billboard is skipped.
        if (!BillboardBasis(n.instance, rotation, view))
            return;
        world = EftBillboardWorld(n, rotation, view);
    }
    device->SetTransform(gfx::TS_WORLD, &world);
    device->SetTexture(0, FrameTexture(n));
    DrawCorners(device, n.vertices);
}

void DrawRing(gfx::Device* device, CEftEmitter& n)
{
    if (!n.vertices)
        return;
    // Segments are drawn one by one since a fan cannot run on into the next segment: 48 vertices
    // give 12 draws.
    const int32_t segments = n.vertexCount / 4;
    for (int32_t i = 0; i < segments; ++i) {
        EftVertex* v = &n.vertices[4 * i];
        PaintCorners(v, n);
        device->SetTransform(gfx::TS_WORLD, &n.world);
        device->SetTexture(0, FrameTexture(n));
        DrawCorners(device, v);
    }
}

void DrawMesh(gfx::Device* device, CEftEmitter& n)
{
    const CEffectMgr* mgr = CEffectMgr::Get();
    const CEffectMgr::MeshEntry* entry = mgr ? mgr->GetMeshEntry(n.meshIndex) : nullptr;
    // An index without an entry or a model draws nothing.
    if (!entry || !entry->model)
        return;
    CModelNode* model = entry->model;
    // The model is shared, so it is set to this node's own frame before each draw.
    if (entry->motion)
        model->PlayMotion(static_cast<const CMotion*>(entry->motion), true, false, n.meshFrame, 0.0f);
    CMeshInstance* mesh = model->GetMeshInstance();
    // Engine blend factors (see MapBlendFactor): 1 is ONE on both sides.
    mesh->m_srcBlend = 1;
    mesh->m_destBlend = 1;
    const EftTexRect& rect = n.frameRect[FrameOf(n)];
    if (CMesh* data = mesh->GetMesh()) {
        for (uint32_t i = 0; i < data->GetMaterialCount(); ++i) {
            SMeshMaterial* m = data->GetMaterial(i);
            // The materials belong to the shared mesh data. The flags stay set afterwards, but
            // offsets and alpha are written anew for each node.
            m->flags |= MTL_UV_SCROLL | MTL_ALPHA_FACTOR;
            m->uOffset = rect.u0;
            m->vOffset = rect.v0;
            m->alphaFactor = n.diffuse;
        }
    }
    // A mesh does not use the node's vertices, so the node's colour reaches stage 0 through the
    // texture factor.
    device->SetRenderState(gfx::RS_TEXTUREFACTOR, n.diffuse);
    device->SetTextureStageState(0, gfx::TSS_COLORARG2, gfx::TA_TFACTOR);
    device->SetTextureStageState(0, gfx::TSS_ALPHAARG2, gfx::TA_TFACTOR);
    // The model node keeps scale, rotation and position apart: the node's world matrix is taken
    // apart into them.
    Vector3 scale, position;
    plat::math::Quaternion rotation;
    plat::math::MatrixDecompose(&scale, &rotation, &position, &n.world);
    model->localScale = scale;
    model->localRotation = rotation;
    model->localPosition = position;
    model->UpdateWorld(1); // builds its world matrix and poses its skeleton
    // With no frames, no texture is set here.
    if (n.frameCount > 0)
        device->SetTexture(0, FrameTexture(n));
    mesh->Render();
    // Puts the factor back to white and stage 0 back to the vertex colour, so that nodes drawn
    // later are not tinted by this one.
    device->SetRenderState(gfx::RS_TEXTUREFACTOR, 0xFFFFFFFFu);
    device->SetTextureStageState(0, gfx::TSS_COLORARG2, gfx::TA_DIFFUSE);
    device->SetTextureStageState(0, gfx::TSS_ALPHAARG2, gfx::TA_DIFFUSE);
    device->SetTextureStageState(0, gfx::TSS_TEXTURETRANSFORMFLAGS, gfx::TTFF_DISABLE);
}

} // namespace

Matrix EftBillboardWorld(const CEftEmitter& n, const Matrix& inverseView, const Vector3& viewDirection)
{
    const float instanceScale = n.instance ? n.instance->scale.x : 1.0f;
    // Only the x values count, so a billboard stays square: instance scale 2, size 0.5 and node
    // scale 3 give 3.
    const float s = instanceScale * n.size.x * n.scale.x;
    Matrix scaling;
    plat::math::MatrixScaling(&scaling, s, s, s);
    Matrix world = inverseView * scaling;
    if (n.rotation.z != 0.0f) {
        Matrix roll;
        // The angle is in radians and the axis is in world space, so the roll has to follow the
        // camera's turn.
        plat::math::MatrixRotationAxis(&roll, &viewDirection, n.rotation.z);
        world = world * roll;
    }
    Vector3 at(n.world._41, n.world._42, n.world._43);
    if (n.billboardDistance != 0.0f) {
        Vector3 unit;
        // Normalized so that the distance is in world units. From (0, 0, 10), with direction (0,
        // 0, 2) and distance 3, the node moves to (0, 0, 13).
        plat::math::Vec3Normalize(&unit, &viewDirection);
        at += unit * n.billboardDistance;
    }
    // Overwrites whatever translation the products left, so scale and roll do not shift the node.
    world._41 = at.x;
    world._42 = at.y;
    world._43 = at.z;
    return world;
}

// States for solid drawing: lit, culled and writing depth. They reverse what SetTransparentStates
// set for a node drawn earlier in the pass.
void CEftEmitter::SetBlendStates(gfx::Device* device)
{
    device->SetRenderState(gfx::RS_SPECULARENABLE, 0);
    device->SetRenderState(gfx::RS_NORMALIZENORMALS, 1);
    device->SetRenderState(gfx::RS_CULLMODE, gfx::CULL_CCW);
    device->SetRenderState(gfx::RS_LIGHTING, 1);
    device->SetTextureStageState(0, gfx::TSS_COLOROP, gfx::TOP_MODULATE);
    device->SetTextureStageState(0, gfx::TSS_COLORARG1, gfx::TA_TEXTURE);
    device->SetTextureStageState(0, gfx::TSS_COLORARG2, gfx::TA_DIFFUSE);
    device->SetRenderState(gfx::RS_ZWRITEENABLE, 1);
}

void CEftEmitter::Render(gfx::Device* device)
{
    // A null device is accepted and draws nothing. Nodes still waiting for either delay, not yet
    // started or at the end of their life are left out too.
    if (!device || startDelay > 0 || extraDelay > 0 || life == 0 || !started)
        return;

    Matrix savedWorld, savedView, savedProjection;
    device->GetTransform(gfx::TS_WORLD, &savedWorld);
    const bool ownCamera = instance && instance->hasCamera;
    if (ownCamera) {
        device->GetTransform(gfx::TS_VIEW, &savedView);
        device->GetTransform(gfx::TS_PROJECTION, &savedProjection);
        device->SetTransform(gfx::TS_VIEW, &instance->view);
        device->SetTransform(gfx::TS_PROJECTION, &instance->projection);
    }
    // CreateInstance sets fullViewport, so this branch needs it to have been cleared since.
    const bool ownViewport = instance && !instance->fullViewport;
    if (ownViewport) {
        const gfx::Rect& r = instance->viewport;
        gfx::Viewport vp;
        vp.X = static_cast<uint32_t>(std::max(0, r.left));
        vp.Y = static_cast<uint32_t>(std::max(0, r.top));
        // Subtracted in 64 bits so that extreme edges cannot overflow. A reversed rectangle, such
        // as left 80 and right 50, gives width 0.
        vp.Width = static_cast<uint32_t>(std::max<int64_t>(0, static_cast<int64_t>(r.right) - r.left));
        vp.Height = static_cast<uint32_t>(std::max<int64_t>(0, static_cast<int64_t>(r.bottom) - r.top));
        vp.MinZ = 0.0f;
        vp.MaxZ = 1.0f;
        device->SetViewport(&vp);
    }

    if (!(flags & EFT_HIDDEN)) {
        switch (blendKind) {
        case 0:
            SetTransparentStates(device, true);
            break;
        case 1:
            SetTransparentStates(device, false);
            break;
        // Kind 2 lands here, since SpawnEmitters turns away kinds outside 0 to 2.
        default:
            SetBlendStates(device);
            device->SetRenderState(gfx::RS_ALPHATESTENABLE, 0);
            device->SetRenderState(gfx::RS_ALPHABLENDENABLE, 0);
            break;
        }
        // The order decides when several flags are set: mesh goes before ring, and what is left is
        // a quad, billboards included.
        if (flags & EFT_MESH)
            DrawMesh(device, *this);
        else if (flags & EFT_RING)
            DrawRing(device, *this);
        else
            DrawQuad(device, *this);
    }

    // The next node in the pass may have no camera of its own and relies on finding the shared
    // matrices here.
    device->SetTransform(gfx::TS_WORLD, &savedWorld);
    if (ownCamera) {
        device->SetTransform(gfx::TS_VIEW, &savedView);
        device->SetTransform(gfx::TS_PROJECTION, &savedProjection);
    }
    if (ownViewport) {
        const CGameOption* options = CGameOption::Get();
        gfx::Viewport full;
        // The viewport is set to the window size from the options, or 800 by 600 without them, and
        // not to a saved one.
        full.Width = static_cast<uint32_t>(std::max(0, options ? options->GetWindowWidth() : 800));
        full.Height = static_cast<uint32_t>(std::max(0, options ? options->GetWindowHeight() : 600));
        full.MinZ = 0.0f;
        full.MaxZ = 1.0f;
        device->SetViewport(&full);
    }
}
