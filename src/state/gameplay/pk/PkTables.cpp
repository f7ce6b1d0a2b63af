// The PK and family stage's tables (see PkTables.h).
#include "state/gameplay/pk/PkTables.h"

#include "state/gameplay/GameplayTables.h"
#include "state/gameplay/ItemRanges.h"

namespace gameplay {

namespace {

// The file answers the stage's rule questions from fixed tables and small formulas, without
// keeping any state. A place goes through PkSpotRow to a row and through PkSpot to a position and
// heading, so with four seated, place 1 becomes row 7 at heading 305. An index or team outside its
// table falls back to entry 0.
const SPkSpot kSpots[kPkSpotRows] = {
    {{-30, 0, -20}, 270}, {{-50, 0, 60}, 305}, {{-90, 0, 20}, 330}, {{30, 0, -20}, 90},
    {{50, 0, 60}, 30},    {{90, 0, 20}, 55},   {{-30, 0, -20}, 270}, {{-50, 0, 60}, 305},
    {{30, 0, -20}, 90},   {{50, 0, 60}, 30},   {{0, 0, 0}, 0},       {{0, 0, 0}, 0},
};

constexpr int32_t kWings[][2] = {
#include "state/gameplay/pk/PkWings.inc"
};

} // namespace

const SPkSpot& PkSpot(int row)
{
    return kSpots[row >= 0 && row < kPkSpotRows ? row : 0];
}

int PkSpotRow(int place, int seated)
{
    return seated == 6 ? place : 6 + place;
}

bool IsPkWingsItem(int32_t item)
{
    return InItemRanges(kWings, item);
}

size_t PkWingsCount()
{
    return ItemRangesCount(kWings);
}

uint32_t PkTeamColour(uint8_t team)
{
    return TeamColour(team < 8 ? team : 0);
}

int PkRoundCount(int seated)
{
    return seated == 4 ? 2 : seated == 6 ? 3 : 0;
}

int32_t PkBeatLength(uint32_t playTime, uint32_t measures, uint32_t beats)
{
    if (measures == 0 || beats == 0)
        return 0;
    // The product is taken in 64 bits because playTime * 1000 can pass 32 bits. 120 s over 60
    // measures of 4 beats gives 120000 / 240 = 500 ms.
    return int32_t(uint64_t(playTime) * 1000u / (uint64_t(measures) * beats));
}

float PkSegmentRatio(const uint16_t (&c)[4])
{
    const uint32_t all = uint32_t(c[0]) + c[1] + c[2] + c[3];
    if (all == 0)
        return 1.0f;
    // Counts of 3, 1, 2 and 4 give (3 + 2) / 10 = 0.5.
    return float(uint32_t(c[0]) + c[2]) / float(all);
}

} // namespace gameplay
