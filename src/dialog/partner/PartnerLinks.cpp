/*
 * Fills or clears three callback slots in the shared hall and lobby link tables; a dialog is built
 * only when its slot is called, and each call builds a new one.
 */
#include "dialog/partner/PartnerLinks.h"

#include "data/player/PartnerTeamMgr.h"
#include "dialog/partner/PartnerDlg.h"
#include "dialog/partner/PartnerInfoDlg.h"
#include "state/hall/HallLinks.h"
#include "state/lobby/LobbyHooks.h"

void LinkPartnerDialogs(bool on)
{
    SHallLinks& hall = HallLinks();
    SLobbyLinks& lobby = LobbyLinks();
    if (!on) {
        hall.dialogs[HALL_PARTNER] = nullptr;
        lobby.dialogs.partnerInfo = nullptr;
        hall.inPartnerTeam = nullptr;
        return;
    }
    hall.dialogs[HALL_PARTNER] = [](const SHallDialogArgs&) { return static_cast<IUIDialog*>(new CPartnerDlg); };
    lobby.dialogs.partnerInfo = []() -> ILobbyDialog* { return new CPartnerInfoDlg; };
    hall.inPartnerTeam = [] {
        // The manager is looked up per call, so a missing one simply means "no team".
        const CPartnerTeamMgr* team = CPartnerTeamMgr::Get();
        return team && team->HasTeam();
    };
}
