#include "dialog/wardrobe/WardrobeLinks.h"

#include "dialog/wardrobe/AvtDepartDlg.h"
#include "dialog/wardrobe/HouseCabinetDlg.h"
#include "state/room/RoomDialogs.h"

void LinkWardrobeDialog(bool on)
{
    RoomLinks().dialogs.plain[RDLG_WARDROBE] =
        on ? [] { return static_cast<IUIDialog*>(new CHouseCabinetDlg); } : std::function<IUIDialog*()>();
    // The split dialog the wardrobe hands a permanent item to.
    RoomLinks().dialogs.itemSplit =
        on ? [](const SRoomSplitRequest& request) {
            return static_cast<IUIDialog*>(new CAvtDepartDlg(request.item, request.records, request.index));
        }
           : std::function<IUIDialog*(const SRoomSplitRequest&)>();
}
