#pragma once
// The exit screen's arithmetic apart from its controls: the level and experience shown from the
// server's level and experience, the alchemy recipes that can be made from the owned materials,
// and the flash sale's countdown text.
#include <cstdint>
#include <string>
#include <vector>

namespace activedegree {

constexpr int kTopLevel = 198;

struct SLevelShown {
    int level = 0;          // the level after climbing the thresholds
    int64_t toNext = 0;     // experience to the next threshold, 0 at the top level
    std::string text;       // level + 1, or "S1".."S4" above 194
};
// Starting from `level` (above 198 counts as 198), rises while the threshold of the level is
// below the experience.
SLevelShown ShownLevel(int level, uint32_t experience);
// The threshold of a level index 0..197 (the player record's table); the last one beyond.
int64_t Threshold(int level);

// The number of makeable recipes from 2140's (material index, count) pairs; indexes outside
// 0..26 (255 included) are skipped.
int MakeableRecipes(const std::vector<std::pair<uint8_t, uint8_t>>& counts, uint8_t gender);

// "%02d:%02d:%02d" with the hours taken modulo 256.
std::string Clock(uint32_t seconds);
// The seconds of 59005: a negative count as its magnitude.
uint32_t Magnitude(int32_t seconds);

} // namespace activedegree
