#pragma once
// The song's step table: a copy of every Step_Info.dom row, grouped by key count and layout,
// and the global step list filled from it with the room's seed and VZ mode, so that every client
// of the room offers the same steps. Built on the VZ state's loading thread; the C runtime
// generator it draws from is that thread's own.
#include <cstdint>
#include <vector>

#include "state/vz/mode/VZStep.h"

// The steps chosen for the current song, in the order appended; points into the table's rows
// and is emptied when the table goes.
extern std::vector<const VZStepInfo*> g_VZStepList;

// rand() % n until the value is none of the first `count` of `chosen`.
int PickDistinctRandom(int n, const std::vector<int>& chosen, int count);

class CVZStepTable {
public:
    static constexpr int kKeyRows = 12; // key counts 0..11
    static constexpr int kDefaultLow = 10;
    static constexpr int kDefaultHigh = 80;

    CVZStepTable();
    ~CVZStepTable();
    CVZStepTable(const CVZStepTable&) = delete;
    CVZStepTable& operator=(const CVZStepTable&) = delete;

    void Build();
    void Fill();

    using Row = std::vector<const VZStepInfo*>;
    const std::vector<VZStepInfo>& GetRecords() const { return records; }
    const Row& FourKey(int keys) const { return fourKey[keys]; }
    const Row& EightKey(int keys) const { return eightKey[keys]; }
    const Row& AllSteps(int keys) const { return allSteps[keys]; }
    int GetRangeLow() const { return rangeLow; }
    int GetRangeHigh() const { return rangeHigh; }

    // The fill's building blocks (each appends to g_VZStepList).
    void AddAllShort();
    void AddAllLong(int maxKeys, bool fourKeyOnly);
    void AddRandomShort(const int (&wanted)[5]);
    void AddRandomLong(int maxKeys, int64_t wanted, bool eightKeyLayout);
    void FillSync4();
    void FillSync8();
    void FillCrazy4();
    void FillCrazy8();

private:
    void Clear();
    void FillSync(bool eightKeyLayout);
    void FillCrazy(bool eightKeyLayout);
    // `wanted` distinct random entries of `row`, or all of them when it has no more.
    static void AddRandomFrom(const Row& row, int64_t wanted);

    std::vector<VZStepInfo> records;
    int rangeLow = kDefaultLow;
    int rangeHigh = kDefaultHigh;
    Row fourKey[kKeyRows];
    Row eightKey[kKeyRows];
    Row allSteps[kKeyRows];
};
