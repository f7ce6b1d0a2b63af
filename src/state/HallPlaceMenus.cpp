/*
 * Opens one of the hall's two popup menus and later tells which of its items was clicked. Both
 * functions build the item names from the same format and the same `places` flag, so a caller must
 * pass ClickedItem the flag the menu was opened with. The index it returns counts from 0, like the
 * entries of `disabled`.
 */
#include "state/HallPlaceMenus.h"

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "state/lobby/LobbyUi.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

namespace hallmenus {

void ShowHallMenu(bool places, const std::function<Ctl2D::CDelegate*()>& handler, std::initializer_list<int> disabled)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    SetCurrentPackage("Datas\\UI.bin");
    ui->CreatePopMenu("StateCommunityHall\\PopMenu.xml");
    const char* itemFormat = places ? "Apply_Pop%d" : "Formal_Pop%d";
    const int items = places ? kPlacesItems : kServicesItems;
    // `handler` is called anew for every item found, so it must be ready to supply several
    // delegates.
    for (int i = 0; i < items; ++i)
        if (Ctl2D::CCtlBase* item = lobbyui::Find(lobbyui::Format(itemFormat, i).c_str()))
            item->AddHandler(Ctl2D::kOnClick, handler());
    for (int i : disabled)
        lobbyui::Enable(lobbyui::Find(lobbyui::Format(itemFormat, i).c_str()), false);
    if (Ctl2D::CCtlBase* menu = lobbyui::Find(places ? "Apply_Pop_Menu" : "Formal_Pop_Menu"))
        menu->MoveToDefaultPos();
    lobbyui::Show(lobbyui::Find(places ? "Formal_Pop_Menu" : "Apply_Pop_Menu"), false);
}

int ClickedItem(Ctl2D::ICtlInput* sender, bool places)
{
    const char* itemFormat = places ? "Apply_Pop%d" : "Formal_Pop%d";
    for (int i = 0; i < (places ? kPlacesItems : kServicesItems); ++i) {
        Ctl2D::CCtlBase* item = lobbyui::Find(lobbyui::Format(itemFormat, i).c_str());
        // The check of `item` keeps a sender without a control from matching a menu item that does
        // not exist.
        if (sender && item && sender->GetCtl() == item)
            return i;
    }
    return -1;
}

} // namespace hallmenus
