/*
 * Fills and clears the community hall's slots for its small dialogs with makers that ignore their
 * arguments and return a new dialog. The two cohabit dialogs go out wrapped in a forwarder that
 * answers through IHallDialog; the boss and rainbow dialogs are handed over bare.
 */
#include "dialog/lobby/HallDialogLinks.h"

#include <memory>

#include "dialog/lobby/CohabitCreateDlg.h"
#include "dialog/lobby/CohabitInviteDlg.h"
#include "dialog/lobby/HallBossDlg.h"
#include "dialog/lobby/RainbowDlg.h"
#include "state/hall/HallLinks.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyDialogForwarder.h"

namespace {

// The hall holds its dialogs as IUIDialog and asks the chooser through IHallDialog.
template <class Dialog>
using CHallForwarder = CLobbyDialogForwarder<Dialog, IHallDialog>;

class CCohabitCreateForwarder : public CHallForwarder<CCohabitCreateDlg> {
public:
    bool IsInviteRequested() const override { return m_dlg->IsInviteChosen(); }
    bool IsSearchRequested() const override { return m_dlg->IsSearchChosen(); }
};

} // namespace

void InstallHallSmallDialogs()
{
    auto& makers = HallLinks().dialogs;
    makers[HALL_HALL_BOSS] = [](const SHallDialogArgs&) -> IUIDialog* { return new CHallBossDlg(); };
    makers[HALL_COHABIT_CREATE] = [](const SHallDialogArgs&) -> IUIDialog* { return new CCohabitCreateForwarder(); };
    makers[HALL_COHABIT_INVITE] = [](const SHallDialogArgs&) -> IUIDialog* {
        return new CHallForwarder<CCohabitInviteDlg>();
    };
    makers[HALL_RAINBOW] = [](const SHallDialogArgs&) -> IUIDialog* { return new CRainbowDlg(); };
}

// Clears exactly the slots that InstallHallSmallDialogs fills and leaves the rest of the shared
// table alone, so a slot added there must be added here too.
void RemoveHallSmallDialogs()
{
    auto& makers = HallLinks().dialogs;
    for (int slot : {HALL_HALL_BOSS, HALL_COHABIT_CREATE, HALL_COHABIT_INVITE, HALL_RAINBOW})
        makers[slot] = nullptr;
}
