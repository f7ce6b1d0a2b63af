#include "dialog/baby/CoupleLinks.h"

#include "dialog/baby/BabyInfoDlg.h"
#include "dialog/lovetree/LoveTreeSystemDlg.h"
#include "state/hall/HallLinks.h"
#include "state/room/RoomDialogs.h"

void InstallCoupleDialogs()
{
    SHallLinks& hall = HallLinks();
    hall.dialogs[HALL_BABY] = [](const SHallDialogArgs&) { return static_cast<IUIDialog*>(new CBabyInfoDlg); };
    hall.dialogs[HALL_LOVE_TREE] = [](const SHallDialogArgs&) { return static_cast<IUIDialog*>(new CLoveTreeSystemDlg); };
    RoomLinks().dialogs.plain[RDLG_BABY] = [] { return static_cast<IUIDialog*>(new CBabyInfoDlg); };
    RoomLinks().dialogs.plain[RDLG_LOVE_TREE] = [] { return static_cast<IUIDialog*>(new CLoveTreeSystemDlg); };
}

void RemoveCoupleDialogs()
{
    SHallLinks& hall = HallLinks();
    hall.dialogs[HALL_BABY] = nullptr;
    hall.dialogs[HALL_LOVE_TREE] = nullptr;
    RoomLinks().dialogs.plain[RDLG_BABY] = nullptr;
    RoomLinks().dialogs.plain[RDLG_LOVE_TREE] = nullptr;
}
