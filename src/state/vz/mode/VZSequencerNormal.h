#pragma once
// The normal kind: the player climbs from one-key steps to longer ones, each offer up to three
// steps that the linked index gives as successors of a step one key shorter; at the top lengths
// a free phase lets him type any unused step of those lengths; the play mode opens stages of
// finishing moves.
#include "state/vz/mode/VZSequencer.h"

class CVZSequencerNormal : public CVZSequencer {
public:
    explicit CVZSequencerNormal(uint32_t seed);

    bool Generate(uint32_t) override { return true; }
    int32_t MatchInput() override;
    bool OnKeys(const std::vector<SInputEvent>& events) override;
    bool IsEightKeys() override { return eightKeys != 0; }
    void SetEightKeys(bool on) override { eightKeys = on ? 1 : 0; }
    bool IsFreeLength(int32_t len) override;
    bool IsFinishId(int32_t stepId) override { return stepId >= -5 && stepId <= -3; }
    bool GetDisplay(VZStep& inputOut, VZStep& firstOut) override;
    bool StartFinish(int32_t len) override;
    bool StartFree(int32_t len) override;
    bool StartFirst(int32_t len) override;
    bool StartNext(int32_t stepId, int32_t len) override;

    // Read and written by the play mode.
    int32_t finishStage = -1;
    uint8_t GetFreePhase() const { return freePhase; }
    uint32_t GetFinishSeed() const { return finishSeed; }

private:
    // The free lengths, longer first, in the rows of the current layout (or the four-key rows).
    StepRows FreeRows(bool fourKeyRows) const;
    // Reversed keys while reverse is on and the wanted length is above 5, then the stamp.
    void Offer(VZStep& s, int32_t len);

    uint8_t eightKeys = 0;
    uint8_t freePhase = 0;
    uint32_t finishSeed;
};
