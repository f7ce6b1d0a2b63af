/*
 * Installs or removes the maker through which the lobby creates a new item bag dialog.
 */
#include "dialog/itembag/ItemBagLinks.h"

#include "dialog/itembag/ItemDlg.h"
#include "state/lobby/LobbyHooks.h"

void LinkItemBagDialogs(bool on)
{
    auto& maker = LobbyLinks().dialogs.itemBag;
    if (on)
        maker = []() -> ILobbyDialog* { return new CItemDlg(); };
    else
        maker = nullptr;
}
