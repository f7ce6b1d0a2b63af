// The house information dialog's tables: level and address names, the plant rows' growth points,
// the pot views' meshes by kind and stage, and the harvest badges' thresholds.
#include "dialog/house/CohabitHouseInfoDlg.h"

namespace houseinfotables {

// These three tables are indexed by the number less one, as levels and addresses count from 1.
const char* const kLevelNames[CMyCohabitHouseInfoDlg::kLevels] = {"一般公寓", "别墅", "豪华套房"};
const char* const kLevelBonuses[CMyCohabitHouseInfoDlg::kLevels] = {"5%", "10%", "15%"};
const char* const kAddressNames[CMyCohabitHouseInfoDlg::kAddresses] = {"月光之城", "天使国度", "星光花苑", "彩虹岛"};

// Stages 2 and 3 by kind; a row serves one or two kinds.
struct SPotMeshRow {
    // A 0 in the second place means that the row serves one kind only.
    uint8_t kinds[2];
    const char* growing;
    const char* ripe;
};
const SPotMeshRow kPotMeshes[] = {
    {{1, 0}, "101005_hua02.msh", "101007_hua04.msh"},  {{2, 0}, "101019_hua16.msh", "101020_hua17.msh"},
    {{3, 0}, "101015_hua12.msh", "101006_hua03.msh"},  {{4, 0}, "101017_hua14.msh", "101012_hua09.msh"},
    {{5, 0}, "101014_hua11.msh", "101008_hua05.msh"},  {{6, 0}, "101016_hua13.msh", "101011_hua08.msh"},
    {{7, 0}, "101013_hua10.msh", "101009_hua06.msh"},  {{8, 9}, "101018_hua15.msh", "101010_hua07.msh"},
    {{10, 0}, "101100_hua02.msh", "101101_hua03.msh"}, {{11, 0}, "101026_hua23.msh", "101027_hua24.msh"},
    {{12, 0}, "101024_hua21.msh", "101025_hua22.msh"}, {{17, 0}, "101208_hua03.msh", "101209_hua04.msh"},
    {{18, 0}, "101212_hua07.msh", "101213_hua08.msh"},
};
// At stage 1 all kinds look alike except kind 10, which has its own sprout.
constexpr const char* kSproutMesh = "101004_hua01.msh";
constexpr const char* kRichTreeSproutMesh = "101099_hua01.msh";
constexpr int kRichTreeKind = 10;

} // namespace houseinfotables

// Entry 0 belongs to the control count1, entry 11 to count12.
const int32_t CMyCohabitHouseInfoDlg::kBadgeThresholds[kBadges] = {10,   90,   270,  590,  1090,  1810,
                                                                   2790, 4070, 5690, 7690, 10110, 12990};

// Returns null for a level outside the table, as LevelBonus and AddressName do for their ranges,
// so the result must be tested before it is used as text.
const char* CMyCohabitHouseInfoDlg::LevelName(int level)
{
    return level >= 1 && level <= kLevels ? houseinfotables::kLevelNames[level - 1] : nullptr;
}

const char* CMyCohabitHouseInfoDlg::LevelBonus(int level)
{
    return level >= 1 && level <= kLevels ? houseinfotables::kLevelBonuses[level - 1] : nullptr;
}

const char* CMyCohabitHouseInfoDlg::AddressName(int address)
{
    return address >= 1 && address <= kAddresses ? houseinfotables::kAddressNames[address - 1] : nullptr;
}

// Packs the kinds into rows without a gap: 1 to 12 become 0 to 11, and 17 and 18 become 12 and 13.
// Kinds 13 to 16 have no row and give -1, which callers must check before indexing a table.
int CMyCohabitHouseInfoDlg::PlantRow(int kind)
{
    if (kind >= 1 && kind <= 12)
        return kind - 1;
    if (kind == 17 || kind == 18)
        return kind - 5;
    return -1;
}

// Stage 1 is answered before the kind is looked up, so even a kind without a row gets the common
// sprout. Later stages search the table: kind 9 at stage 3 matches the row {8, 9} and gives
// "101010_hua07.msh". Any other stage, or a kind not found, gives an empty string.
std::string CMyCohabitHouseInfoDlg::PotMesh(int kind, int stage)
{
    using namespace houseinfotables;
    if (stage == 1)
        return kind == kRichTreeKind ? kRichTreeSproutMesh : kSproutMesh;
    if (stage != 2 && stage != 3)
        return {};
    // Kind 0 has to be excluded, since it would match the filler in the second place of the first
    // row.
    for (const SPotMeshRow& row : kPotMeshes)
        if (kind != 0 && (row.kinds[0] == kind || row.kinds[1] == kind))
            return stage == 2 ? row.growing : row.ripe;
    return {};
}
