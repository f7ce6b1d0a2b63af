/*
 * Fills the slots through which the lobby and the room open pet dialogs. Turned on, each slot
 * receives a capture-less lambda that builds a new dialog or panel per call and returns it as a
 * raw pointer, or, for the pet status, passes the message to UpdateOwnPetStatus. Turned off, the
 * same five slots go back to null.
 */
#include "dialog/pet/PetInfoLinks.h"

#include <memory>

#include "dialog/pet/ChibangDlg.h"
#include "dialog/pet/MonsterCapturePanel.h"
#include "dialog/pet/PetInfoDlg.h"
#include "dialog/pet/RiskResultDlg.h"
#include "state/lobby/LobbyDialogForwarder.h"
#include "state/lobby/LobbyHooks.h"
#include "state/room/RoomDialogs.h"

namespace {

// The adventure result takes its five items as single arguments.
class CRiskResultLobbyDialog : public CLobbyDialogForwarder<CRiskResultDlg> {
public:
    // Taking a reference to an array of exactly five lets the compiler reject any other length
    // before the items are unpacked.
    CRiskResultLobbyDialog(int count, const int32_t (&items)[5])
        : CLobbyDialogForwarder(count, items[0], items[1], items[2], items[3], items[4])
    {
    }
};

} // namespace

void LinkPetInfoDialog(bool on)
{
    SLobbyLinks& links = LobbyLinks();
    if (!on) {
        links.dialogs.petInfo = nullptr;
        links.dialogs.riskResult = nullptr;
        links.petStatus = nullptr;
        PlayerInfoDlgParts().makePanel = nullptr;
        RoomLinks().dialogs.plain[RDLG_WINGS] = nullptr;
        return;
    }
    links.dialogs.petInfo = []() -> ILobbyDialog* { return new CPetInfoDlg(); };
    links.dialogs.riskResult = [](int count, const int32_t (&items)[5]) -> ILobbyDialog* {
        return new CRiskResultLobbyDialog(count, items);
    };
    links.petStatus = [](CMsg* msg) { UpdateOwnPetStatus(msg); };
    // The card's monster capture panel.
    PlayerInfoDlgParts().makePanel = []() -> CPanelBase* { return new CMonsterCapturePanel(); };
    // The room's growth wings dialog.
    RoomLinks().dialogs.plain[RDLG_WINGS] = []() -> IUIDialog* { return new CChibangDlg(); };
}
