#include "dialog/wardrobe/WardrobeLinks.h"

#include "dialog/wardrobe/HouseCabinetDlg.h"
#include "state/myhouse/MyHouseLinks.h"
#include "state/room/RoomDialogs.h"

void LinkWardrobeDialog(bool on)
{
    // The house room and the own house open the same wardrobe.
    std::function<IUIDialog*()> maker;
    if (on)
        maker = [] { return static_cast<IUIDialog*>(new CHouseCabinetDlg); };
    RoomLinks().dialogs.plain[RDLG_WARDROBE] = maker;
    MyHouseLinks().dialogs[CStateMyHouse::DLG_CABINET] = maker;
}
