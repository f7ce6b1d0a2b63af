#pragma once
// The list kinds (sync, crazy and companion modes), in which every player must type the same
// sequences: Generate turns the shared seed into fixed lists, for each length 1..11 the step ids
// of that length in a seeded order, twenty finishing moves and, in the crazy kinds, twenty
// eleven-key special moves. Each request offers exactly one sequence, the next of its list.
#include "state/vz/mode/VZSequencer.h"

class CVZSequencerList : public CVZSequencer {
public:
    static constexpr int kFinishMoves = 20;
    static constexpr int kSpecialMoves = 20;

    bool Generate(uint32_t seed) override;
    int32_t MatchInput() override;
    bool OnKeys(const std::vector<SInputEvent>& events) override;
    bool IsFinishId(int32_t stepId) override { return stepId >= -5 && stepId <= -3; }
    bool GetDisplay(VZStep& inputOut, VZStep& firstOut) override;
    bool StartFinish(int32_t len) override;
    bool StartFree(int32_t) override { return false; }
    bool StartFirst(int32_t len) override;
    bool StartNext(int32_t stepId, int32_t len) override;

    const std::vector<uint16_t>& GetCursors() const { return cursors; }
    const std::vector<std::vector<uint16_t>>& GetIds() const { return ids; }
    const std::vector<VZStep>& GetFinishList() const { return finishList; }
    const std::vector<VZStep>& GetSpecialList() const { return specialList; }

protected:
    // `eightKeyForm`: lists mix both layouts and moves use eight keys; `specialForm`: the crazy
    // kinds' special moves.
    CVZSequencerList(uint32_t seed, int32_t kind, bool eightKeyForm, bool specialForm);

    // The next sequence of length `len`; `companion` marks companion keys (flag `allKeys`)
    // instead of reversing keys.
    bool StartFromList(int32_t len, bool companion, bool allKeys);
    // The next move of `list` (reversed key unless `plain`), companion keys when asked.
    bool StartFromMoves(const std::vector<VZStep>& list, uint16_t& cursor, bool plain, bool companion, int32_t len, bool allKeys);
    // The companion kinds' marking; `hard` raises the marked keys to companion keys.
    void MarkCompanionKeys(VZStep& s, uint32_t seed, int32_t len, bool allKeys, bool avoidReversed, bool hard);

    std::vector<uint16_t> cursors;
    std::vector<std::vector<uint16_t>> ids;
    std::vector<VZStep> finishList;
    // Crazy kinds only.
    std::vector<VZStep> specialList;
    uint16_t specialCursor = 0;

private:
    const bool eightKeyForm;
    const bool specialForm;
};
