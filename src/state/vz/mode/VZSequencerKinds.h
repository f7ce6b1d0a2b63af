#pragma once
// The seven list kinds: how each generates its lists, which keys it counts and what its
// finishing and companion operations offer (the rest is CVZSequencerList's).
#include "state/vz/mode/VZSequencerList.h"

class CVZSequencerSync4 : public CVZSequencerList {
public:
    explicit CVZSequencerSync4(uint32_t seed) : CVZSequencerList(seed, KIND_SYNC4, false, false) {}
};

class CVZSequencerSync8 : public CVZSequencerList {
public:
    explicit CVZSequencerSync8(uint32_t seed) : CVZSequencerList(seed, KIND_SYNC8, true, false) {}
};

// Length 11 of StartFinish offers the special moves.
class CVZSequencerCrazy4 : public CVZSequencerList {
public:
    explicit CVZSequencerCrazy4(uint32_t seed) : CVZSequencerList(seed, KIND_CRAZY4, false, true) {}
};

class CVZSequencerCrazy8 : public CVZSequencerList {
public:
    explicit CVZSequencerCrazy8(uint32_t seed) : CVZSequencerList(seed, KIND_CRAZY8, true, true) {}
};

// Plays by itself: takes no keys, shows nothing, and every finishing stage is a special move
// without a reversed key; its match is whatever is offered.
class CVZSequencerCrazyAuto : public CVZSequencerList {
public:
    explicit CVZSequencerCrazyAuto(uint32_t seed) : CVZSequencerList(seed, KIND_CRAZY_AUTO, true, true) {}
    int32_t MatchInput() override { return candidates.empty() ? -1 : candidates[0].stepId; }
    bool CopyOut(std::vector<VZStep>&, VZStep&) override { return false; }
    bool OnKeys(const std::vector<SInputEvent>&) override { return false; }
    bool GetDisplay(VZStep&, VZStep&) override { return false; }
};

// The companion kinds: some keys of every sequence are the companion's.
class CVZSequencerPet : public CVZSequencerList {
public:
    explicit CVZSequencerPet(uint32_t seed) : CVZSequencerPet(seed, KIND_PET) {}
    bool StartFinishPet(int32_t len, bool allKeys) override;
    bool StartFirstPet(int32_t len, bool allKeys) override { return StartFromList(len, true, allKeys); }
    bool StartNextPet(int32_t, int32_t len, bool allKeys) override { return StartFromList(len, true, allKeys); }
    // Marks companion positions in petMask; the keys stay as they are.
    void MarkPetKeys(VZStep& s, uint32_t seed, int32_t len, bool allKeys, bool avoidReversed) override
    {
        MarkCompanionKeys(s, seed, len, allKeys, avoidReversed, false);
    }

protected:
    CVZSequencerPet(uint32_t seed, int32_t kind) : CVZSequencerList(seed, kind, false, false) {}
};

// Marks in hardPetMask and raises each marked key by 10: typed with S, A, D, W.
class CVZSequencerPetHard : public CVZSequencerPet {
public:
    explicit CVZSequencerPetHard(uint32_t seed) : CVZSequencerPet(seed, KIND_PET_HARD) {}
    void MarkPetKeys(VZStep& s, uint32_t seed, int32_t len, bool allKeys, bool avoidReversed) override
    {
        MarkCompanionKeys(s, seed, len, allKeys, avoidReversed, true);
    }
};
