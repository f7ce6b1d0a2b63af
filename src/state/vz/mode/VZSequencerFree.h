#pragma once
// The free kind: nothing is offered; the player types freely and the keys are matched against
// every unused step of the chosen length. Finishing moves work as in the normal kind.
#include "state/vz/mode/VZSequencer.h"

class CVZSequencerFree : public CVZSequencer {
public:
    explicit CVZSequencerFree(uint32_t seed);

    bool Generate(uint32_t) override { return true; }
    int32_t MatchInput() override;
    bool OnKeys(const std::vector<SInputEvent>& events) override;
    bool IsFinishId(int32_t stepId) override { return stepId >= -5 && stepId <= -3; }
    bool GetDisplay(VZStep& inputOut, VZStep& firstOut) override;
    bool StartFinish(int32_t len) override;
    bool StartFree(int32_t len) override;
    bool StartFirst(int32_t) override { return false; }
    bool StartNext(int32_t, int32_t) override { return false; }

    int32_t finishStage = 0;
    uint8_t GetFreePhase() const { return freePhase; }
    int32_t GetFreeLength() const { return freeLength; }

private:
    StepRows FreeRows() const;

    uint8_t freePhase = 0;
    int32_t freeLength = 0;
    uint32_t finishSeed;
};
