/*
 * Tables and choices for the people in a room: where onlookers stand and how they turn, which idle
 * category their worn-item flags select, and which effect their equipment gives. The functions
 * share constant tables and keep no state, so they can be called in any order. OnlookerTableOf
 * picks the table that OnlookerPlace then reads by seat. The idle and effect functions walk their
 * lists by precedence, so the order of rows and tests is part of the result.
 */
#include "state/room/RoomSeatTables.h"

#include <algorithm>
#include <iterator>

#include "data/player/PlayerInfo.h"
#include "state/room/StateRoom.h"

namespace roomseats {

namespace {

using plat::math::Vector3;

// The preset-outfit table is known for seats 6, 10 and 15 only: the seats between stand on the
// straight line between their neighbours (our choice).
const Vector3 kPresetKnown[3] = {{-123, 0, 2}, {-142, 0, -34}, {144, 0, -111}};

// The other tables, seats 6..15, in the order of EOnlookerTable from kStyle9to11Places.
const Vector3 kPlaces[kOnlookerTables - 1][10] = {
    // styles 9..11
    {{145, 0, -120}, {168, 0, -140}, {148, 0, -68}, {130, 0, -6}, {135, 0, 110}, {-165, 0, -120}, {-185, 0, -142}, {-165, 0, -168}, {-145, 0, -6}, {-150, 0, 110}},
    // styles 12 and 13
    {{-152, 0, 118}, {-125, 0, 164}, {-70, 0, 202}, {-37, 0, 154}, {0.5f, 0, 356}, {30, 0, 273}, {67, 0, 225}, {82, 0, 162}, {132, 0, 132}, {185, 0, 100}},
    // other styles, women
    {{-132, 0, 31}, {3, 0, 13}, {-20, 0, 34}, {-51, 0, 46}, {-151, 0, -41}, {-178, 0, -71}, {49, 0, -70}, {-195, 0, -95}, {98, 0, -99}, {85, 0, -62}},
    // other styles, men
    {{-132, 0, 31}, {3, 0, 12}, {-20, 0, 34}, {-51, 0, 46}, {-150, 0, -41}, {-178, 0, -73}, {49, 0, -70}, {-195, 0, -95}, {98, 0, -99}, {85, 0, -62}},
    // style 1, women
    {{-132, 0, 31}, {3, 0, 12}, {-20, 0, 34}, {-51, 0, 46}, {-150, 0, -41}, {-178, 0, -73}, {49, 0, -70}, {-195, 0, -95}, {124, 0, -158}, {165, 0, -124}},
    // style 1, men
    {{-132, 0, 31}, {3, 0, 12}, {-20, 0, 34}, {-51, 0, 46}, {-150, 0, -41}, {-178, 0, -73}, {49, 0, -70}, {-195, 0, -95}, {124, 0, -158}, {165, 0, -124}},
    // house kind 1
    {{92, 0, 176}, {71, 0, 176}, {51, 0, 176}, {7, 0, 176}, {-40, 0, 176}, {-27, 0, 151}, {7, 0, 161}, {36, 0, 161}, {-95, 0, 135}, {-145, 0, 132}},
    // house kind 2
    {{130, 0, 180}, {97, 0, 180}, {55, 0, 180}, {-3, 0, 180}, {-47, 0, 180}, {-27, 0, 151}, {7, 0, 161}, {36, 0, 161}, {-95, 0, 135}, {-145, 0, 132}},
    // house kind 3
    {{82, 0, 166}, {48, 0, 166}, {10, 0, 166}, {-66, 0, 166}, {-88, 0, 166}, {-27, 0, 151}, {7, 0, 161}, {36, 0, 161}, {-95, 0, 135}, {-145, 0, 132}},
};

// A t of 0 gives a and a t of 1 gives b; values between lie on the straight line.
Vector3 Between(const Vector3& a, const Vector3& b, float t)
{
    return Vector3(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
}

// Idle category of each worn-item flag (0 none).
constexpr uint32_t kFlagCategory[30] = {
    45, 0, 107, 105, 0, 0, 0, 0, 48, 46,          // 0..9
    102, 50, 108, 127, 130, 144, 146, 134, 132, 138, // 10..19
    140, 110, 125, 114, 116, 118, 120, 123, 52, 54,  // 20..29
};
// Flags in order of precedence: the first one set decides. With flags 9 and 3 both set, flag 9
// wins and gives category 46.
constexpr uint8_t kSeatOrder[] = {0, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                  21, 22, 23, 24, 25, 26, 27, 28, 29, 3, 2, 8};
// Flag 8 needs no place here. With flag 0 clear, the early return in IdleCategoryOf already
// handles it; with flag 0 set, flag 0 comes first anyway.
constexpr uint8_t kPetOrder[] = {0, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                 21, 22, 23, 24, 25, 26, 27, 28, 29, 3, 2};
// Differs from the seat order in more than flag 0: flag 8 comes before 11, flag 17 after 20, and
// flags 22 to 29 have no place, so they alone give category 0.
constexpr uint8_t kRedressOrder[] = {0, 9, 10, 8, 11, 12, 13, 14, 15, 16, 18, 19, 20, 17, 21, 3, 2};

constexpr int32_t kLargeWings[] = {17379, 17380, 17537, 17538, 17697, 17698, 21141, 21142, 21743, 21744,
                                   22444, 22445, 23268, 23269, 23314, 23315, 25247, 25248, 25249, 25250,
                                   25347, 25348, 26843, 26844, 27030, 27031, 27683, 27684, 910100, 910101};
// The same less 22444 and 22445.
constexpr int32_t kWings28[] = {17379, 17380, 17537, 17538, 17697, 17698, 21141, 21142, 21743, 21744,
                                23268, 23269, 23314, 23315, 25247, 25248, 25249, 25250, 25347, 25348,
                                26843, 26844, 27030, 27031, 27683, 27684, 910100, 910101};

constexpr int kHandSlot = 4;
constexpr int kRingSlot = 16;

struct SItemEffect {
    int32_t first, second; // second 0: one item
    int32_t effect;
};
// The row order matters: DressChangeEffectOf addresses these rows by index, in groups split at 6,
// 8 and 12. A new or moved row needs those bounds adjusted.
constexpr SItemEffect kRingEffects[] = {
    {12848, 0, 4},       {12849, 0, 5},       {16419, 16422, 6},   {17279, 17282, 7},   {17280, 17283, 8},
    {17281, 17284, 9},   {21539, 0, 15},      {21540, 0, 14},      {23085, 23086, 17},  {24742, 24743, 19},
    {24744, 24895, 20},  {24745, 24746, 21},  {25085, 25086, 22},  {25083, 25084, 23},
};
// Catches a changed number of rows, but not a changed order.
static_assert(std::size(kRingEffects) == 14);
constexpr SItemEffect kExtraEffects[] = {{101245, 101249, 18}, {101258, 0, 25}};
constexpr SItemEffect kLateRingEffects[] = {
    {26179, 26180, 26}, {26197, 26198, 27}, {26203, 26204, 28}, {26205, 26206, 29},
    {26395, 26396, 30}, {26397, 26398, 31}, {26399, 26401, 32},
};

// Returns the effect of the first row that names the item, or -1. Either item of a pair matches:
// 24744 and 24895 both give 20.
int32_t EffectIn(const SItemEffect* begin, const SItemEffect* end, int32_t item)
{
    for (const SItemEffect* row = begin; row != end; ++row)
        if (item == row->first || (row->second != 0 && item == row->second))
            return row->effect;
    return -1;
}

template <size_t N>
int32_t EffectIn(const SItemEffect (&rows)[N], int32_t item)
{
    return EffectIn(rows, rows + N, item);
}

constexpr uint32_t kTeamColours[4] = {0xFFFFFECFu, 0xFFFFA500u, 0xFF4FE400u, 0xFF53C8FFu};

} // namespace

// Covers seats 6 to 15; any other seat or an unknown table gives the origin.
Vector3 OnlookerPlace(EOnlookerTable table, int seat)
{
    if (table < 0 || table >= kOnlookerTables || seat < 6 || seat > 15)
        return Vector3(0, 0, 0);
    // The preset table has no rows in kPlaces, so the index is one below the enumerator.
    if (table != kPresetPlaces)
        return kPlaces[table - 1][seat - 6];
    // Seat 8 is halfway between seats 6 and 10, which gives (-132.5, 0, -16).
    if (seat <= 10)
        return Between(kPresetKnown[0], kPresetKnown[1], float(seat - 6) / 4.0f);
    // Seat 12 is two fifths of the way from seat 10 to seat 15, which gives about (-27.6, 0,
    // -64.8).
    return Between(kPresetKnown[1], kPresetKnown[2], float(seat - 10) / 5.0f);
}

// A house of kind 1 to 3 goes before the style; any other kind falls through to the style tests.
// Where women and men have separate tables, only sex 1 takes the men's.
EOnlookerTable OnlookerTableOf(bool houseRoom, uint8_t houseKind, uint8_t roomStyle, uint8_t sex)
{
    if (houseRoom && houseKind >= 1 && houseKind <= 3)
        return EOnlookerTable(kHouse1Places + houseKind - 1);
    if (roomStyle >= 9 && roomStyle <= 11)
        return kStyle9to11Places;
    if (roomStyle == 12 || roomStyle == 13)
        return kStyle12to13Places;
    if (roomStyle == 1)
        return sex == 1 ? kStyle1MalePlaces : kStyle1FemalePlaces;
    return sex == 1 ? kOtherMalePlaces : kOtherFemalePlaces;
}

// Angles are in radians: 0.872665 is 50 degrees. When the result is false, *angle is left
// unwritten, so the caller must not read it without a value of its own.
bool OnlookerTurn(int seat, bool houseRoom, float* angle)
{
    switch (seat) {
    case 6: *angle = -0.680678f; return true;
    case 7: *angle = -2.251475f; return true;
    case 8: *angle = -0.715585f; return true;
    case 11: *angle = 0.872665f; return true;
    case 13: *angle = -0.785398f; return true;
    case 15: *angle = 1.902409f; return true;
    // Seat 10 turns only in a house room, by the same angle as seat 11.
    case 10:
        if (!houseRoom)
            return false;
        *angle = 0.872665f;
        return true;
    default: return false;
    }
}

// Rows and presets both run from 0 to 4, and -1 marks anything outside. Row 4 with preset 1 gives
// 83, while row 4 with preset 3 gives 3.
int32_t PresetIdleCategory(int row, uint8_t preset)
{
    static constexpr int32_t kRows[5][5] = {
        {0, 17, 17, 0, 17}, {3, 17, 17, 3, 17}, {64, 74, 74, 64, 74}, {65, 75, 75, 65, 75}, {3, 83, 83, 3, 83},
    };
    if (row < 0 || row > 4 || preset > 4)
        return -1;
    return kRows[row][preset];
}

// Gives the category of the first set flag in the chosen order, after two special cases. Null
// flags, or none set that the order lists, give 0.
uint32_t IdleCategoryOf(EIdleOrder order, const uint8_t flags[30])
{
    if (!flags)
        return 0;
    // With flags 0, 7 and 10 set this test fails and the loop skips flag 0, so flag 10 decides and
    // gives 102.
    if (order == kSeatIdleOrder && flags[0] && !flags[7])
        return kFlagCategory[0];
    // Flag 8 alone also gives the category of flag 9 here: 46, not its own 48.
    if (order == kPetIdleOrder && (flags[9] || flags[8]) && !flags[0])
        return kFlagCategory[9];
    // The dress-change order is the seat order with flag 0 counted like the others.
    const uint8_t* begin = order == kPetIdleOrder ? kPetOrder : order == kRedressIdleOrder ? kRedressOrder : kSeatOrder;
    // The length must come from the same array as begin, since the loop has no other bound. An
    // order added to one choice must be added to the other.
    const size_t count = IdleOrderLength(order);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t flag = begin[i];
        if (order == kSeatIdleOrder && flag == 0)
            continue; // flag 0 counts only while flag 7 is clear (above)
        if (flags[flag])
            return kFlagCategory[flag];
    }
    return 0;
}

size_t IdleOrderLength(EIdleOrder order)
{
    switch (order) {
    case kPetIdleOrder: return std::size(kPetOrder);
    case kRedressIdleOrder: return std::size(kRedressOrder);
    default: return std::size(kSeatOrder);
    }
}

bool IsLargeWings(int32_t itemId)
{
    // Also finds 22444 and 22445, which IsInWings28 does not.
    return std::find(std::begin(kLargeWings), std::end(kLargeWings), itemId) != std::end(kLargeWings);
}

bool IsInWings28(int32_t itemId)
{
    return std::find(std::begin(kWings28), std::end(kWings28), itemId) != std::end(kWings28);
}

int32_t PelvisSparkleRate(int32_t itemId)
{
    switch (itemId) {
    case 17379:
    case 17537: return 10;
    case 17380:
    case 17538:
    case 21743:
    case 21744: return 20;
    default: return 0;
    }
}

// The first match wins: the hand item, the ring, the extra item, the late rings, then the level.
// Ring 26179 with extra item 101245 gives 18, not 26. The result is -1 when nothing matches.
int32_t ActionEffectOf(const CPlayerInfo& record)
{
    const int32_t hand = record.m_wornItems[kHandSlot];
    const int32_t ring = record.m_wornItems[kRingSlot];
    if (hand == 21042 || hand == 21044)
        return 13;
    if (const int32_t e = EffectIn(kRingEffects, ring); e >= 0)
        return e;
    if (const int32_t e = EffectIn(kExtraEffects, record.m_room.extraItem); e >= 0)
        return e;
    if (const int32_t e = EffectIn(kLateRingEffects, ring); e >= 0)
        return e;
    // 0xFFFF has to be excluded by itself because it would pass the test for 196 and above.
    if (record.m_level != 0xFFFF && record.m_level >= 196)
        return 16;
    return -1;
}

// Uses the same tables as ActionEffectOf with another precedence, so the two can disagree. Hand
// item 21042 with ring 12848 gives 4 here and 13 there; at level 200, ring 26179 without a
// matching hand or extra item gives 16 here and 26 there.
int32_t DressChangeEffectOf(const CPlayerInfo& record)
{
    const int32_t hand = record.m_wornItems[kHandSlot];
    const int32_t ring = record.m_wornItems[kRingSlot];
    const SItemEffect* rings = kRingEffects;
    // kRingEffects: rows 0..5 (12848 .. 17281/17284), 6..7 (21539, 21540), 8..11 (23085 ..
    // 24745/24746), 12..13 (25085/25086, 25083/25084).
    if (const int32_t e = EffectIn(rings, rings + 6, ring); e >= 0)
        return e;
    if (hand == 21042 || hand == 21044)
        return 13;
    if (const int32_t e = EffectIn(rings + 6, rings + 8, ring); e >= 0)
        return e;
    if (const int32_t e = EffectIn(kExtraEffects, record.m_room.extraItem); e >= 0)
        return e;
    if (const int32_t e = EffectIn(rings + 8, rings + 12, ring); e >= 0)
        return e;
    if (record.m_level != 0xFFFF && record.m_level >= 196)
        return 16;
    if (const int32_t e = EffectIn(rings + 12, rings + 14, ring); e >= 0)
        return e;
    return EffectIn(kLateRingEffects, ring);
}

// True for the rings in the first nine rows of kRingEffects and for the two hand items with effect
// 13. A row added there does not extend this list.
bool KeepsActionEffect(const CPlayerInfo& record)
{
    static constexpr int32_t kRings[] = {16419, 16422, 17279, 17280, 17281, 17282, 17283, 17284,
                                         12848, 12849, 21539, 21540, 23085, 23086};
    const int32_t ring = record.m_wornItems[kRingSlot];
    const int32_t hand = record.m_wornItems[kHandSlot];
    return std::find(std::begin(kRings), std::end(kRings), ring) != std::end(kRings) || hand == 21042 ||
           hand == 21044;
}

uint32_t TeamColour(uint8_t team)
{
    // A team number above 3 takes the colour of team 0.
    return kTeamColours[team < 4 ? team : 0];
}

uint8_t ActorSceneOf(bool houseRoom, uint8_t houseKind, uint8_t roomStyle)
{
    // A negative scene means that the house kind has no stage; the room style then decides, as it
    // does outside a house.
    if (houseRoom && CStateRoom::HouseStageSceneOf(houseKind) >= 0)
        return uint8_t(CStateRoom::HouseStageSceneOf(houseKind));
    // The stage of style 101 has no scene code of its own: its actors take 255.
    return roomStyle == 101 ? 255 : uint8_t(CStateRoom::StageSceneOf(roomStyle));
}

} // namespace roomseats
