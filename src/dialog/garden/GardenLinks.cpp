#include "dialog/garden/GardenLinks.h"

#include <string>
#include <vector>

#include "dialog/baby/CoupleDlgUi.h"
#include "dialog/garden/PlantDlg.h"
#include "state/room/RoomDialogs.h"

namespace gardenlinks {

constexpr const char* kSource = ".\\dialog\\garden\\GardenLinks";

// The byte of an argument (the room hands bytes and balances as 32-bit values).
uint8_t Byte(const std::vector<int32_t>& args, size_t index) { return uint8_t(args[index] & 0xFF); }
uint32_t Balance(const std::vector<int32_t>& args, size_t index) { return uint32_t(args[index]); }

IUIDialog* MakePlant(const std::vector<int32_t>& args)
{
    // Pot number, M coins, G coins, gold leaves, price percentage, rich-tree flag.
    if (args.size() < 6) {
        coupledlg::Log(kSource, "MakePlant", "the plant panel needs 6 arguments, got " + std::to_string(args.size()));
        return nullptr;
    }
    return new CPlantDlg(Byte(args, 0), Balance(args, 1), Balance(args, 2), Balance(args, 3), Byte(args, 4), Byte(args, 5));
}

} // namespace gardenlinks

void InstallGardenDialogs()
{
    RoomLinks().dialogs.garden = [](ERoomDialog kind, const std::vector<int32_t>& args) -> IUIDialog* {
        switch (kind) {
        case RDLG_PLANT: return gardenlinks::MakePlant(args);
        default:
            coupledlg::Log(gardenlinks::kSource, "InstallGardenDialogs",
                           "no garden dialog of kind " + std::to_string(int(kind)));
            return nullptr;
        }
    };
}

void RemoveGardenDialogs() { RoomLinks().dialogs.garden = nullptr; }
