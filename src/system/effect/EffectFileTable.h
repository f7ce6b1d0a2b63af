#pragma once
// The built-in table that maps effect ids to .eft file names inside the effect package.
#include <cstdint>

struct EftFileRow {
    int32_t id;
    char name[64];   // empty: unused row
};

inline constexpr int kEffectFileRows = 837;
extern const EftFileRow kEffectFileTable[kEffectFileRows];
