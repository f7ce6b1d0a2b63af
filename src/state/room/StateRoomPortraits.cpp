// The seat portraits: each playing seat's dancer drawn from the head into its 99 x 80 target
// (`Surface1..6`), which `AvatarView1..6` shows, with the seat's angel badge beside it; the
// targets' surfaces are taken again after a device reset. The drawing needs the device inside
// its scene, so the room draws them in its render slot (the frame's state step runs outside
// the scene).
#include <cmath>

#include "2DControl/CtlLabel.h"
#include "2DControl/CtlStatic.h"
#include "2DControl/effects/EftAnimation.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/AngelBadgeMgr.h"
#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Texture.h"
#include "platform/math/Matrix.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/StateRoom.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/TextureMgr.h"
#include "ui/UIDialog.h"

namespace {

constexpr uint32_t kPortraitW = 99, kPortraitH = 80;
constexpr float kPi = 3.14159265358979f;

void ShowPortrait(Ctl2D::CCtlBase* view, uint32_t texture)
{
    if (auto* picture = dynamic_cast<Ctl2D::CCtlStatic*>(view)) {
        STexRect frame;
        frame.handle = texture;
        frame.right = int32_t(kPortraitW);
        frame.bottom = int32_t(kPortraitH);
        frame.rectFlag = 1;
        picture->SetPicture(frame);
    }
    lobbyui::Show(view, true);
}

} // namespace

void CStateRoom::Render()
{
    RenderSeatPortraits();
}

void CStateRoom::TakePortraitSurfaces()
{
    CTextureMgr* textures = CTextureMgr::Get();
    for (int n = 0; n < kPlayingSeats; ++n) {
        if (m_portraitSurfaces[n])
            m_portraitSurfaces[n]->Release();
        m_portraitSurfaces[n] = nullptr;
        plat::gfx::Texture* texture =
            textures && m_portraitTextures[n] ? textures->GetD3DTexture(m_portraitTextures[n]) : nullptr;
        if (texture && plat::gfx::Failed(texture->GetSurfaceLevel(0, &m_portraitSurfaces[n])))
            m_portraitSurfaces[n] = nullptr;
    }
}

void CStateRoom::ReleasePortraitSurfaces()
{
    for (plat::gfx::Surface*& surface : m_portraitSurfaces) {
        if (surface)
            surface->Release();
        surface = nullptr;
    }
    m_portraitsDirty = 1;
}

void CStateRoom::RenderSeatPortraits()
{
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    plat::gfx::Device* device = rs ? rs->GetDevice() : nullptr;
    CRoomSession* room = CRoomSession::Get();
    if (!device || !room || !m_initialised || m_refusedMark)
        return;
    if (m_portraitsDirty)
        TakePortraitSurfaces();
    // What the frame draws into goes on after the portraits: its target, viewport and matrices.
    plat::gfx::Surface* target = nullptr;
    device->GetRenderTarget(0, &target);
    plat::gfx::Viewport frameViewport;
    device->GetViewport(&frameViewport);
    plat::math::Matrix frameView, frameProjection;
    device->GetTransform(plat::gfx::TS_VIEW, &frameView);
    device->GetTransform(plat::gfx::TS_PROJECTION, &frameProjection);

    const plat::gfx::Viewport portrait{0, 0, kPortraitW, kPortraitH, 0.0f, 1.0f};
    plat::math::Matrix view, projection;
    const plat::math::Vector3 eye(0, 5, -25), at(0, 3, 0), up(0, 1, 0);
    plat::math::MatrixLookAtLH(&view, &eye, &at, &up);
    plat::math::MatrixPerspectiveFovLH(&projection, kPi / 4.0f, 1.2375f, 5.0f, 75000.0f);
    const CAngelBadgeMgr* badges = CAngelBadgeMgr::Get();
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        Ctl2D::CCtlBase* shown = lobbyui::FindF("AvatarView%d", seat + 1);
        CRoomAvatar* actor = m_seatActors[seat];
        CAvatarModel* model = actor ? actor->GetModel() : nullptr;
        if (!model) {
            lobbyui::Show(shown, false);
            lobbyui::Show(m_angelBadgePics[seat], false);
            continue;
        }
        if (!m_portraitSurfaces[seat])
            continue;
        const plat::math::Vector3 place = model->localPosition;
        model->PlaceHeadAt(0, 0, 0);
        rs->SetRenderTarget(0, m_portraitSurfaces[seat]);
        rs->SetViewport(&portrait);
        rs->SetViewTransform(&view);
        rs->SetProjectionTransform(&projection);
        rs->Clear(3, 0, 1.0f, 0);
        model->Render();
        ShowPortrait(shown, m_portraitTextures[seat]);
        if (const CPlayerInfo* player = room->seatPlayers[seat]) {
            const uint8_t aura = player->m_room.aura;
            Ctl2D::CCtlLabel* badge = m_angelBadgePics[seat];
            if (badge && aura >= 1 && aura <= 10 && m_angelBadgePicsReady && badges &&
                size_t(aura - 1) < badges->GetSmallBadges().size()) {
                badge->SetPicture(badges->GetSmallBadges()[aura - 1]);
                badge->SetVisible(true);
            } else if (badge) {
                badge->SetAnimationName("empty.an");
                badge->SetVisible(false);
            }
        }
        model->SetPositionV(place);
    }
    if (target) {
        rs->SetRenderTarget(0, target);
        target->Release();
    }
    rs->SetViewport(&frameViewport);
    rs->SetViewTransform(&frameView);
    rs->SetProjectionTransform(&frameProjection);
    m_portraitsDirty = 0;
}

void CStateRoom::CheckPortraitReset()
{
    // A failed reset: the surfaces go, the device is restored (outside the scene, where a reset
    // may run), the next pass takes them again. New display settings release them the same way.
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (!rs || !rs->GetResetFailed()) {
        // New display settings make new surfaces too.
        auto* options = dynamic_cast<IRoomDialogRequests*>(m_dialogs[RDLG_OPTION]);
        if (options && options->TakeDisplayChanged())
            ReleasePortraitSurfaces();
        return;
    }
    ReleasePortraitSurfaces();
    rs->RestoreLostDevice();
    rs->SetResetFailed(false);
}
