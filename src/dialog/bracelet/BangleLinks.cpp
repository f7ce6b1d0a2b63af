#include "dialog/bracelet/BangleLinks.h"

#include "dialog/bracelet/BangleSystemDlg.h"
#include "state/room/RoomDialogs.h"

void LinkBangleDialog(bool on)
{
    RoomLinks().dialogs.plain[RDLG_BANGLE] = on ? [] { return static_cast<IUIDialog*>(new CBangleSystemDlg); }
                                                : std::function<IUIDialog*()>();
}
