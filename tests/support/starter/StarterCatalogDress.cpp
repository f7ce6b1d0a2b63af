#include "support/starter/StarterCatalogDress.h"

#include "support/files/ArchiveWriter.h"
#include "support/files/StageSceneWriter.h"
#include "support/starter/HouseCabinetStarter.h"
#include "support/starter/MatchLobbyStarter.h"
#include "support/starter/StarterDancers.h"
#include "support/starter/StarterEffects.h"
#include "support/starter/PetInfoDlgLayout.h"
#include "support/starter/TeachingStarter.h"

namespace testsupport {

const std::vector<std::pair<int32_t, std::string>>& StarterCatalogDressRows()
{
    static const std::vector<std::pair<int32_t, std::string>> rows = {
        {20001, "demo_man_coat01.x"},
        {20002, "demo_man_pant01.x"},
        {20003, "demo_woman_coat01.x"},
        {20004, "demo_woman_pant01.x"},
    };
    return rows;
}

uint32_t StarterCatalogDressColour(int32_t itemId)
{
    switch (itemId) {
    case 20001: return 0xFFFFC020; // gold
    case 20002: return 0xFF3858A8; // denim
    case 20003: return 0xFFFF6050; // coral
    case 20004: return 0xFF7048B0; // violet
    default: return 0;
    }
}

void AddStarterCatalogDress(ArchiveWriter& archive)
{
    std::string text;
    for (const auto& [id, name] : StarterCatalogDressRows()) {
        text += std::to_string(id) + " " + name + "\r\n";
        // The model worn and tried on: the default part's shape in the piece's own colour.
        const std::string stem = name.substr(0, name.find('.'));
        const int slot = name.find("_coat") != std::string::npos ? 2 : 3;
        archive.Add(fixture::PackageMember("Datas\\Avatar.bin", name), StarterPartMesh(slot, stem + ".dds"));
        // The shop's tiles show a coat or trousers by its show mesh, the name with "_" before
        // the dot; without it a tile of the goods stayed empty.
        const uint8_t sex = name.find("_man_") != std::string::npos ? 1 : 0;
        archive.Add(fixture::PackageMember("Datas\\Avatar.bin", stem + "_.x"), StarterShowMesh(slot, sex, stem + ".dds"));
        archive.Add(fixture::PackageMember("Datas\\Avatar.bin", stem + ".dds"),
                    StarterPartTexture(StarterCatalogDressColour(id)));
    }
    // The lesson tutors' items.
    for (const auto& [id, name] : TeachingTutorDressRows())
        text += std::to_string(id) + " " + name + "\r\n";
    // The match lobby's name plate.
    text += std::to_string(kMatchLobbyPlateItem) + " " + kMatchLobbyPlateFile + "\r\n";
    // The demo player's coat with an effect, on the man's starter coat.
    text += std::to_string(kStarterEffectCoatItem) + " starter_man_coat.msh\r\n";
    // The dancers' default parts and preset outfits.
    for (const auto& [id, name] : StarterDancerDressRows())
        text += std::to_string(id) + " " + name + "\r\n";
    // The demo pet bag's items: the pet dialog's item page shows their pictures.
    for (int32_t id : {kPetDemoRenameCard, kPetDemoCake})
        text += std::to_string(id) + " " + PetItemPictureName(id) + "\r\n";
    // The wardrobe's picture-only items.
    for (int32_t id : kCabinetPictureItems)
        text += std::to_string(id) + " " + CabinetPictureName(id) + "\r\n";
    archive.Add("Datas\\dress.txt", text);
}

} // namespace testsupport
