#include "state/myhouse/HouseInterface.h"

#include "2DControl/effects/EftBase.h"
#include "state/lobby/LobbyUi.h"

namespace houseui {

void RestartEffect(Ctl2D::CEftBase* effect)
{
    if (effect) {
        effect->Reset();
        effect->Start();
    }
}

void ToggleInterface(uint8_t& hidden, Ctl2D::CEftBase* const (&slideIn)[2], Ctl2D::CEftBase* const (&slideOut)[2])
{
    const bool hide = hidden == 0;
    if (hide) {
        for (Ctl2D::CEftBase* out : slideOut)
            RestartEffect(out);
    } else {
        for (Ctl2D::CEftBase* out : slideOut)
            if (out)
                out->Reset();
        for (Ctl2D::CEftBase* in : slideIn)
            RestartEffect(in);
    }
    lobbyui::PlaySound(hide ? kSoundUiHide : kSoundUiShow);
    lobbyui::Show("uidisplay", hide);
    lobbyui::Enable("uidisplay", hide);
    lobbyui::Show("uihide", !hide);
    lobbyui::Enable("uihide", !hide);
    hidden = hide ? 1 : 0;
}

} // namespace houseui
