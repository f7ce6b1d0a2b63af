#include "system/stage/PlantModel.h"

namespace {
#include "system/stage/PlantModels.inc"
} // namespace

namespace plantmodel {

const char* ChooseMesh(int style, int kind, int stage, bool myHouse)
{
    if (style < 0 || style > 2 || kind < 0)
        return nullptr;
    if (kind == 0)
        return kPotMeshes[style];
    const int k = kind <= 16 ? kind : kind - 4;
    const bool houseFlower = myHouse && kind >= 19 && kind <= 22;
    int block = -1;
    switch (stage) {
    case 1:
        return kind == 10 ? kSpecialSprouts[style] : kPlantBlocks[style][0];
    case 2:
        if (houseFlower)
            return kMyHouseExtra[kind - 19];
        block = k;
        break;
    case 3:
        if (houseFlower)
            return kMyHouseExtra[4 + kind - 19];
        block = k + 14;
        break;
    default:
        return nullptr;
    }
    // Kinds the tables do not reach have no mesh here; the pot code then shows the style's pot.
    return block >= 0 && block < 29 ? kPlantBlocks[style][block] : nullptr;
}

} // namespace plantmodel
