#pragma once
// Fixed text tables the room screens show: honour titles, house plant names and the names of
// the chart difficulties. Constant data; index 0 of every title table is "do not show".
#include <cstddef>
#include <cstdint>

struct STitleTable {
    const char* const* names;
    size_t count;
};

// Level, pet, angel and god, love, dancer rank, fame and wealth, new-year and MVP titles.
constexpr size_t kTitleTableCount = 8;
extern const STitleTable kTitleNames[kTitleTableCount];
constexpr size_t kPlantNameCount = 14;
extern const char* const kPlantNames[kPlantNameCount];
constexpr size_t kDifficultyNameCount = 3;
extern const char* const kDifficultyNames[kDifficultyNameCount];

// The title text of a player's title byte; null when the byte shows no title (81..99, or an
// index past the end of its table).
const char* TitleNameOf(uint8_t title);
