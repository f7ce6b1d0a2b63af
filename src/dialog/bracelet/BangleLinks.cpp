/*
 * Installs or removes the makers of the bracelet dialogs: the room gets both the own and the show
 * dialog, the community hall only the show dialog. Switching off stores empty functions in the
 * same slots.
 */
#include "dialog/bracelet/BangleLinks.h"

#include "dialog/bracelet/BangleSystemDlg.h"
#include "dialog/bracelet/BangleSystemShowDlg.h"
#include "state/hall/HallLinks.h"
#include "state/room/RoomDialogs.h"

void LinkBangleDialog(bool on)
{
    auto& room = RoomLinks().dialogs.plain;
    room[RDLG_BANGLE] = on ? [] { return static_cast<IUIDialog*>(new CBangleSystemDlg); } : std::function<IUIDialog*()>();
    room[RDLG_BANGLE_SHOW] = on ? [] { return static_cast<IUIDialog*>(new CBangleSystemShowDlg); } : std::function<IUIDialog*()>();
    HallLinks().dialogs[HALL_BRACELET] =
        on ? [](const SHallDialogArgs&) { return static_cast<IUIDialog*>(new CBangleSystemShowDlg); }
           : std::function<IUIDialog*(const SHallDialogArgs&)>();
}
