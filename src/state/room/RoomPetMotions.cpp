/*
 * Looks up companion motions in one table that holds a name and a group for two families per row.
 * FamilyOf gives the column that the other functions take, and they check family and index
 * themselves, so its -1 can be passed straight on.
 */
#include "state/room/RoomPetMotions.h"

#include <cstring>
#include <iterator>

namespace roompetmotions {

namespace {
struct SMotionRow {
    const char* name[2];
    char group[2];
    constexpr SMotionRow(const char* a, char ga, const char* b, char gb) : name{a, b}, group{ga, gb} {}
};
constexpr SMotionRow kRows[] = {
#include "state/room/PetMotionNames.inc"
};
// The rows come from the included list, so a row added or lost there stops the build.
static_assert(std::size(kRows) == kMotions);
} // namespace

int FamilyOf(int32_t species)
{
    if (species == kFirstSpecies)
        return 0;
    return species > kFirstSpecies && species <= kLastSpecies ? 1 : -1;
}

const char* MotionName(int family, int index)
{
    if (family < 0 || family > 1 || index < 0 || index >= kMotions)
        return nullptr;
    return kRows[index].name[family];
}

bool IsInteraction(int family, int index)
{
    return family >= 0 && family <= 1 && index >= 0 && index < kMotions && kRows[index].group[family] == 'I';
}

int IndexOfName(int family, const char* name)
{
    // A null name or unknown family ends the loop before any comparison. The kMotions returned
    // then makes MotionName give null.
    for (int i = 0; name && family >= 0 && family <= 1 && i < kMotions; ++i)
        if (std::strcmp(kRows[i].name[family], name) == 0)
            return i;
    return kMotions;
}

} // namespace roompetmotions
