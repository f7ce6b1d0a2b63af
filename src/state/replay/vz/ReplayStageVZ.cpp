/*
 * Turns a recorded mode, a scene number and a player count into the folder, engine and camera
 * loads of a stage. CameraLoads takes its list numbers from CameraIndices and marks each with
 * whether the pet opening applies, so both must agree on which scenes have lists of their own.
 */
#include "state/replay/vz/ReplayStageVZ.h"

#include "state/vz/mode/VZModeCrazy.h"
#include "state/vz/mode/VZModeFree.h"
#include "state/vz/mode/VZModeNormal.h"
#include "state/vz/mode/VZModePet.h"
#include "state/vz/mode/VZModeSync.h"

namespace vzreplay {

namespace {

constexpr const char* kFolders[10] = {
    "GamePlay_VZ\\VZ_Normal\\", "GamePlay_VZ\\VZ_Free\\",   "GamePlay_VZ\\VZ_Sync4\\",  "GamePlay_VZ\\VZ_Sync8\\",
    "GamePlay_VZ\\VZ_Sync8\\",  "GamePlay_VZ\\VZ_Crazy4\\", "GamePlay_VZ\\VZ_Crazy8\\", "GamePlay_VZ\\VZ_PET\\",
    "GamePlay_VZ\\VZ_PET_HARD\\", "GamePlay_VZ\\VZ_FAMILY\\",
};

constexpr uint32_t kMostPlayers = 6;
constexpr uint32_t kTeamPlayers = 4; // from four players on the scene's second list

// The scene's own base index, or -1 for the default.
int32_t SceneBase(int32_t s)
{
    // Bases are even, which leaves the odd number after each for four or more players: scene 3
    // gives 10, scene 10 gives 24.
    if (s >= 3 && s <= 10)
        return 10 + 2 * (s - 3);
    if (s == 12 || s == 13)
        return 26;
    if (s >= 14 && s <= 31)
        return 28 + 2 * (s - 14);
    if (s == 256)
        return 70;
    if (s == 257)
        return 72;
    return -1;
}

bool PetOpening(int32_t scene, uint32_t players, bool sceneList, uint32_t index)
{
    if (!sceneList)
        return index != 1; // the default of none to three players keeps the plain list
    // Scenes 29, 30, 256 and 257 take the opening only from four players on; scenes 31 to 34 never
    // do.
    if (players >= kTeamPlayers)
        return (scene >= 3 && scene <= 30) || scene == 256 || scene == 257;
    return scene >= 3 && scene <= 28;
}

} // namespace

const char* ModeFolder(uint8_t mode) { return mode < 10 ? kFolders[mode] : nullptr; }

EModeClass ModeClass(uint8_t mode)
{
    if (mode == 1)
        return MODE_FREE;
    if (mode >= 2 && mode <= 4)
        return MODE_SYNC;
    if (mode == 5 || mode == 6)
        return MODE_CRAZY;
    if (mode == 7 || mode == 8)
        return MODE_PET;
    return MODE_NORMAL;
}

// The engine is allocated here and not kept, so the caller must take ownership of it.
CVZMode* CreateReplayMode(uint8_t mode)
{
    switch (ModeClass(mode)) {
    case MODE_FREE:
        return new CVZModeFree;
    case MODE_SYNC:
        return new CVZModeSync;
    case MODE_CRAZY:
        return new CVZModeCrazy;
    case MODE_PET:
        return new CVZModePet;
    case MODE_NORMAL:
        break;
    }
    return new CVZModeNormal;
}

std::vector<uint32_t> CameraIndices(int32_t scene, uint32_t players)
{
    if (players > kMostPlayers)
        return {0};
    const uint32_t extra = players >= kTeamPlayers ? 1 : 0;
    std::vector<uint32_t> lists;
    if (scene == 32)
        lists = {64, 64, 68};
    else if (scene == 33)
        lists = {64, 68};
    else if (scene == 34)
        lists = {68};
    else if (const int32_t base = SceneBase(scene); base >= 0)
        lists = {uint32_t(base)};
    else
        return {players >= kTeamPlayers ? 0u : players == 1 ? 6u : 1u};
    // Only scene lists get here, as the default has already been chosen by player count. Scene 32
    // with five players gives 65, 65, 69; the repeated list stays in.
    for (uint32_t& l : lists)
        l += extra;
    return lists;
}

std::vector<vzplay::SCameraLoad> CameraLoads(uint8_t mode, int32_t scene, uint32_t players)
{
    const bool pet = mode == 7 || mode == 8;
    const bool sceneList = players <= kMostPlayers && (SceneBase(scene) >= 0 || (scene >= 32 && scene <= 34));
    std::vector<vzplay::SCameraLoad> loads;
    for (uint32_t index : CameraIndices(scene, players)) {
        // Above six players the only index is 0, which PetOpening would accept as a default, so
        // the count is tested first.
        const bool opening = pet && players <= kMostPlayers && PetOpening(scene, players, sceneList, index);
        loads.push_back({opening, index});
    }
    return loads;
}

} // namespace vzreplay
