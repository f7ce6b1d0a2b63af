#pragma once
// Where the running client reaches the garden's dialogs: the house room's maker of the garden
// kinds (the plant panel of an empty pot, the care panel, the care results, the harvest and the
// reward draw, the plant and worm mini-games) and the own house's maker of the same dialogs. The
// system root installs both with the garden data.
#include <cstdint>
#include <vector>

#include "state/myhouse/StateMyHouse.h"
#include "state/room/RoomDialogs.h"

class IUIDialog;

// The dialog of a garden kind from the room's arguments (RoomDialogs.h); null, logged, for a kind
// without a class here or too few arguments.
IUIDialog* MakeGardenDialog(ERoomDialog kind, const std::vector<int32_t>& args);
// The own house's garden slots, made as the room's kinds.
IUIDialog* MakeMyHouseGardenDialog(CStateMyHouse::EDialog slot, const std::vector<int32_t>& args);
void InstallGardenDialogs();
void RemoveGardenDialogs();
