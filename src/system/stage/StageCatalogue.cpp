/*
 * Finds scene definitions by number and frame names by index in tables included into this file
 * alone, and builds package paths.
 */
#include "system/stage/StageCatalogue.h"

namespace {
#include "system/stage/StageCatalogue.inc"
} // namespace

namespace stagecat {

const SStageSceneDef* FindScene(int32_t number)
{
    for (const SStageSceneDef& def : kSceneDefs)
        if (def.number == number)
            return &def;
    return nullptr;
}

const char* FrameName(uint32_t index)
{
    // An index past the table gives an empty string instead of null.
    return index < kFrameNameCount ? kFrameNames[index] : "";
}

uint32_t FrameNameCount()
{
    return kFrameNameCount;
}

uint32_t SceneDefCount()
{
    return uint32_t(sizeof kSceneDefs / sizeof kSceneDefs[0]);
}

std::string MapObjPackage(const char* path)
{
    return std::string("Datas\\scene\\Mapobj\\") + path + ".bin";
}

} // namespace stagecat
