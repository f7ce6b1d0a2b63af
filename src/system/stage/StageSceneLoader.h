#pragma once
// The loading steps of CStageScene shared by StageSceneLoad.cpp and StageSceneBuilds.cpp.
#include <cstdint>

#include "system/stage/StageCatalogue.h"
#include "system/stage/StageScene.h"

// How one object row is made.
struct SStageObjectOptions {
    bool lighting = false; // leave lighting on (no SetLighting (0))
    bool addToRoot = true;
    bool blendMotion = false;
};

class CStageSceneLoader {
public:
    using SObjectOptions = SStageObjectOptions;

    // The standard object pass over the scene's catalogue rows, from object `first` on (the
    // arrays must hold first + rowCount objects).
    static void StandardPass(CStageScene& s, const SStageSceneDef& def, uint32_t first = 0,
                             const SObjectOptions& options = SObjectOptions());
    static void LoadObject(CStageScene& s, uint32_t index, const SMapObjRow& row, const SObjectOptions& options);
    // Every frame list of the catalogue row, in order.
    static void LoadFrameLists(CStageScene& s, const SStageSceneDef& def);
    // Runs the build of the scene number (step 4 of loading).
    static void Build(CStageScene& s, const SStageSceneDef* def);

    // Special builds (StageSceneBuilds.cpp).
    static void BuildHalos(CStageScene& s, CBillboardSet** sets, uint32_t count, const char* texture, float size,
                           const plat::math::Vector3* positions, bool fromScenePackage);
    static void BuildTileFloor(CStageScene& s, const SStageSceneDef& def);
    static void BuildLampRings(CStageScene& s, const SStageSceneDef& def);
    static void BuildWedding(CStageScene& s, const SStageSceneDef& def);
    static void BuildCohabitHouse(CStageScene& s, const SStageSceneDef& def);
    static void BuildMyHouse(CStageScene& s, const SStageSceneDef& def);
    static void BuildHall(CStageScene& s, const SStageSceneDef& def);
    static void BuildRoomPlatform(CStageScene& s, const SStageSceneDef& def);
    static void LoadPlantIcons(CStageScene& s);
};
