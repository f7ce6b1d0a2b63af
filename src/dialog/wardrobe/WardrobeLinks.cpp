#include "dialog/wardrobe/WardrobeLinks.h"

#include "dialog/wardrobe/HouseCabinetDlg.h"
#include "state/room/RoomDialogs.h"

void LinkWardrobeDialog(bool on)
{
    RoomLinks().dialogs.plain[RDLG_WARDROBE] =
        on ? [] { return static_cast<IUIDialog*>(new CHouseCabinetDlg); } : std::function<IUIDialog*()>();
}
