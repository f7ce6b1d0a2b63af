#include "support/starter/HouseStarter.h"

#include <array>
#include <set>
#include <string>

#include "data/garden/PlantKinds.h"
#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"
#include "support/files/StageSceneWriter.h"
#include "support/starter/GameplayPictures.h"
#include "system/stage/HousePots.h"
#include "system/stage/PlantModel.h"
#include "system/stage/StageCatalogue.h"

namespace testsupport {

const std::vector<SGameplayPicture>& HousePictures()
{
    static const std::vector<SGameplayPicture> pictures = {
        {"PlantExpr\\", "expr100.an", 16, 16, 3, 0xFFF0F0F0u},
        {"PlantExpr\\", "exprjiaoshui.an", 16, 16, 3, 0xFF2080FFu},
        {"PlantExpr\\", "exprshifei.an", 16, 16, 3, 0xFFC08020u},
        {"PlantExpr\\", "exprzhuochong.an", 16, 16, 3, 0xFFE02020u},
        {"PlantExpr\\", "exprother.an", 16, 16, 3, 0xFFC040C0u},
        {"PlantExpr\\", "exprshouhuo.an", 16, 16, 3, 0xFFFFD020u},
        {"PlantTip\\", "planttip.an", 16, 16, 4, 0xFF40E0A0u},
    };
    return pictures;
}

void AddHouseStarterFiles(ArchiveWriter& archive)
{
    for (const auto& [member, bytes] : PictureFolderFiles(HousePictures()))
        archive.Add("UI\\" + member, bytes);
    archive.Add("UI\\PhotoSticker\\PS_BG_1.png",
                PngBytes(408, 280, std::vector<uint32_t>(size_t(408) * 280, kHousePhotoBackgroundColour)));
    // The pots and plants first: the scene writer keeps the first file of a name.
    fixture::StageSceneWriter scene(archive);
    const std::string plant = plantmodel::kCohabitPackage;
    const std::array<float, 3> centre = {0, kHousePotHalf, 0};
    std::set<std::string> written;
    for (int style = 0; style < 3; ++style)
        for (int kind = 0; kind <= 30; ++kind)
            for (int stage = kind ? 1 : 0; stage <= (kind ? 3 : 0); ++stage) {
                const char* mesh = plantmodel::ChooseMesh(style, kind, stage, false);
                if (!mesh || !written.insert(mesh).second)
                    continue;
                const char* texture = kind ? "house_plant.dds" : "house_pot.dds";
                scene.AddFile(fixture::PackageMember(plant, mesh), fixture::WriteMsh({fixture::BoxPart(centre, kHousePotHalf, texture)}));
            }
    // The plant panel's previews that no pot shows (the mystery tree's, the flowers').
    for (size_t index = 0; index < garden::kPanelPlants; ++index)
        for (const char* stem : garden::kPlantPreviewMeshes[index]) {
            const std::string mesh = std::string(stem) + ".msh";
            if (written.insert(mesh).second)
                scene.AddFile(fixture::PackageMember(plant, mesh.c_str()),
                              fixture::WriteMsh({fixture::BoxPart(centre, kHousePotHalf, "house_plant.dds")}));
        }
    // The pots' idle clips: the house scenes fetch them every frame, and a missing clip is looked
    // for on disk again each time.
    for (const char* clip : housepots::kPlantMotions)
        if (written.insert(clip).second)
            scene.AddFile(fixture::PackageMember(plant, clip), fixture::WriteMot({fixture::MotTrack{}}, 30.0f));
    scene.AddTextures(plant, {"house_pot.dds"}, kHousePotColour);
    scene.AddTextures(plant, {"house_plant.dds"}, kHousePlantColour);
    // The sofa before its scene, whose stand-in the writer then leaves alone.
    const std::string sofa = "CohabitSecondary\\shafa";
    scene.AddMapObject(sofa, "shafa", nullptr,
                       {fixture::BoxPart({kHouseSofaX, kHouseSofaHalf, kHouseSofaZ}, kHouseSofaHalf, "house_sofa.dds")});
    scene.AddTextures(stagecat::MapObjPackage(sofa.c_str()), {"house_sofa.dds"}, kHouseSofaColour);
    // The task board (object 4, the scene's first furnishing) stands above the sofa.
    const std::string board = "CohabitSecondary\\diannaozuo";
    scene.AddMapObject(board, "diannaozuo", nullptr,
                       {fixture::BoxPart({kHouseSofaX, kHouseTaskBoardY, kHouseSofaZ}, kHouseSofaHalf, "house_board.dds")});
    scene.AddTextures(stagecat::MapObjPackage(board.c_str()), {"house_board.dds"}, kHouseTaskBoardColour);
    // The photo frame (object 10), which shows the house photo once it is drawn.
    const std::string frame = "CohabitSecondary\\photo";
    scene.AddMapObject(frame, "photo", nullptr,
                       {fixture::BoxPart({kHousePhotoFrameX, kHouseTaskBoardY, kHouseSofaZ}, kHousePhotoFrameHalf,
                                         "house_photo.dds")});
    scene.AddTextures(stagecat::MapObjPackage(frame.c_str()), {"house_photo.dds"}, kHousePhotoFrameColour);
    // The wall (object 12), whose texture a wallpaper item replaces.
    const std::string wall = "CohabitSecondary\\qiangzhi";
    scene.AddMapObject(wall, "qiangzhi", nullptr,
                       {fixture::BoxPart({kHouseWallX, kHouseTaskBoardY, kHouseSofaZ}, kHouseWallHalf, "house_wall.dds")});
    scene.AddTextures(stagecat::MapObjPackage(wall.c_str()), {"house_wall.dds"}, kHouseWallColour);
    for (int32_t number : {39, 40, 41})
        scene.AddScene(number);
}

} // namespace testsupport
