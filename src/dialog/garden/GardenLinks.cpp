/*
 * Builds the garden dialogs for the room and for the player's own house, which reach this code
 * only through function pointers set by `InstallGardenDialogs`. Both hand over a dialog kind and a
 * list of 32-bit values. The own house's maker translates its slot into the room's kind and calls
 * the room's maker, so the argument layouts are kept in one place. Too few arguments or an unknown
 * kind are logged and give null; the dialogs are constructed here but not created.
 */
#include "dialog/garden/GardenLinks.h"

#include "state/myhouse/MyHouseLinks.h"

#include <string>
#include <vector>

#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/garden/CheckoutDlgs.h"
#include "dialog/garden/GetPlantDlg.h"
#include "dialog/garden/LingquDlg.h"
#include "dialog/garden/PlantDlg.h"
#include "dialog/garden/PlantDoDlg.h"
#include "dialog/minigame/PlantGameDlg.h"
#include "dialog/minigame/WormGameDlg.h"
#include "state/room/RoomDialogs.h"

namespace gardenlinks {

constexpr const char* kSource = ".\\dialog\\garden\\GardenLinks";

// The byte of an argument (the room hands bytes and balances as 32-bit values).
uint8_t Byte(const std::vector<int32_t>& args, size_t index) { return uint8_t(args[index] & 0xFF); }
// Keeps all 32 bits, so a balance above 2147483647 that arrived as a negative value becomes the
// right unsigned number again: -1 turns into 4294967295. Like `Byte` it does not check the index,
// so the argument count has to be checked first.
uint32_t Balance(const std::vector<int32_t>& args, size_t index) { return uint32_t(args[index]); }

// The order of the arguments is fixed by position, so a change in the room's list has to be
// matched here. Arguments beyond the sixth are ignored.
IUIDialog* MakePlant(const std::vector<int32_t>& args)
{
    // Pot number, M coins, G coins, gold leaves, price percentage, rich-tree flag.
    if (args.size() < 6) {
        coupledlg::Log(kSource, "MakePlant", "the plant panel needs 6 arguments, got " + std::to_string(args.size()));
        return nullptr;
    }
    return new CPlantDlg(Byte(args, 0), Balance(args, 1), Balance(args, 2), Balance(args, 3), Byte(args, 4), Byte(args, 5));
}

// The arguments a kind needs, logged when the room gave fewer.
bool Enough(const std::vector<int32_t>& args, size_t needed, const char* className)
{
    // Used as the condition in front of each `new` below, so the arguments are read only when
    // there are enough of them.
    if (args.size() >= needed)
        return true;
    coupledlg::Log(kSource, "MakeGardenDialog", std::string(className) + " needs " + std::to_string(needed) +
                                                    " arguments, got " + std::to_string(args.size()));
    return false;
}

} // namespace gardenlinks

IUIDialog* MakeGardenDialog(ERoomDialog kind, const std::vector<int32_t>& args)
{
    using namespace gardenlinks;
    switch (kind) {
    case RDLG_PLANT: return MakePlant(args);
    case RDLG_PLANT_DO: return Enough(args, 1, "CPlantDoDlg") ? new CPlantDoDlg(Byte(args, 0)) : nullptr;
    // The growth values are taken whole, while the flags and the pot index are cut to a byte. The
    // index counts from 0 here, unlike the pot number of the worm and plant games.
    case RDLG_MY_CHECKOUT:
        // Growth gained, charm flag, pot index, growth value after the care, double flag.
        return Enough(args, 5, "CMyCheckoutDlg")
                   ? new CMyCheckoutDlg(Balance(args, 0), Byte(args, 1), Byte(args, 2), Balance(args, 3), Byte(args, 4))
                   : nullptr;
    case RDLG_OTHER_CHECKOUT: return Enough(args, 1, "COtherCheckoutDlg") ? new COtherCheckoutDlg(Balance(args, 0)) : nullptr;
    case RDLG_GET_PLANT:
        // Product, kind code, badge flag.
        return Enough(args, 3, "CGetPlantDlg") ? new CGetPlantDlg(Balance(args, 0), Byte(args, 1), Byte(args, 2)) : nullptr;
    // Pot number, together flag.
    case RDLG_WORM_GAME: return Enough(args, 2, "CWormGameDlg") ? new CWormGameDlg(Byte(args, 0), Byte(args, 1)) : nullptr;
    case RDLG_PLANT_GAME: return Enough(args, 2, "CPlantGameDlg") ? new CPlantGameDlg(Byte(args, 0), Byte(args, 1)) : nullptr;
    case RDLG_PLANT_REWARD: return Enough(args, 1, "CLingquDlg") ? new CLingquDlg(Balance(args, 0)) : nullptr;
    default:
        coupledlg::Log(kSource, "MakeGardenDialog", "no garden dialog of kind " + std::to_string(int(kind)));
        return nullptr;
    }
}

// The slot numbers belong to another enum than the room's kinds, so each is mapped by name and
// never cast. There is no slot for the result of watering another player's plant. A short argument
// list is logged by `MakeGardenDialog`, not here.
IUIDialog* MakeMyHouseGardenDialog(CStateMyHouse::EDialog slot, const std::vector<int32_t>& args)
{
    // The own house passes the room's arguments for the same dialogs; only its slots are its own.
    switch (slot) {
    case CStateMyHouse::DLG_PLANT: return MakeGardenDialog(RDLG_PLANT, args);
    case CStateMyHouse::DLG_PLANT_DO: return MakeGardenDialog(RDLG_PLANT_DO, args);
    case CStateMyHouse::DLG_CHECKOUT: return MakeGardenDialog(RDLG_MY_CHECKOUT, args);
    case CStateMyHouse::DLG_GET_PLANT: return MakeGardenDialog(RDLG_GET_PLANT, args);
    case CStateMyHouse::DLG_LINGQU: return MakeGardenDialog(RDLG_PLANT_REWARD, args);
    case CStateMyHouse::DLG_WORM_GAME: return MakeGardenDialog(RDLG_WORM_GAME, args);
    case CStateMyHouse::DLG_PLANT_GAME: return MakeGardenDialog(RDLG_PLANT_GAME, args);
    default:
        coupledlg::Log(gardenlinks::kSource, "MakeMyHouseGardenDialog", "no garden dialog in house slot " + std::to_string(int(slot)));
        return nullptr;
    }
}

// Has to run before the room or the own house can open a garden dialog through these links. A new
// dialog needs a case in `MakeGardenDialog`, and one in `MakeMyHouseGardenDialog` if the own house
// shows it too; the links themselves stay as they are.
void InstallGardenDialogs()
{
    RoomLinks().dialogs.garden = &MakeGardenDialog;
    MyHouseLinks().garden = &MakeMyHouseGardenDialog;
}

// Clears both links together, so that neither the room nor the own house keeps a maker the other
// has lost.
void RemoveGardenDialogs()
{
    RoomLinks().dialogs.garden = nullptr;
    MyHouseLinks().garden = nullptr;
}
