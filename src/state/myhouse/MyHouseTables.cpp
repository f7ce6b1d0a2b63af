/*
 * Chooses what an avatar in the house plays and shows, and dresses its model again. The idle
 * lookups walk a table of flag rows and the effect lookups a table of item rows, and the first
 * matching row decides, so row order is priority and must be kept when rows are added. The own
 * house, the shared house's residents and the redress each have their own table, because their
 * orders or kinds differ. The lookups only read their input, while the redress changes the scene
 * tree and the current package.
 */
#include "state/myhouse/MyHouseTables.h"

#include "avatar/AvatarBuilders.h"
#include "avatar/AvatarModel.h"
#include "avatar/RoomAvatar.h"
#include "data/player/PlayerInfo.h"
#include "system/files/Package.h"
#include "system/scene/SceneNode.h"

namespace myhouse {

namespace {
// Flags 0, 9, 10, 8, 11 .. 22, then 3 and 2; the avatar's own flags that other features set
// (categories 114 .. 54) have no record flag and are not in this table.
constexpr SIdleRow kIdleRows[] = {{0, 45},   {9, 46},   {10, 102}, {8, 48},   {11, 50},  {12, 108},
                                  {13, 127}, {14, 130}, {15, 144}, {16, 146}, {17, 134}, {18, 132},
                                  {19, 138}, {20, 140}, {21, 110}, {22, 125}, {3, 105},  {2, 107}};

// kEffectValue is a marker, not an index: it sends the lookup to the record's extra item instead
// of the worn items.
constexpr int kHandSlot = 4, kRingSlot = 16, kEffectValue = -1;
// With hand item 21044 and ring 21539 both worn, this order gives 13, while the residents' table
// gives 15 because its ring rows come first.
constexpr SEffectRow kEffectRows[] = {
    {kHandSlot, {21044, 21042}, 13},  {kRingSlot, {12848, 0}, 4},       {kRingSlot, {12849, 0}, 5},
    {kRingSlot, {16419, 16422}, 6},   {kRingSlot, {17279, 17282}, 7},   {kRingSlot, {17280, 17283}, 8},
    {kRingSlot, {17281, 17284}, 9},   {kRingSlot, {21539, 0}, 15},      {kRingSlot, {21540, 0}, 14},
    {kRingSlot, {23085, 23086}, 17},  {kRingSlot, {24742, 24743}, 19},  {kRingSlot, {24744, 24895}, 20},
    {kRingSlot, {24745, 24746}, 21},  {kRingSlot, {25083, 25084}, 23},  {kRingSlot, {25085, 25086}, 22},
    {kEffectValue, {101245, 101249}, 18}, {kEffectValue, {101258, 0}, 25},
    {kRingSlot, {26179, 26180}, 26},  {kRingSlot, {26197, 26198}, 27},  {kRingSlot, {26203, 26204}, 28},
    {kRingSlot, {26205, 26206}, 29},  {kRingSlot, {26395, 26396}, 30},  {kRingSlot, {26397, 26398}, 31},
    {kRingSlot, {26399, 26401}, 32}};
// The shared house's residents: flags 0, 9, 10, 8, 11 .. 16, 18, 19, 20, 17, 21 .. 29, 3 and 2 of
// the avatar.
constexpr SIdleRow kCohabitIdleRows[] = {
    {0, 45},   {9, 46},   {10, 102}, {8, 48},   {11, 50},  {12, 108}, {13, 127}, {14, 130}, {15, 144},
    {16, 146}, {18, 132}, {19, 138}, {20, 140}, {17, 134}, {21, 110}, {22, 125}, {23, 114}, {24, 116},
    {25, 118}, {26, 120}, {27, 123}, {28, 52},  {29, 54},  {3, 105},  {2, 107}};
// The residents try the two rings 21539 and 21540 first, and 25083/25084 and 25085/25086 give
// kinds 24 and 23.
constexpr SEffectRow kCohabitEffectRows[] = {
    {kRingSlot, {21539, 0}, 15},      {kRingSlot, {21540, 0}, 14},      {kHandSlot, {21042, 21044}, 13},
    {kRingSlot, {12848, 0}, 4},       {kRingSlot, {12849, 0}, 5},       {kRingSlot, {16419, 16422}, 6},
    {kRingSlot, {17279, 17282}, 7},   {kRingSlot, {17280, 17283}, 8},   {kRingSlot, {17281, 17284}, 9},
    {kRingSlot, {23085, 23086}, 17},  {kRingSlot, {24742, 24743}, 19},  {kRingSlot, {24744, 24895}, 20},
    {kRingSlot, {24745, 24746}, 21},  {kRingSlot, {25083, 25084}, 24},  {kRingSlot, {25085, 25086}, 23},
    {kEffectValue, {101245, 101249}, 18}, {kEffectValue, {101258, 0}, 25},
    {kRingSlot, {26179, 26180}, 26},  {kRingSlot, {26197, 26198}, 27},  {kRingSlot, {26203, 26204}, 28},
    {kRingSlot, {26205, 26206}, 29},  {kRingSlot, {26395, 26396}, 30},  {kRingSlot, {26397, 26398}, 31},
    {kRingSlot, {26399, 26401}, 32}};
// The own resident dressed again: the two rings and the hand first, then the own house's rows.
constexpr SEffectRow kCohabitRedressRows[] = {
    {kRingSlot, {21539, 0}, 15},      {kRingSlot, {21540, 0}, 14},      {kHandSlot, {21042, 21044}, 13},
    {kRingSlot, {12848, 0}, 4},       {kRingSlot, {12849, 0}, 5},       {kRingSlot, {16419, 16422}, 6},
    {kRingSlot, {17279, 17282}, 7},   {kRingSlot, {17280, 17283}, 8},   {kRingSlot, {17281, 17284}, 9},
    {kRingSlot, {23085, 23086}, 17},  {kRingSlot, {24742, 24743}, 19},  {kRingSlot, {24744, 24895}, 20},
    {kRingSlot, {24745, 24746}, 21},  {kRingSlot, {25083, 25084}, 23},  {kRingSlot, {25085, 25086}, 22},
    {kEffectValue, {101245, 101249}, 18}, {kEffectValue, {101258, 0}, 25},
    {kRingSlot, {26179, 26180}, 26},  {kRingSlot, {26197, 26198}, 27},  {kRingSlot, {26203, 26204}, 28},
    {kRingSlot, {26205, 26206}, 29},  {kRingSlot, {26395, 26396}, 30},  {kRingSlot, {26397, 26398}, 31},
    {kRingSlot, {26399, 26401}, 32}};
// A resident's idle when its clip has ended: flags 0 (only while flag 7 is clear), 9, 10, 8,
// 11 .. 29 in their order, then 3 and 2 of the record.
constexpr SIdleRow kResidentIdleRows[] = {
    {0, 45},   {9, 46},   {10, 102}, {8, 48},   {11, 50},  {12, 108}, {13, 127}, {14, 130}, {15, 144},
    {16, 146}, {17, 134}, {18, 132}, {19, 138}, {20, 140}, {21, 110}, {22, 125}, {23, 114}, {24, 116},
    {25, 118}, {26, 120}, {27, 123}, {28, 52},  {29, 54},  {3, 105},  {2, 107}};
constexpr int kRideFlag = 0, kRideBlockFlag = 7;
constexpr int32_t kHighLevelEffect = 16;
constexpr uint16_t kLevelUnknown = 0xFFFF;
constexpr uint16_t kLastPictureLevel = 195;
} // namespace

// When several flags are set the earlier row wins: flags 3 and 10 together give 102, since the row
// of flag 10 stands before that of flag 3.
uint32_t IdleCategory(const CPlayerInfo& record)
{
    for (const SIdleRow& row : kIdleRows)
        if (record.m_itemFlags[row.flag])
            return row.category;
    return 0;
}

// N is deduced from the table passed in, so tables of different lengths share this one lookup.
template <size_t N>
int32_t EffectKindOf(const CPlayerInfo& record, const SEffectRow (&rows)[N])
{
    for (const SEffectRow& row : rows) {
        const int32_t value = row.slot == kEffectValue ? record.m_room.extraItem : record.m_wornItems[row.slot];
        // A second id of 0 means the row has one item. Without the check, a worn value of 0 would
        // match the row {12848, 0} and give kind 4.
        if (value == row.items[0] || (row.items[1] != 0 && value == row.items[1]))
            return row.kind;
    }
    // Reached only when no item row matched, so an item's effect outranks the level's. Level 195
    // gives 0, 196 gives 16, and 0xFFFF is excluded although it is above the limit.
    if (record.m_level > kLastPictureLevel && record.m_level != kLevelUnknown)
        return kHighLevelEffect;
    return 0;
}


int32_t ActionEffectKind(const CPlayerInfo& record)
{
    return EffectKindOf(record, kEffectRows);
}

int32_t CohabitActionEffectKind(const CPlayerInfo& record)
{
    return EffectKindOf(record, kCohabitEffectRows);
}

int32_t CohabitRedressEffectKind(const CPlayerInfo& record)
{
    return EffectKindOf(record, kCohabitRedressRows);
}

// The pointer carries no length and is not checked for null; the rows read up to index 29, so the
// caller must pass at least 30 flags.
uint32_t CohabitIdleCategory(const uint8_t* flags)
{
    for (const SIdleRow& row : kCohabitIdleRows)
        if (flags[row.flag])
            return row.category;
    return 0;
}

uint32_t CohabitResidentIdleCategory(const uint8_t* flags)
{
    // With flags 0, 7 and 9 set, the row of flag 0 is skipped and the search goes on to flag 9,
    // giving 46. With flags 17 and 18 set this table gives 134, where the other residents' table
    // gives 132.
    for (const SIdleRow& row : kResidentIdleRows)
        if (flags[row.flag] && (row.flag != kRideFlag || !flags[kRideBlockFlag]))
            return row.category;
    return 0;
}

void RedressKeepingCompanions(CRoomAvatar& avatar, CAvatarModel& model, const CPlayerInfo& record)
{
    CSceneNode* companions[] = {avatar.GetPetModel(), avatar.GetBabyModel(), avatar.GetSpiritModel(), avatar.GetCustomerModel()};
    CSceneNode* parents[4] = {};
    // Remembers a parent only for a companion that exists and is attached; the others keep a null
    // entry and are not attached by the last loop.
    for (int i = 0; i < 4; ++i)
        if ((parents[i] = companions[i] ? companions[i]->GetParent() : nullptr))
            parents[i]->RemoveChild(companions[i]);
    model.ClearParts();
    // The package must be current before the redress and is reset straight after it.
    SetCurrentPackage("Datas\\Avatar.bin");
    RedressPlayerAvatar(record, &model, true, true, false);
    ResetCurrentPackage();
    // Uses the pointers taken at the start, so the companions and their parents must outlive the
    // redress.
    for (int i = 0; i < 4; ++i)
        if (parents[i])
            parents[i]->AddChild(companions[i]);
}

} // namespace myhouse
