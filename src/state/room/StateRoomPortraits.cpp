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
#include "state/room/SeatModels.h"
#include "state/room/StateRoom.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/TextureMgr.h"
#include "ui/UIDialog.h"

namespace {

using roomseats::kPortraitH;
using roomseats::kPortraitW;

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
    // The photo first: its restore looks at the portraits' dirty flag, which their pass clears.
    StepCohabitPhoto();
    RenderSeatPortraits();
}

void CStateRoom::TakePortraitSurfaces()
{
    for (int n = 0; n < kPlayingSeats; ++n)
        roomseats::TakePortraitSurface(m_portraitTextures[n], m_portraitSurfaces[n]);
}

void CStateRoom::ReleasePortraitSurfaces()
{
    for (plat::gfx::Surface*& surface : m_portraitSurfaces) {
        if (surface)
            surface->Release();
        surface = nullptr;
    }
    if (m_photo.surface)
        m_photo.surface->Release();
    m_photo.surface = nullptr;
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
    roomseats::CPortraitPass pass(*rs);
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
        pass.Draw(*model, m_portraitSurfaces[seat]);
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
    }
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
