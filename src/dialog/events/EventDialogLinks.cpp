#include "dialog/events/EventDialogLinks.h"

#include <memory>

#include "dialog/events/CheerbandDlg.h"
#include "dialog/events/InviteDlg.h"
#include "dialog/events/LobbyselHelpDlg.h"
#include "dialog/events/MoveUpHelpDlg.h"
#include "dialog/events/TheBossDlg.h"
#include "dialog/events/TurnPlateDlg.h"
#include "state/gameplay/GameplayLinks.h"
#include "state/lobbysel/FirstLoginDialogs.h"
#include "state/room/RoomDialogs.h"

void LinkEventDialogs(bool on)
{
    auto& room = RoomLinks().dialogs.plain;
    room[RDLG_CHEER] = nullptr;
    room[RDLG_BOSS] = nullptr;
    room[RDLG_INVITE] = nullptr;
    room[RDLG_MOVEUP_HELP] = nullptr;
    FirstLoginMakers().help = nullptr;
    GameplayLinks().turnPlate = nullptr;
    if (!on)
        return;
    room[RDLG_CHEER] = []() -> IUIDialog* { return new CCheerbandDlg(); };
    room[RDLG_BOSS] = []() -> IUIDialog* { return new CTheBossDlg(); };
    room[RDLG_INVITE] = []() -> IUIDialog* { return new CInviteDlg(); };
    room[RDLG_MOVEUP_HELP] = []() -> IUIDialog* { return new CMoveUpHelpDlg(); };
    FirstLoginMakers().help = []() -> IStateDialog* { return new CLobbyselHelpDlg(); };
    GameplayLinks().turnPlate = [](int32_t result) -> std::unique_ptr<IStateDialog> {
        auto plate = std::make_unique<CTurnPlateDlg>();
        plate->SetResult(result);
        return plate;
    };
}
