#pragma once
// The normal mode (mode byte 0 and every byte above 9): the engine's ladder as it stands; a
// ready finishing move whose hit never came is judged (and fails) once the miss zone passes.
#include "state/vz/mode/VZMode.h"

class CVZModeNormal : public CVZMode {
public:
    void OnPlayBar(ArrowQueue& queue) override;
    int32_t FallBackLevel() override;
};
