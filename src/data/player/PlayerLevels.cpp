// Level thresholds and the item-flag sets of the player record.
#include <algorithm>
#include <iterator>

#include "data/player/PlayerInfo.h"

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

// First i (1-based) of the table with value below thresholds[i - 1], else `beyond`.
uint16_t FirstBelow(int32_t value, const int32_t* thresholds, size_t count, uint16_t beyond)
{
    for (size_t i = 0; i < count; ++i)
        if (value < thresholds[i])
            return static_cast<uint16_t>(i + 1);
    return beyond;
}

bool InRow(const SItemFlagRow& row, int32_t id)
{
    return std::find(row.ids, row.ids + row.count, id) != row.ids + row.count;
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
    for (const SItemFlagRow& row : kItemFlagRows)
        if (InRow(row, itemId))
            flags[row.entry] = 1;
}

bool IsItemOfFlag(int entry, int32_t itemId)
{
    for (const SItemFlagRow& row : kItemFlagRows)
        if (row.entry == entry)
            return InRow(row, itemId);
    return false;
}
