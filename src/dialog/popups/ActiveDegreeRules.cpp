#include "dialog/popups/ActiveDegreeRules.h"

#include <algorithm>
#include <cstdio>

#include "data/player/PlayerInfo.h"
#include "data/items/Refine.h"

namespace activedegree {

int64_t Threshold(int level)
{
    // The record's table holds the threshold of level i at i - 1; index 197 lies beyond it and
    // takes the last threshold, so that experience above it reaches the top level.
    return LevelThreshold(std::clamp(level + 1, 1, kTopLevel - 1));
}

SLevelShown ShownLevel(int level, uint32_t experience)
{
    SLevelShown shown;
    int l = std::clamp(level, 0, kTopLevel);
    while (l <= kTopLevel - 1 && Threshold(l) < int64_t(experience))
        ++l;
    shown.level = l;
    shown.toNext = l >= kTopLevel ? 0 : Threshold(l) - int64_t(experience);
    shown.text = l <= 194 ? std::to_string(l + 1) : "S" + std::to_string(l - 194);
    return shown;
}

int MakeableRecipes(const std::vector<std::pair<uint8_t, uint8_t>>& counts, uint8_t gender)
{
    std::vector<CRefineItemSlot> owned = MakeRefineMaterials();
    for (const auto& [index, count] : counts)
        if (index < owned.size())
            owned[index].m_count = count;
    int makeable = 0;
    for (CRefineTable& recipe : MakeRefineRecipes(gender)) {
        recipe.Evaluate(owned);
        makeable += recipe.m_complete;
    }
    return makeable;
}

std::string Clock(uint32_t seconds)
{
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%02u:%02u:%02u", (seconds / 3600) % 256, (seconds / 60) % 60, seconds % 60);
    return buffer;
}

uint32_t Magnitude(int32_t seconds)
{
    return seconds < 0 ? static_cast<uint32_t>(-static_cast<int64_t>(seconds)) : static_cast<uint32_t>(seconds);
}

} // namespace activedegree
