/*
 * Answers questions about pet species, levels and result codes from constant tables and a few
 * formulas. Species lookups walk a table of inclusive ranges and take the first row that fits; a
 * species without a row gives 0, false or null, depending on the function. Result codes go through
 * one shared search, and each public function decides what an unlisted code gives. The only state
 * is a buffer of skeleton file names, filled on demand and kept.
 */
#include "dialog/pet/PetTables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pet {

namespace {

// Both ends belong to the range, and a single species has first equal to last. Rows need no
// sorting, as the search is linear, but if two rows overlapped the earlier one would win.
struct SSpeciesRange {
    int32_t first, last;
    int32_t value;
};

// The renewal offer's price per species (M coins; the server charges, this only shows it).
constexpr SSpeciesRange kRenewalPrices[] = {
    {1000000, 1000000, 6300},
    {1000001, 1000001, 6300},
    {1000002, 1000002, 5100},
    {1000005, 1000005, 5100},
    {1000008, 1000008, 5100},
    {1000003, 1000003, 5300},
    {1000004, 1000004, 4900},
    {1000006, 1000006, 8800},
    {1000007, 1000007, 8800},
    {1000011, 1000013, 5200},
    {1000016, 1000016, 5200},
    {1000018, 1000018, 5200},
    {1000207, 1000209, 5200},
    {1000229, 1000229, 5200},
    {1000230, 1000230, 5200},
    {1000014, 1000014, 5800},
    {1000017, 1000017, 5800},
    {1000124, 1000124, 5800},
    {1000127, 1000127, 5800},
    {1000015, 1000015, 8500},
    {1000123, 1000123, 8500},
    {1000135, 1000135, 8500},
    {1000136, 1000136, 8500},
    {1000122, 1000122, 7600},
    {1000134, 1000134, 7600},
    {1000125, 1000125, 6700},
    {1000126, 1000126, 6700},
    {1000128, 1000131, 7180},
    {1000173, 1000173, 7180},
    {1000202, 1000202, 7180},
    {1000206, 1000206, 7180},
    {1000213, 1000213, 7180},
    {1000214, 1000214, 7180},
    {1000223, 1000223, 7180},
    {1000231, 1000238, 7180},
    {1000132, 1000132, 9800},
    {1000133, 1000133, 7000},
    {1000137, 1000137, 5380},
    {1000140, 1000140, 5380},
    {1000138, 1000138, 5980},
    {1000139, 1000139, 5980},
    {1000200, 1000200, 5980},
    {1000201, 1000201, 5980},
    {1000204, 1000204, 5980},
    {1000205, 1000205, 5980},
    {1000224, 1000224, 5980},
    {1000225, 1000225, 5980},
    {1000168, 1000168, 1},
    {1000172, 1000172, 1},
    {1000169, 1000171, 4180},
    {1000210, 1000212, 4180},
    {1000216, 1000216, 5280},
    {1000222, 1000222, 5280},
    {1000310, 1000310, 18000},
};

// Scale and height for a monster's preview, over the same kind of inclusive range; the dialog uses
// them as frame scale and camera height.
struct SFraming {
    int32_t first, last;
    float scale, height;
};
constexpr SFraming kMonsterFraming[] = {
    {1000145, 1000150, 5.2f, 80}, {1000154, 1000154, 5.2f, 80}, {1000156, 1000156, 5.2f, 80},
    {1000160, 1000161, 5.2f, 80}, {1000151, 1000152, 4.6f, 60}, {1000153, 1000153, 5.2f, 70},
    {1000162, 1000162, 5.2f, 70}, {1000155, 1000155, 5.2f, 60}, {1000157, 1000157, 4.3f, 70},
    {1000163, 1000164, 4.3f, 50}, {1000165, 1000166, 3.6f, 30}, {1000158, 1000159, 2.3f, 0},
    {1000167, 1000167, 2.3f, 0},
};

struct SSkeleton {
    int32_t first, last;
    const char* file;
};
// The dressing cells' skeletons (growth pets 1000122 and 1000123 take theirs per stage).
constexpr SSkeleton kDressSkeletons[] = {
    {1000124, 1000124, "daliumangtu_bone_1.hrc"},
    {1000125, 1000125, "liumangzhu_bone_1.hrc"},
    {1000126, 1000126, "liumanggou_bone_1.hrc"},
    {1000127, 1000127, "liumangyang_bone_1.hrc"},
    {1000128, 1000131, "dongji1_bone_1.hrc"},
    {1000132, 1000132, "xueren_bone_1.hrc"},
    {1000133, 1000136, "1051022_hellokitty_one_1.hrc"},
    {1000137, 1000137, "1051026_bianfu_one_1.hrc"},
    {1000138, 1000138, "1051027_banggirl_one_1.hrc"},
    {1000139, 1000139, "1051028_tianshixiong_one_1.hrc"},
    {1000140, 1000140, "1051029_hudie_one_1.hrc"},
    {1000141, 1000141, "1051030_huitailang_one_1.hrc"},
    {1000142, 1000142, "1051031_xiyangyang_one_1.hrc"},
    {1000143, 1000143, "1051034_hongtailang_one_1.hrc"},
    {1000144, 1000144, "1051035_lanyangyang_one_1.hrc"},
    {1000168, 1000168, "1051036_xunlu_one_1.hrc"},
    {1000169, 1000169, "1000169_dongji_one_1.hrc"},
    {1000170, 1000170, "1000170_tiger_one_1.hrc"},
    {1000171, 1000171, "1000171_tiger_one_1.hrc"},
    {1000172, 1000172, "1051100_kaola_one_1.hrc"},
    {1000173, 1000173, "1051101_xiaoxiong_one_1.hrc"},
};
// Species whose file is "<species>_<name>_one_1.hrc".
constexpr SSkeleton kNamedSkeletons[] = {
    {1000200, 1000201, "tuzi"}, {1000202, 1000203, "mogu"}, {1000204, 1000205, "tuzi"},
    {1000206, 1000206, "shendanxiong"}, {1000207, 1000209, "chaquan"}, {1000210, 1000212, "xiaomao"},
    {1000213, 1000213, "xiongmao"}, {1000214, 1000214, "momoxiong"}, {1000215, 1000215, "xiaohuihui"},
    {1000216, 1000216, "qiche"}, {1000222, 1000222, "taidixiong"}, {1000223, 1000230, "ttuzi"},
    {1000231, 1000231, "huli"}, {1000232, 1000232, "bobo"}, {1000233, 1000233, "toto"},
    {1000234, 1000234, "ali"}, {1000235, 1000235, "yingzi"}, {1000236, 1000236, "shengdan"},
    {1000237, 1000237, "dragon"}, {1000238, 1000238, "feixing"}, {1000305, 1000305, "horse"},
    {1000307, 1000307, "meirenyu"}, {1000308, 1000308, "zhaocaicat"}, {1000309, 1000309, "zongzi"},
    {1000310, 1000310, "fenhongma"},
};
// Indexed by species - 1000122, then by stage - 1, so the rows must stay in species order and the
// columns in stage order.
constexpr const char* kGrowthSkeletons[2][3] = {
    {"maonv_bone_1.hrc", "maonv_bone_2.hrc", "maonv_bone_3.hrc"},
    {"girl_bone_1.hrc", "girl_bone_2.hrc", "girl_bone_3.hrc"},
};

struct SResultText {
    int32_t code;
    const char* text;
};
// The pay, abandon and state tables use negative codes and the two below positive ones. The same
// code means different things in each, so a code must be looked up in the table of its own reply:
// -2 is a missing pet when paying but a wrong state when abandoning.
constexpr SResultText kPayTexts[] = {{-1, "M币不够"}, {-2, "没有这样的伙伴"}, {-3, "伙伴状态不对"}, {-4, "数据库错误"}};
constexpr SResultText kAbandonTexts[] = {{-1, "没有这样的伙伴"}, {-2, "伙伴状态不对"}, {-3, "数据库错误"}};
constexpr SResultText kStateTexts[] = {
    {-1, "状态切换错误"},
    {-2, "已有伙伴在探险，不能再携带其他伙伴"},
    {-3, "已有伙伴在探险，不能再探险"},
    {-4, "未满足探险条件"},
    {-5, "没有这样的伙伴"},
    {-6, "伙伴过期"},
    {-7, "只有携带状态的伙伴才能探险"},
    {-8, "行动力全满时才可探险"},
    {-9, "处于饥饿的伙伴不能探险"},
};
constexpr SResultText kRenewTexts[] = {{1, "续费失败!"}, {2, "没有这个伙伴"}, {3, "没有过期!"},
                                       {4, "钱不够! "},  {5, "没有这种伙伴"}, {6, "币种不对"}};
constexpr SResultText kEvolveTexts[] = {
    {1, "没有这个伙伴"}, {2, "伙伴已过期，请续费后再进化"}, {3, "未满足进化条件"}, {4, "您的余额不足"}};
constexpr const char* kUnknownError = "未知错误。";

// The array length is deduced from the table, so rows can be added without touching a count. Null
// means the code is not listed.
template <size_t N>
const char* Find(const SResultText (&table)[N], int32_t code)
{
    for (const SResultText& row : table)
        if (row.code == code)
            return row.text;
    return nullptr;
}

} // namespace

// Linear within each band of levels, with steps of 18, 30, 48 and 60. Level 1 needs 30, level 9
// needs 30 + 18 * 8 = 174, level 10 needs 204, level 20 needs 522 and level 24 needs 720. Levels
// below 1 count as level 1, so the result is at least 30 there, which lets ExperiencePercent
// divide by it.
int32_t ExperienceNeeded(int level)
{
    if (level < 10)
        return 30 + 18 * (level < 1 ? 0 : level - 1);
    if (level < 20)
        return 204 + 30 * (level - 10);
    if (level < 24)
        return 522 + 48 * (level - 20);
    return 720 + 60 * (level - 24);
}

int32_t ExperiencePercent(int level, int64_t experience)
{
    // Multiplying in 64 bits keeps any 32-bit experience from overflowing, and doing it before the
    // division keeps the fraction: 87 at level 9 gives 8700 / 174 = 50. The result is then held
    // within 0 to 100 for the bar.
    const int64_t percent = experience * 100 / ExperienceNeeded(level);
    return int32_t(percent < 0 ? 0 : percent > 100 ? 100 : percent);
}

// Stage 1 needs level 20 and stage 2 level 40; any other stage gives false, so a stage 3 pet
// cannot evolve further whatever its level.
bool CanEvolve(int32_t species, int stage, int level)
{
    if (!IsEvolving(species))
        return false;
    return (stage == 1 && level >= 20) || (stage == 2 && level >= 40);
}

// Only stages 1 and 2 have a fee. Species 1000120 and 1000121 cost 100 at either stage; 1000122
// and 1000123 cost 500 at stage 1 and 1000 at stage 2. The level is not looked at here; that is
// CanEvolve's part.
int32_t EvolutionFee(int32_t species, int stage)
{
    if (stage != 1 && stage != 2)
        return 0;
    if (species == 1000120 || species == 1000121)
        return 100;
    if (species == 1000122 || species == 1000123)
        return stage == 1 ? 500 : 1000;
    return 0;
}

// A result of 0 means that the species has no listed price, not that renewal is free.
int32_t RenewalPrice(int32_t species)
{
    for (const SSpeciesRange& row : kRenewalPrices)
        if (species >= row.first && species <= row.last)
            return row.value;
    return 0;
}

// Both outputs are written only when a row fits, so the caller must set its defaults before the
// call.
bool MonsterFraming(int32_t species, float& scale, float& height)
{
    for (const SFraming& row : kMonsterFraming)
        if (species >= row.first && species <= row.last) {
            scale = row.scale;
            height = row.height;
            return true;
        }
    return false;
}

// Tries the growth species first, then the fixed file names, then the names built from the species
// number. Null means no skeleton is known, which includes a growth species outside stages 1 to 3.
// Species 1000123 at stage 2 gives girl_bone_2.hrc; the stage is ignored for all other species.
const char* DressSkeleton(int32_t species, int stage)
{
    if (species == 1000122 || species == 1000123)
        return stage >= 1 && stage <= 3 ? kGrowthSkeletons[species - 1000122][stage - 1] : nullptr;
    for (const SSkeleton& row : kDressSkeletons)
        if (species >= row.first && species <= row.last)
            return row.file;
    // The named files are built once per species and kept for the process.
    static char names[sizeof kNamedSkeletons / sizeof kNamedSkeletons[0]][12][40];
    for (size_t i = 0; i < sizeof kNamedSkeletons / sizeof kNamedSkeletons[0]; ++i) {
        const SSkeleton& row = kNamedSkeletons[i];
        if (species < row.first || species > row.last)
            continue;
        char* file = names[i][species - row.first];
        // Static storage starts zeroed, so an empty first character marks a name not yet built.
        // Species 1000201 uses row 0, column 1 and becomes 1000201_tuzi_one_1.hrc.
        if (!file[0])
            std::snprintf(file, sizeof names[i][0], "%d_%s_one_1.hrc", int(species), row.file);
        return file;
    }
    return nullptr;
}

// An expiry counts as permanent when its leading number, followed somewhere by 年, is 2031 or more:
// 2031年1月1日 does, 2030年12月31日 does not. Text without 年, or starting with it, is not permanent. The
// comparison is by bytes, so the text must have the same encoding as this literal, and it must not
// be null.
bool IsPermanentExpiry(const char* expiryText)
{
    const char* year = std::strstr(expiryText, "年");
    if (!year || year == expiryText)
        return false;
    return std::atoi(expiryText) >= 2031;
}

// Null for 0 and for every code not in the table, so the caller must handle a missing text.
const char* PayResultText(int32_t code) { return Find(kPayTexts, code); }

// Code 0 gives null, meaning nothing to report, while any other unlisted code gives the general
// error text. StateResultText follows the same rule.
const char* AbandonResultText(int32_t code)
{
    const char* text = Find(kAbandonTexts, code);
    return text || code == 0 ? text : kUnknownError;
}

const char* StateResultText(int32_t code)
{
    const char* text = Find(kStateTexts, code);
    return text || code == 0 ? text : kUnknownError;
}

// Like PayResultText, these two return null for an unlisted code and do not fall back to the
// general error text.
const char* RenewResultText(int32_t code) { return Find(kRenewTexts, code); }
const char* EvolveResultText(int32_t code) { return Find(kEvolveTexts, code); }

} // namespace pet
