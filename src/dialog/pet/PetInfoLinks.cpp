#include "dialog/pet/PetInfoLinks.h"

#include "dialog/pet/PetInfoDlg.h"
#include "state/lobby/LobbyHooks.h"

void LinkPetInfoDialog(bool on)
{
    SLobbyLinks& links = LobbyLinks();
    if (!on) {
        links.dialogs.petInfo = nullptr;
        links.petStatus = nullptr;
        return;
    }
    links.dialogs.petInfo = []() -> ILobbyDialog* { return new CPetInfoDlg(); };
    links.petStatus = [](CMsg* msg) { UpdateOwnPetStatus(msg); };
}
