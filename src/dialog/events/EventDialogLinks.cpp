/*
 * Puts factories for the event dialogs into the tables that the room, hall, house, first login and
 * gameplay states keep, so that those states can open a dialog without including its class. The
 * single function first empties the slots it owns and then, when switched on, stores a lambda in
 * each of them. No dialog is built here: construction waits until a state calls its maker.
 */
#include "dialog/events/EventDialogLinks.h"

#include <memory>

#include "dialog/events/CheerbandDlg.h"
#include "dialog/events/DailyTaskLinks.h"
#include "dialog/events/InviteDlg.h"
#include "dialog/events/PiecesDlg.h"
#include "dialog/events/PlutocratSystemDlg.h"
#include "dialog/events/RightsGameDlg.h"
#include "dialog/events/LobbyselHelpDlg.h"
#include "dialog/events/MoveUpHelpDlg.h"
#include "dialog/events/TheBossDlg.h"
#include "dialog/events/TreasureHouseDlg.h"
#include "dialog/events/TurnPlateDlg.h"
#include "dialog/events/VipSystemDlg.h"
#include "state/gameplay/GameplayLinks.h"
#include "state/hall/HallLinks.h"
#include "state/lobbysel/FirstLoginDialogs.h"
#include "state/myhouse/MyHouseLinks.h"
#include "state/room/RoomDialogs.h"

// Clearing comes first in both directions, so a repeated call with true ends in the same state as
// one call, and false leaves null makers behind. A slot added to the second half needs its null
// line in the first.
void LinkEventDialogs(bool on)
{
    auto& room = RoomLinks().dialogs.plain;
    room[RDLG_CHEER] = nullptr;
    room[RDLG_BOSS] = nullptr;
    room[RDLG_INVITE] = nullptr;
    room[RDLG_VIP] = nullptr;
    room[RDLG_TREASURE_HOUSE] = nullptr;
    auto& hall = HallLinks().dialogs;
    hall[HALL_RICH_LIST] = nullptr;
    hall[HALL_VIP] = nullptr;
    hall[HALL_TREASURE_HOUSE] = nullptr;
    hall[HALL_RIGHTS_GAME] = nullptr;
    room[RDLG_RIGHTS_GAME] = nullptr;
    room[RDLG_MOVEUP_HELP] = nullptr;
    // The puzzle pieces: the hall's play zone and its hidden way in, the room, both houses (the
    // shared house takes the own house's maker).
    hall[HALL_PIECES] = nullptr;
    room[RDLG_PIECES] = nullptr;
    MyHouseLinks().dialogs[CStateMyHouse::DLG_PIECES] = nullptr;
    FirstLoginMakers().help = nullptr;
    GameplayLinks().turnPlate = nullptr;
    // Stands before the early return because the daily task makers must hear of switching off too.
    LinkDailyTaskDialogs(on);
    if (!on)
        return;
    room[RDLG_VIP] = []() -> IUIDialog* { return new CVipSystemDlg(); };
    hall[HALL_RICH_LIST] = [](const SHallDialogArgs&) -> IUIDialog* { return new CPlutocratSystemDlg(); };
    hall[HALL_VIP] = [](const SHallDialogArgs&) -> IUIDialog* { return new CVipSystemDlg(); };
    room[RDLG_TREASURE_HOUSE] = []() -> IUIDialog* { return new CTreasureHouseDlg(); };
    hall[HALL_TREASURE_HOUSE] = [](const SHallDialogArgs&) -> IUIDialog* { return new CTreasureHouseDlg(); };
    hall[HALL_RIGHTS_GAME] = [](const SHallDialogArgs&) -> IUIDialog* { return new CRightsGameDlg(); };
    room[RDLG_RIGHTS_GAME] = []() -> IUIDialog* { return new CRightsGameDlg(); };
    // One maker serves three places. The room and the house store it directly; the hall's makers
    // receive an argument, so there a wrapper drops it.
    auto pieces = []() -> IUIDialog* { return new CPiecesDlg(); };
    hall[HALL_PIECES] = [pieces](const SHallDialogArgs&) { return pieces(); };
    room[RDLG_PIECES] = pieces;
    MyHouseLinks().dialogs[CStateMyHouse::DLG_PIECES] = pieces;
    room[RDLG_CHEER] = []() -> IUIDialog* { return new CCheerbandDlg(); };
    room[RDLG_BOSS] = []() -> IUIDialog* { return new CTheBossDlg(); };
    room[RDLG_INVITE] = []() -> IUIDialog* { return new CInviteDlg(); };
    room[RDLG_MOVEUP_HELP] = []() -> IUIDialog* { return new CMoveUpHelpDlg(); };
    FirstLoginMakers().help = []() -> IStateDialog* { return new CLobbyselHelpDlg(); };
    // The result must be set before the wheel is handed over, since the caller gets it as a plain
    // IStateDialog without SetResult.
    GameplayLinks().turnPlate = [](int32_t result) -> std::unique_ptr<IStateDialog> {
        auto plate = std::make_unique<CTurnPlateDlg>();
        plate->SetResult(result);
        return plate;
    };
}
