// Level thresholds and the item-flag sets of the player record.
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "data/player/PlayerInfo.h"
#include "data/player/ItemFlagMask.h"

namespace {
#include "data/player/LevelTables.inc"

struct SItemFlagRow {
    int entry;
    const int32_t* ids;
    size_t count;
};
#include "data/items/ItemFlagTable.inc"

static_assert(std::size(kLevelThresholds) == 197);
static_assert(std::size(kFameThresholds) == 80);
static_assert(std::size(kItemFlagRow0) == 257);
static_assert(std::size(kItemFlagRow12) == 64);
static_assert(std::size(kItemFlagRows) == 29); // every entry but 6
static_assert(CPlayerInfo::kItemFlags <= 32); // a flag mask holds them all

// First i (1-based) of the table with value below thresholds[i - 1], else `beyond`.
uint16_t FirstBelow(int32_t value, const int32_t* thresholds, size_t count, uint16_t beyond)
{
    for (size_t i = 0; i < count; ++i)
        if (value < thresholds[i])
            return static_cast<uint16_t>(i + 1);
    return beyond;
}

using FlagIndex = std::vector<std::pair<int32_t, uint32_t>>;

// Every id of the sets once, in order, with the flags whose sets hold it: a dress message of many
// items asks for each item's flags, and walking all 29 sets for each of them cost more than the
// rest of the message.
FlagIndex BuildFlagIndex()
{
    FlagIndex all;
    for (const SItemFlagRow& row : kItemFlagRows)
        for (size_t k = 0; k < row.count; ++k)
            all.emplace_back(row.ids[k], uint32_t(1) << row.entry);
    std::sort(all.begin(), all.end());
    FlagIndex merged;
    for (const auto& [id, bit] : all)
        if (!merged.empty() && merged.back().first == id)
            merged.back().second |= bit;
        else
            merged.emplace_back(id, bit);
    return merged;
}
} // namespace

uint16_t LevelOfExperience(int32_t experience)
{
    if (experience == -1)
        return 0xFFFF;
    return FirstBelow(experience, kLevelThresholds, std::size(kLevelThresholds), 198);
}

uint16_t FameLevelOfPoints(int32_t points)
{
    return FirstBelow(points, kFameThresholds, std::size(kFameThresholds), 80);
}

uint16_t ThirdLevelOfPoints(int32_t points)
{
    // Threshold i is 100 * (i * i + i + 1) for i = 1 to 99.
    for (int64_t i = 1; i <= 99; ++i)
        if (points < 100 * (i * i + i + 1))
            return static_cast<uint16_t>(i);
    return 100;
}

int32_t FameThreshold(int level)
{
    if (level < 1 || level > static_cast<int>(std::size(kFameThresholds)))
        return 0;
    return kFameThresholds[level - 1];
}

int32_t LevelThreshold(int level)
{
    if (level < 1 || level > static_cast<int>(std::size(kLevelThresholds)))
        return 0;
    return kLevelThresholds[level - 1];
}

void SetItemFlagsOfItem(uint8_t (&flags)[CPlayerInfo::kItemFlags], int32_t itemId)
{
    const uint32_t mask = ItemFlagMask(itemId);
    for (int entry = 0; entry < CPlayerInfo::kItemFlags; ++entry)
        if ((mask >> entry) & 1)
            flags[entry] = 1;
}

uint32_t ItemFlagMask(int32_t itemId)
{
    static const FlagIndex index = BuildFlagIndex();
    const auto it = std::lower_bound(index.begin(), index.end(), itemId,
                                     [](const std::pair<int32_t, uint32_t>& e, int32_t id) { return e.first < id; });
    return it != index.end() && it->first == itemId ? it->second : 0;
}

bool IsItemOfFlag(int entry, int32_t itemId)
{
    return entry >= 0 && entry < CPlayerInfo::kItemFlags && ((ItemFlagMask(itemId) >> entry) & 1) != 0;
}
