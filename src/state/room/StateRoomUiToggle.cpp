// The room interface's hide and show buttons: the screen slides away and back with its
// transforms, the free-mode panel follows the switch and the item panel of an item-battle room
// comes back with the interface.
#include "2DControl/effects/EftBase.h"
#include "2DControl/effects/EftTransform.h"
#include "data/room/RoomSession.h"
#include "sound/SoundMgr.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/StateRoom.h"
#include "ui/QelUIMgr.h"

namespace roomuitoggle {

constexpr int kSoundHide = 230;
constexpr int kSoundShow = 231;
constexpr const char* kHiding[3] = {"ui_tranwin12", "ui_tranwin22", "ui_tranwin32"};
constexpr const char* kShowing[3] = {"ui_tranwin11", "ui_tranwin21", "ui_tranwin31"};

Ctl2D::CEftBase* Effect(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindEffect(name) : nullptr;
}

// Running from its start again: running, time 0, not finished.
void Rearm(Ctl2D::CEftBase* effect)
{
    if (!effect)
        return;
    effect->Reset();
    effect->Start();
}

void ToggleSound(int id)
{
    if (CSoundMgr* sound = CSoundMgr::Get())
        sound->PlayEffect(id, 1, false);
}

} // namespace roomuitoggle

void CStateRoom::OnHideUi(int, Ctl2D::ICtlInput*, int)
{
    m_freeModePanel.OnRoomUiToggle();
    m_interfaceMode = 1;
    lobbyui::Show("uihide", false);
    for (const char* name : roomuitoggle::kHiding)
        roomuitoggle::Rearm(roomuitoggle::Effect(name));
    roomuitoggle::ToggleSound(roomuitoggle::kSoundHide);
    lobbyui::Show("winItem", false);
}

void CStateRoom::OnShowUi(int, Ctl2D::ICtlInput*, int)
{
    m_freeModePanel.OnRoomUiToggle();
    m_interfaceMode = 2;
    lobbyui::Show("uidisplay", false);
    for (int n = 0; n < 3; ++n) {
        if (Ctl2D::CEftBase* hiding = roomuitoggle::Effect(roomuitoggle::kHiding[n]))
            hiding->Reset();
        Ctl2D::CEftBase* showing = roomuitoggle::Effect(roomuitoggle::kShowing[n]);
        if (auto* transform = dynamic_cast<Ctl2D::CEftTransform*>(showing))
            transform->Play();
        else
            roomuitoggle::Rearm(showing);
    }
    roomuitoggle::ToggleSound(roomuitoggle::kSoundShow);
    CRoomSession* room = CRoomSession::Get();
    if (room && room->localSeat < kPlayingSeats && room->gameMode == 5)
        lobbyui::Show("winItem", true);
}
