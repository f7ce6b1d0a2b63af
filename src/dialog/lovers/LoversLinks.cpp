#include "dialog/lovers/LoversLinks.h"

#include "dialog/lovers/MerryDlg.h"
#include "state/hall/HallLinks.h"

void InstallLoversDialog()
{
    HallLinks().dialogs[HALL_MARRIAGE] = [](const SHallDialogArgs&) { return static_cast<IUIDialog*>(new CMerryDlg); };
}

void RemoveLoversDialog()
{
    HallLinks().dialogs[HALL_MARRIAGE] = nullptr;
}
