#pragma once
// The fixed tables of the stage scenes: the map-object rows and frame lists of each scene number
// (StageCatalogue.inc) and the package names.
#include <cstdint>
#include <string>

// One map object: package below Datas\scene\Mapobj (without ".bin"), the base name of its mesh
// and hierarchy, the base name of its motion (null for none) and its position.
struct SMapObjRow {
    const char* package;
    const char* mesh;
    const char* motion;
    float position[3];
};

// A frame list: its package below Datas\scene\Mapobj and a run of names in the name table.
struct SFrameListDef {
    const char* package;
    uint32_t first;
    uint32_t count;
};

struct SStageSceneDef {
    int32_t number;
    const SMapObjRow* rows;
    uint32_t rowCount;
    const SFrameListDef* lists;
    uint32_t listCount;
};

namespace stagecat {

// The rows of a scene number, or null when it has none.
const SStageSceneDef* FindScene(int32_t number);
const char* FrameName(uint32_t index);
uint32_t FrameNameCount();
uint32_t SceneDefCount();
// "Datas\scene\Mapobj\<path>.bin".
std::string MapObjPackage(const char* path);

} // namespace stagecat
