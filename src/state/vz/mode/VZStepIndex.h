#pragma once
// A sequencer's index of the song's steps (g_VZStepList as it stands when built): by id, by key
// count per layout, with used marks for the free phases and, for the normal kind, links from
// every step to a few steps one key longer. Its draws come from its own generator seeded with
// the sequencer's seed, so two players with the same seed and list get the same index.
#include <cstdint>
#include <map>
#include <vector>

#include "state/vz/mode/MTRandom.h"
#include "state/vz/mode/VZStep.h"

struct VZStepEntry {
    static constexpr int kMaxLinks = 30;

    VZStepInfo info;
    int32_t used = 0;
    int32_t prevCount = 0;
    int32_t nextCount = 0;
    int32_t prev[kMaxLinks];
    int32_t next[kMaxLinks];

    // Records a link unless the list is full (a 31st link is dropped from that list only).
    void AddPrev(int32_t id);
    void AddNext(int32_t id);
    bool HasNext(int32_t id) const;
};

class CVZStepIndex {
public:
    static constexpr int kRows = 12; // key counts 0..11; 1..11 are queried
    static constexpr int kFourKeys = 4;
    static constexpr int kEightKeys = 8;
    static constexpr int kBothLayouts = -1;

    using Row = std::vector<VZStepEntry*>;
    using Rows = std::vector<Row>;

    explicit CVZStepIndex(uint32_t seed);
    ~CVZStepIndex();
    CVZStepIndex(const CVZStepIndex&) = delete;
    CVZStepIndex& operator=(const CVZStepIndex&) = delete;

    void Build();
    int32_t CountAt(int32_t layout, int32_t len) const;
    VZStepEntry* At(int32_t layout, int32_t len, int32_t i) const;
    VZStepEntry* Find(int32_t stepId) const;
    int32_t PickFree(int32_t layout, int32_t len);
    bool ResetUsed(int32_t layout);
    bool LinkLayout(int32_t layout);
    bool Link(Rows& rows);

    int32_t GetStepCount() const { return stepCount; }
    uint32_t GetSeed() const { return seed; }
    const Rows& GetRows(int32_t layout) const { return layout == kFourKeys ? rows4 : rows8; }

private:
    const Rows* RowsOf(int32_t layout) const;

    int32_t stepCount = 0;
    std::map<int32_t, VZStepEntry> steps;
    Rows rows4;
    Rows rows8;
    uint32_t seed;
    CMTRandom random;
};
