/*
 * Answers yes-or-no questions about item ids by scanning small constant tables of id ranges. The
 * exported functions change no state, so they can be called in any order, and each call reads one
 * table. An id may stand in several tables: 17697 sets pose flag 0, stays a part mesh and is a
 * special wings item. Changing how one item is dressed can therefore mean editing more than one
 * table.
 */
#include "avatar/AvatarItemLists.h"

#include <iterator>

namespace avatar_items {
namespace {
// Both ends belong to the range, so a single id is written twice, as in {25348, 25348}.
struct SRange {
    int32_t first, last;
};

// Taking the array by reference lets N follow the table, so a range can be added without a count
// to update.
template <size_t N>
bool InRanges(const SRange (&ranges)[N], int32_t id)
{
    for (const SRange& r : ranges)
        if (id >= r.first && id <= r.last)
            return true;
    return false;
}

template <size_t N>
int CountRanges(const SRange (&ranges)[N])
{
    int n = 0;
    // The + 1 counts both ends: {25247, 25250} gives 4. An id covered by two ranges would count
    // twice, so a counted table must not overlap itself.
    for (const SRange& r : ranges)
        n += r.last - r.first + 1;
    return n;
}

// The flag tables share no id, so an item sets at most one pose flag. Neighbouring ids can still
// differ: 25347 belongs to flag 16 and 25348 to flag 3.
constexpr SRange kFlag0[] = {{17697, 17698}, {21141, 21142}, {27683, 27684}};
constexpr SRange kFlag1[] = {{17379, 17380}, {17537, 17538}, {21743, 21744}};
constexpr SRange kFlag2[] = {{22434, 22435}, {22964, 22965}};
constexpr SRange kFlag3[] = {{23877, 23878}, {25348, 25348}, {26394, 26394}, {26844, 26844}, {27031, 27031},
                             {27910, 27911}, {28198, 28199}, {28349, 28354}, {28463, 28466}, {28479, 28480},
                             {28932, 28945}, {29630, 29633}, {30253, 30258}, {30576, 30579}, {30815, 30818},
                             {31135, 31140}, {31349, 31352}};
constexpr SRange kFlag4[] = {{28355, 28358}, {28473, 28474}, {28948, 28949}};
constexpr SRange kFlag5[] = {{28196, 28197}, {28946, 28947}};
constexpr SRange kFlag6[] = {{29156, 29157}};
constexpr SRange kFlag7[] = {{29973, 29974}};
constexpr SRange kFlag8[] = {{28345, 28346}};
constexpr SRange kFlag9[] = {{28475, 28476}};
constexpr SRange kFlag10[] = {{28477, 28478}};
constexpr SRange kFlag11[] = {{27737, 27738}};
constexpr SRange kFlag12[] = {{23982, 23983}};
constexpr SRange kFlag13[] = {{26393, 26393}};
constexpr SRange kFlag14[] = {{25247, 25248}};
constexpr SRange kFlag15[] = {{25249, 25250}};
constexpr SRange kFlag16[] = {{25347, 25347}, {26843, 26843}, {27030, 27030}};
constexpr SRange kFlag17[] = {{910100, 910101}};
constexpr SRange kFlag18[] = {{26207, 26208}};
constexpr SRange kFlag19[] = {{23268, 23269}};
constexpr SRange kFlag20[] = {{23314, 23315}};

constexpr SRange kAlwaysWingsNew[] = {{21089, 21090}, {23954, 23955}};
// Holds the new-avatar list and ten more ids. Eight of those (28355 to 28358, 28473, 28474, 28948,
// 28949) are in kPartMeshNew for a new avatar.
constexpr SRange kAlwaysWingsRedress[] = {{21089, 21090}, {23954, 23955}, {28355, 28358},
                                          {28473, 28474}, {28948, 28949}, {29973, 29974}};
constexpr SRange kPartMeshNew[] = {{17365, 17365}, {17368, 17368}, {17697, 17698}, {21141, 21142},
                                   {26845, 26847}, {26849, 26851}, {27683, 27684}, {28355, 28358},
                                   {28473, 28474}, {28948, 28949}};
constexpr SRange kPartMeshRedress[] = {{7338, 7345}, {7380, 7387}, {7390, 7395}, {7400, 7400}, {7407, 7407},
                                       {17365, 17365}, {17368, 17368}, {17697, 17698}, {21141, 21142},
                                       {26845, 26847}, {26849, 26851}, {27683, 27684}, {27910, 27911}};
constexpr SRange kUpperArm[] = {{7260, 7267}, {7288, 7289}, {28911, 28912}, {28914, 28923}, {28958, 28959}};
constexpr SRange kSpecialWings[] = {
    {17379, 17380}, {17537, 17538}, {17697, 17698}, {18197, 18197}, {21141, 21142}, {21743, 21744},
    {22434, 22435}, {22964, 22965}, {23268, 23269}, {23314, 23315}, {23877, 23878}, {23982, 23983},
    {25247, 25250}, {25347, 25348}, {26207, 26208}, {26843, 26844}, {27030, 27031}, {27683, 27684},
    {27737, 27738}, {27910, 27911}, {28196, 28196}, {28198, 28199}, {28349, 28358}, {28463, 28466},
    {28473, 28480}, {28932, 28949}, {29156, 29157}, {29630, 29633}, {29973, 29974}, {30253, 30258},
    {30576, 30579}, {910100, 910101}};
} // namespace

bool SetsPoseFlag(int flag, int32_t id)
{
    // The tables differ in length and so in type, so each needs its own case. A flag outside 0 to
    // 20 gives false.
    switch (flag) {
    case 0: return InRanges(kFlag0, id);
    case 1: return InRanges(kFlag1, id);
    case 2: return InRanges(kFlag2, id);
    case 3: return InRanges(kFlag3, id);
    case 4: return InRanges(kFlag4, id);
    case 5: return InRanges(kFlag5, id);
    case 6: return InRanges(kFlag6, id);
    case 7: return InRanges(kFlag7, id);
    case 8: return InRanges(kFlag8, id);
    case 9: return InRanges(kFlag9, id);
    case 10: return InRanges(kFlag10, id);
    case 11: return InRanges(kFlag11, id);
    case 12: return InRanges(kFlag12, id);
    case 13: return InRanges(kFlag13, id);
    case 14: return InRanges(kFlag14, id);
    case 15: return InRanges(kFlag15, id);
    case 16: return InRanges(kFlag16, id);
    case 17: return InRanges(kFlag17, id);
    case 18: return InRanges(kFlag18, id);
    case 19: return InRanges(kFlag19, id);
    case 20: return InRanges(kFlag20, id);
    default: return false;
    }
}

bool AlwaysWingsChild(int32_t id, bool redress)
{
    return redress ? InRanges(kAlwaysWingsRedress, id) : InRanges(kAlwaysWingsNew, id);
}

bool StaysPartMesh(int32_t id, bool redress)
{
    // 28355 gives true for a new avatar and false for a re-dress; 27910 is the other way round.
    return redress ? InRanges(kPartMeshRedress, id) : InRanges(kPartMeshNew, id);
}

bool IsUpperArmItem(int32_t id)
{
    return InRanges(kUpperArm, id);
}

bool IsSpecialWingItem(int32_t id)
{
    return InRanges(kSpecialWings, id);
}

int SpecialWingItemCount()
{
    return CountRanges(kSpecialWings);
}

// Checks the number of ranges, not of ids: adding or removing a range in kFlag3 stops the build
// until this number is changed too.
static_assert(std::size(kFlag3) == 17);
} // namespace avatar_items
