#pragma once
// The picture folders the preloader registers for a state number, each with the group number it
// is registered under; some depend on the state the player is in now. State 10 also names the
// folders it unloads once its own are in.
#include <cstdint>
#include <vector>

struct SPicFolderLoad {
    const char* folder;
    uint32_t group;
};

struct SStatePicGroup {
    std::vector<SPicFolderLoad> loads;
    std::vector<const char*> unloads;
};

// Empty for a number without folders.
SStatePicGroup GetStatePicGroup(int stateId, int currentState);
