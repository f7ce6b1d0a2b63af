/*
 * Registers, or with false clears, the functions by which three places create this folder's
 * dialogs.
 */
#include "dialog/cohabit/CohabitDialogLinks.h"

#include <new>

#include "dialog/cohabit/CohabitTaskDlg.h"
#include "dialog/cohabit/SearchRoommateDlg.h"
#include "state/cohabit/CohabitHouseLinks.h"
#include "state/hall/HallLinks.h"
#include "state/room/RoomDialogs.h"

void LinkCohabitDialogs(bool on)
{
    auto& room = RoomLinks().dialogs.plain[RDLG_COHABIT_TASK];
    auto& house = CohabitHouseLinks().dialogs[CStateCohabitHouse::DLG_TASK];
    auto& hall = HallLinks().dialogs[HALL_ROOMMATE_SEARCH];
    // Cleared first in both cases, so switching off leaves no maker behind.
    room = nullptr;
    house = nullptr;
    hall = nullptr;
    if (!on)
        return;
    // With nothrow, a failed allocation of the dialog gives the opener null instead of an
    // exception.
    room = []() -> IUIDialog* { return new (std::nothrow) CCohabitTaskDlg(); };
    house = room;
    hall = [](const SHallDialogArgs&) -> IUIDialog* { return new (std::nothrow) CSearchRoommateDlg(); };
}
