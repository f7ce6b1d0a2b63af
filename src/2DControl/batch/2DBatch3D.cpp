// 3D objects drawn inside a screen rectangle: the viewport becomes the rectangle with a depth
// band chosen by the item's depth, the camera manager is switched to the rectangle's aspect,
// and everything the object changes is put back afterwards.
#include "2DControl/batch/2DBatch.h"
#include "platform/gfx/Device.h"
#include "system/scene/CameraMgr.h"
#include "system/effect/EffectMgr.h"
#include "system/options/GameOption.h"
#include "system/scene/LightNode.h"
#include "system/render/RenderStateBatchMgrD3D.h"
#include "system/render/RenderSysD3D.h"

namespace Ctl2D {

namespace {

// Floats let Draw3DItem divide width by height without truncation: 800 by 600 gives an aspect of
// 1.333, not 1.
struct SScreenSize {
    float width, height;
};

SScreenSize ScreenSize() {
    int32_t w, h;
    GetScreenSize(&w, &h);
    return {float(w), float(h)};
}

// Gives null when either the render system or its batch manager is missing; Begin3D and End3D then
// skip the capture and the restore.
CRenderStateBlockD3D* DefaultBlock(CRenderSysD3D* rs) {
    CRenderStateBatchMgrD3D* blocks = rs ? rs->GetBatchMgr() : nullptr;
    return blocks ? blocks->GetDefaultBlock() : nullptr;
}

} // namespace

// Both option values must be positive before either is used, so the result is never half fallback
// and half option. The two pointers are written unconditionally and must not be null.
void GetScreenSize(int32_t* width, int32_t* height) {
    *width = 800;
    *height = 600;
    if (const CGameOption* options = CGameOption::Get()) {
        if (options->GetWindowWidth() > 0 && options->GetWindowHeight() > 0) {
            *width = options->GetWindowWidth();
            *height = options->GetWindowHeight();
        }
    }
}

// Opens the bracket that End3D closes. What it saves is held in single members, so brackets must
// not be nested.
void C2DBatch::Begin3D(int lightChoice) {
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (!rs || !rs->GetDevice())
        return;
    // The projection in force is the UI's 2D projection of this pass: it comes back at the end.
    rs->GetDevice()->GetTransform(plat::gfx::TS_PROJECTION, &m_projection2D);
    rs->SetViewTransform(&CCameraMgr::GetScreenCameraAt110()->view);
    const int which = lightChoice == 1 ? 1 : 0;
    // Each light is built on first use and kept, so later passes only refresh it. Values of
    // lightChoice other than 1 share light 0.
    if (!m_lights[which]) {
        auto light = std::make_unique<CLightNode>();
        if (which == 0) {
            light->SetDirection(0.0f, 0.0f, 1.0f);
            light->diffuse = {0.36f, 0.38f, 0.39f, 1.0f};
        } else {
            light->SetDirection(0.45f, -0.2f, 1.0f);
            light->diffuse = {0.4f, 0.42f, 0.43f, 1.0f};
        }
        m_lights[which] = std::move(light);
    }
    m_lights[which]->directionChanged = 1;
    m_lights[which]->Update();
    m_lights[which]->SetToDevice(0);
    // Captured before any item is drawn, because End3D applies this same block to bring the states
    // back.
    if (CRenderStateBlockD3D* block = DefaultBlock(rs))
        block->Capture();
    rs->SetTextureAddress(0, 0);
}

// Draws one item between Begin3D and End3D.
void C2DBatch::Draw3DItem(const SRectI& rect, uint32_t depth, I2DObject3D* object) {
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    CCameraMgr* cameras = CCameraMgr::Get();
    // The subtraction is done in 64 bits so that extreme edges cannot overflow: 2000000000 minus
    // -2000000000 does not fit in 32.
    const int64_t w = int64_t(rect.right) - rect.left;
    const int64_t h = int64_t(rect.bottom) - rect.top;
    // An empty rectangle has no aspect to draw with.
    if (!rs || !rs->GetDevice() || !cameras || !object || w <= 0 || h <= 0)
        return;
    plat::gfx::Viewport vp;
    vp.X = uint32_t(rect.left);
    vp.Y = uint32_t(rect.top);
    vp.Width = uint32_t(w);
    vp.Height = uint32_t(h);
    DepthBand(depth, &vp.MinZ, &vp.MaxZ);
    rs->SetViewport(&vp);

    // Only the field of view needs saving; the other camera values are worked out again from the
    // screen size at the end.
    m_savedFov = cameras->fov;
    cameras->fov = cameras->defaultFov;
    cameras->aspect = float(w) / float(h);
    cameras->width = 128.0f;
    // The width is fixed at 128 and the height follows the rectangle: 200 by 100 gives 128 by 64.
    cameras->height = float(h) * 128.0f / float(w);
    // The projections are marked stale before the switch fetches one, so that it is built for this
    // rectangle and not for the previous size.
    cameras->projectionDirty = 1;
    cameras->InvalidateScreenProjections();
    switch (object->cameraMode) {
    case k3DCameraScreen:
        rs->SetViewTransform(&CCameraMgr::GetScreenCamera()->view);
        rs->SetProjectionTransform(&cameras->GetScreenProjection());
        break;
    case k3DCameraNear:
        rs->SetViewTransform(&CCameraMgr::GetScreenCameraNear()->view);
        rs->SetProjectionTransform(&cameras->GetScreenProjectionNear());
        break;
    default:
        rs->SetViewTransform(&CCameraMgr::GetScreenCameraAt110()->view);
        rs->SetProjectionTransform(&cameras->GetOrthoProjection());
        break;
    }

    // Scaling in a world matrix stretches the normals too and would change the lighting;
    // normalising takes that out.
    rs->SetNormalizeNormals(true);
    object->Render();
    // Set after Render, so the effects start from these modes whatever the object left behind.
    rs->SetBlendMode(4, 5);
    rs->SetAlphaTest(1, 0);
    // The object's own effects (keyed by the object), then every keyed interface effect.
    if (CEffectMgr* effects = CEffectMgr::Get()) {
        effects->Render(3, CEffectMgr::KeyOf(object->EffectKeyObject()));
        effects->Render(5, 0);
    }
    rs->SetTextureAddress(0, 0);

    // Only the size is assigned here; offset and depth range keep the initial values of Viewport.
    const SScreenSize screen = ScreenSize();
    plat::gfx::Viewport whole;
    whole.Width = uint32_t(screen.width);
    whole.Height = uint32_t(screen.height);
    rs->SetViewport(&whole);
    cameras->width = screen.width;
    cameras->height = screen.height;
    cameras->fov = m_savedFov;
    cameras->aspect = screen.width / screen.height;
    // Marked stale a second time, or later users would get projections made for the item's
    // rectangle.
    cameras->projectionDirty = 1;
    cameras->InvalidateScreenProjections();
}

// Needs an earlier Begin3D, which filled m_projection2D and captured the default block.
void C2DBatch::End3D() {
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (!rs || !rs->GetDevice())
        return;
    if (CRenderStateBlockD3D* block = DefaultBlock(rs))
        block->Apply();
    rs->SetLight(0, nullptr);
    // The saved states go back first; light, view and projection are then set explicitly and have
    // the last word.
    const plat::math::Matrix identity = plat::math::Matrix::Identity();
    rs->SetViewTransform(&identity);
    rs->SetProjectionTransform(&m_projection2D);
}

} // namespace Ctl2D
