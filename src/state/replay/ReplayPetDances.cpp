/*
 * Maps a pet's growth stage and species, or a baby's kind, to the name of a dance file. The
 * lookups keep no state and hand out string literals or null, so a caller has nothing to free but
 * must be ready for null. Both grown stages share one linear search over tables of species ranges.
 */
#include "state/replay/ReplayPetDances.h"

#include <cstddef>

namespace replaypets {

namespace {

// Both ends are inclusive: a row with first equal to last covers one species, while
// 1000128..1000131 share one file.
struct SSpeciesFile {
    int32_t first, last;
    const char* file;
};

// Rows are not sorted by id (1000169 stands before 1000132). The linear search allows that, and
// since no ranges overlap, the order does not affect the result.
constexpr SSpeciesFile kStage1Files[] = {
    {1000122, 1000122, "maonv-1.dps"},         {1000123, 1000123, "girl-1.dps"},
    {1000124, 1000124, "liumangtu-1.dps"},     {1000125, 1000125, "piyoz-1.dps"},
    {1000126, 1000126, "noonoo-1.dps"},        {1000127, 1000127, "yangmeimei-1.dps"},
    {1000128, 1000131, "dongji-1.dps"},        {1000169, 1000169, "dongji-1.dps"},
    {1000132, 1000132, "xueren-1.dps"},        {1000133, 1000133, "hellokitty_1.dps"},
    {1000134, 1000134, "hellokitty_2.dps"},    {1000135, 1000135, "hellokitty_daniel.dps"},
    {1000136, 1000136, "hellokitty_sanrio.dps"}, {1000137, 1000137, "bianfu_1.dps"},
    {1000138, 1000138, "banggirl_1.dps"},      {1000139, 1000139, "tianshixiong_1.dps"},
    {1000140, 1000140, "hudie_1.dps"},         {1000141, 1000141, "huitailang_1.dps"},
    {1000143, 1000143, "huitailang_1.dps"},    {1000142, 1000142, "xiyangyang_1.dps"},
    {1000144, 1000144, "xiyangyang_1.dps"},    {1000168, 1000168, "xunlu_1.dps"},
    {1000170, 1000170, "tiger_1.dps"},         {1000171, 1000171, "ftiger_1.dps"},
    {1000172, 1000172, "kaola_1.dps"},         {1000173, 1000173, "xiaoxiong_1.dps"},
};

// Species 1000124 has a file at stage 1 but no row here, so at stage 2 it gives null.
constexpr SSpeciesFile kStage2Files[] = {
    {1000123, 1000123, "girl-2.dps"},
    {1000122, 1000122, "maonv-2.dps"},
};

// N comes from the array itself, so a new row needs no count changed elsewhere.
template <size_t N>
const char* Find(const SSpeciesFile (&table)[N], int32_t species)
{
    for (const SSpeciesFile& row : table)
        if (species >= row.first && species <= row.last)
            return row.file;
    return nullptr;
}

} // namespace

const char* EggDanceFile(int index)
{
    static constexpr const char* kFiles[3] = {"10955(P).dps", "10978(P).dps", "10984(P).dps"};
    return index >= 0 && index < 3 ? kFiles[index] : nullptr;
}

const char* GrownDanceFile(int stage, int32_t species)
{
    if (stage == 1)
        return Find(kStage1Files, species);
    if (stage == 2)
        return Find(kStage2Files, species);
    return nullptr;
}

const char* BabyDanceFile(uint32_t babyKind)
{
    if (babyKind == 1100000)
        return "BabyDanceMale.dps";
    if (babyKind == 1100001)
        return "BabyDanceFemale.dps";
    return nullptr;
}

} // namespace replaypets
