/*
 * Builds dancers in preset outfits and draws dancers' portraits into small surfaces. A
 * CPortraitPass saves the device's target, viewport and matrices when it is made and restores them
 * when it is destroyed, so several Draw calls can share one pass, and normal drawing must wait
 * until the pass has ended.
 */
#include "state/room/SeatModels.h"

#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "data/player/PlayerInfo.h"
#include "platform/gfx/Device.h"
#include "system/files/Resource.h"
#include "system/files/ResourceMgr.h"
#include "system/motion/Hierarchy.h"
#include "platform/gfx/Texture.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/TextureMgr.h"

namespace roomseats {

namespace {
constexpr float kPi = 3.14159265358979f;
}

void TakePortraitSurface(uint32_t texture, plat::gfx::Surface*& surface)
{
    // The caller's pointer must be null or a surface it owns, since it is released before the new
    // one is fetched. The surface taken is then the caller's to release.
    if (surface)
        surface->Release();
    surface = nullptr;
    CTextureMgr* textures = CTextureMgr::Get();
    plat::gfx::Texture* t = textures && texture ? textures->GetD3DTexture(texture) : nullptr;
    if (t && plat::gfx::Failed(t->GetSurfaceLevel(0, &surface)))
        surface = nullptr;
}

CAvatarModel* BuildPresetModel(const CPlayerInfo& player, uint8_t preset)
{
    CResourceMgr* resources = CResourceMgr::Get();
    IResource* skeleton = resources ? resources->LoadHierarchy(PresetSkeletonName(preset, player.m_gender)) : nullptr;
    CAvatarModel* model = CAvatarModel::Create(static_cast<CHierarchy*>(skeleton));
    // Released ahead of the null test, so the reference from loading is also given back when no
    // model was made.
    if (skeleton)
        skeleton->Release();
    if (!model)
        return nullptr;
    model->DressPreset(preset, player.m_gender);
    model->SetBodyScale(1.0f);
    model->SetBodyItemIds(player);
    return model;
}

CPortraitPass::CPortraitPass(CRenderSysD3D& rs) : m_rs(rs)
{
    if (plat::gfx::Device* device = rs.GetDevice()) {
        // GetRenderTarget adds a reference to the surface, which the destructor releases after
        // setting the target again.
        device->GetRenderTarget(0, &m_target);
        device->GetViewport(&m_viewport);
        device->GetTransform(plat::gfx::TS_VIEW, &m_view);
        device->GetTransform(plat::gfx::TS_PROJECTION, &m_projection);
    }
}

CPortraitPass::~CPortraitPass()
{
    if (m_target) {
        m_rs.SetRenderTarget(0, m_target);
        m_target->Release();
    }
    // Follows the target because setting a render target resets the viewport to the whole surface.
    m_rs.SetViewport(&m_viewport);
    m_rs.SetViewTransform(&m_view);
    m_rs.SetProjectionTransform(&m_projection);
}

void CPortraitPass::Draw(CAvatarModel& model, plat::gfx::Surface* surface)
{
    if (!surface)
        return;
    const plat::gfx::Viewport portrait{0, 0, kPortraitW, kPortraitH, 0.0f, 1.0f};
    plat::math::Matrix view, projection;
    const plat::math::Vector3 eye(0, 5, -25), at(0, 3, 0), up(0, 1, 0);
    plat::math::MatrixLookAtLH(&view, &eye, &at, &up);
    // The aspect is the portrait's own, 99 / 80 = 1.2375, so a change of its size must change this
    // number too.
    plat::math::MatrixPerspectiveFovLH(&projection, kPi / 4.0f, 1.2375f, 5.0f, 75000.0f);
    // Both are copied before PlaceHeadAt moves the model; they are what the end of this method
    // restores.
    const plat::math::Vector3 place = model.localPosition;
    const plat::math::Matrix world = model.GetWorldMatrix();
    model.PlaceHeadAt(0, 0, 0);
    m_rs.SetRenderTarget(0, surface);
    m_rs.SetViewport(&portrait);
    m_rs.SetViewTransform(&view);
    m_rs.SetProjectionTransform(&projection);
    m_rs.Clear(3, 0, 1.0f, 0);
    model.Render();
    // The dancer stands where it stood, its bones too: what the frame's next step places over
    // its head reads them before the scene poses the dancer again.
    model.SetPositionV(place);
    model.SetWorldMatrix(world);
    if (CHierarchy* skeleton = model.GetSkeleton())
        skeleton->UpdateFrameMatrices(world);
}

} // namespace roomseats
