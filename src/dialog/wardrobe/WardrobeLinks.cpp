#include "dialog/wardrobe/WardrobeLinks.h"

#include "dialog/wardrobe/AvtDepartDlg.h"
#include "dialog/wardrobe/HouseCabinetDlg.h"
#include "state/myhouse/MyHouseLinks.h"
#include "state/room/RoomDialogs.h"

void LinkWardrobeDialog(bool on)
{
    // The house room and the own house open the same wardrobe and the same split dialog.
    std::function<IUIDialog*()> maker;
    std::function<IUIDialog*(const SRoomSplitRequest&)> split;
    if (on) {
        maker = [] { return static_cast<IUIDialog*>(new CHouseCabinetDlg); };
        // The split dialog the wardrobe hands a permanent item to.
        split = [](const SRoomSplitRequest& request) {
            return static_cast<IUIDialog*>(new CAvtDepartDlg(request.item, request.records, request.index));
        };
    }
    RoomLinks().dialogs.plain[RDLG_WARDROBE] = maker;
    RoomLinks().dialogs.itemSplit = split;
    MyHouseLinks().dialogs[CStateMyHouse::DLG_CABINET] = maker;
    MyHouseLinks().itemSplit = split;
}
