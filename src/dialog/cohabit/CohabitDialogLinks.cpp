#include "dialog/cohabit/CohabitDialogLinks.h"

#include <new>

#include "dialog/cohabit/CohabitTaskDlg.h"
#include "dialog/cohabit/SearchRoommateDlg.h"
#include "dialog/photo/PhotoStickerDlg.h"
#include "state/cohabit/CohabitHouseLinks.h"
#include "state/hall/HallLinks.h"
#include "state/room/RoomDialogs.h"

void LinkCohabitDialogs(bool on)
{
    auto& room = RoomLinks().dialogs.plain[RDLG_COHABIT_TASK];
    auto& house = CohabitHouseLinks().dialogs[CStateCohabitHouse::DLG_TASK];
    auto& hall = HallLinks().dialogs[HALL_ROOMMATE_SEARCH];
    auto& booth = CohabitHouseLinks().photoBooth;
    room = nullptr;
    house = nullptr;
    hall = nullptr;
    booth = nullptr;
    if (!on)
        return;
    room = []() -> IUIDialog* { return new (std::nothrow) CCohabitTaskDlg(); };
    house = room;
    hall = [](const SHallDialogArgs&) -> IUIDialog* { return new (std::nothrow) CSearchRoommateDlg(); };
    booth = [](uint8_t mode, const CPlayerInfo* own, const CPlayerInfo* other) -> IUIDialog* {
        return new (std::nothrow) CPhotoStickerDlg(mode, own, other);
    };
}
