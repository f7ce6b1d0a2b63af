#pragma once
// The game manager's fixed sequences as data (see QelGameMgr.h).
#include <cstddef>

class CQelGameMgr;

struct SGameStep {
    const char* name;
    void (*run)(CQelGameMgr& game); // null: the service is not in this client yet
};

extern const SGameStep kGameInitializeSteps[];
extern const size_t kGameInitializeStepCount;
extern const SGameStep kGameUpdateSteps[];
extern const size_t kGameUpdateStepCount;
extern const SGameStep kGameRenderSteps[];
extern const size_t kGameRenderStepCount;
extern const SGameStep kGameShutdownSteps[];
extern const size_t kGameShutdownStepCount;
