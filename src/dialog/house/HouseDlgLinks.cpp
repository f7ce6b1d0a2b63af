/*
 * Installs or removes the makers through which other screens open the house information dialog for
 * a named player. Each slot gets a factory when on is true and an empty function otherwise, so a
 * caller must test its slot before calling it.
 */
#include "dialog/house/HouseDlgLinks.h"

#include <memory>
#include <string>

#include "dialog/house/CohabitHouseInfoDlg.h"
#include "dialog/lobby/RoomInformationDlg.h"
#include "state/family/StateFamilyCenter.h"
#include "state/hall/HallLinks.h"
#include "state/lobby/LobbyDialogForwarder.h"
#include "state/lobby/LobbyHooks.h"
#include "state/room/RoomDialogs.h"

namespace housedlglinks {

// A null name becomes an empty string, as std::string cannot be built from null. The caller
// receives a newly allocated dialog.
IUIDialog* MakeByName(const char* name) { return new CMyCohabitHouseInfoDlg(name ? name : ""); }

} // namespace housedlglinks

void LinkHouseDialogs(bool on)
{
    using namespace housedlglinks;
    // The empty function names its type so that both arms of the conditional can convert to it.
    RoomLinks().dialogs.cohabitInfo = on ? [](const std::string& name) { return MakeByName(name.c_str()); }
                                         : std::function<IUIDialog*(const std::string&)>();
    HallLinks().dialogs[HALL_HOUSE_INFO] = on ? [](const SHallDialogArgs& args) { return MakeByName(args.name.c_str()); }
                                              : std::function<IUIDialog*(const SHallDialogArgs&)>();
    RoomInfoDlgLinks().houseInfo = on ? &MakeByName : std::function<IUIDialog*(const char*)>();
    FamilyCenterLinks().cohabitHouseInfo = on ? &MakeByName : std::function<IUIDialog*(const char*)>();
    // The lobby expects an ILobbyDialog, so the dialog is wrapped in a forwarder here.
    LobbyLinks().dialogs.visitedHouse =
        on ? [](const char* name) -> ILobbyDialog* { return new CLobbyDialogForwarder<CMyCohabitHouseInfoDlg>(name ? name : ""); }
           : std::function<ILobbyDialog*(const char*)>();
}
