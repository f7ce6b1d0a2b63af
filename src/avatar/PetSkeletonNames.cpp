// The skeleton file of each pet species (and growth stage).
#include <iterator>

#include "avatar/AvatarBuilders.h"

namespace {
// The row is the species from 1000120 to 1000123, the column the stage less one: species 1000122
// at stage 2 reads [2][1], maonv_bone_2.hrc.
constexpr const char* kGrowthSkeletons[4][3] = {
    {"tianshixiong_bone_1.hrc", "tianshixiong_bone_2.hrc", "tianshixiong_bone_3.hrc"},
    {"xiongmao_bone_1.hrc", "xiongmao_bone_2.hrc", "xiongmao_bone_3.hrc"},
    {"maonv_bone_1.hrc", "maonv_bone_2.hrc", "maonv_bone_3.hrc"},
    {"girl_bone_1.hrc", "girl_bone_2.hrc", "girl_bone_3.hrc"},
};
constexpr const char* kSpecies124[] = {"qier_bone_1.hrc", "jczhu_bone_1.hrc", "gou_bone_1.hrc",
                                       "xiaoyang_bone_1.hrc"};
constexpr const char* kSpecies137[] = {"1051026_bianfu_one_1.hrc",  "1051027_banggirl_one_1.hrc",
                                       "1051028_tianshixiong_one_1.hrc", "1051029_hudie_one_1.hrc",
                                       "1051030_xingxing_one_1.hrc", "1051031_yueliang_one_1.hrc",
                                       "1051034_xiaolu_one_1.hrc", "1051035_xiaoniao_one_1.hrc"};
constexpr const char* kMonsterPetSkeletons[] = {
    "1000145_aijiaotuo_one_1.hrc", "1000146_xiaoguai_one_1.hrc",  "1000147_mogu_one_1.hrc",
    "1000148_huoyan_one_1.hrc",    "1000149_bingjing_one_1.hrc",  "1000150_shitou_one_1.hrc",
    "1000151_xiezi_one_1.hrc",     "1000152_zhizhu_one_1.hrc",    "1000153_bianfu_one_1.hrc",
    "1000154_lang_one_1.hrc",      "1000155_xiong_one_1.hrc",     "1000156_laohu_one_1.hrc",
    "1000157_she_one_1.hrc",       "1000158_xiaolong_one_1.hrc",  "1000159_yu_one_1.hrc",
    "1000160_niao_one_1.hrc",      "1000161_houzi_one_1.hrc",     "1000162_ying_one_1.hrc",
    "1000163_youling_one_1.hrc",   "1000164_shuren_one_1.hrc",    "1000165_jiqiren_one_1.hrc",
    "1000166_kuilei_one_1.hrc",    "1000167_jiqiboss_one_1.hrc"};
// Position alone ties a name to its species; the number in the file name is not read. Species
// 1000168 takes the first entry although that name starts with 1051036.
constexpr const char* kSpecies168[] = {"1051036_xunlu_one_1.hrc",  "1000169_dongji_one_1.hrc",
                                       "1000170_tiger_one_1.hrc",  "1000171_tiger_one_1.hrc",
                                       "1051100_kaola_one_1.hrc",  "1051101_xiaoxiong_one_1.hrc"};
constexpr const char* kSpecies200[] = {
    "1000200_tuzi_one_1.hrc",     "1000201_xiaomao_one_1.hrc",  "1000202_xiaogou_one_1.hrc",
    "1000203_laoshu_one_1.hrc",   "1000204_huanxiong_one_1.hrc", "1000205_xiongmao_one_1.hrc",
    "1000206_xiaozhu_one_1.hrc",  "1000207_houzi_one_1.hrc",    "1000208_huli_one_1.hrc",
    "1000209_shizi_one_1.hrc",    "1000210_kaola_one_1.hrc",    "1000211_baozi_one_1.hrc",
    "1000212_muyang_one_1.hrc",   "1000213_yazi_one_1.hrc",     "1000214_xueren_one_1.hrc",
    "1000215_hudie_one_1.hrc",    "1000216_xingxing_one_1.hrc"};
constexpr const char* kSpecies222[] = {
    "1000222_yueliang_one_1.hrc", "1000223_xiaolu_one_1.hrc",  "1000224_daxiang_one_1.hrc",
    "1000225_changjinglu_one_1.hrc", "1000226_qie_one_1.hrc",   "1000227_haitun_one_1.hrc",
    "1000228_haigui_one_1.hrc",   "1000229_tuoniao_one_1.hrc", "1000230_kongque_one_1.hrc",
    "1000231_songshu_one_1.hrc",  "1000232_ciwei_one_1.hrc",   "1000233_xiniu_one_1.hrc",
    "1000234_hema_one_1.hrc",     "1000235_banma_one_1.hrc",   "1000236_feizhu_one_1.hrc",
    "1000237_dragon_one_1.hrc",   "1000238_fenghuang_one_1.hrc"};
// The null holds the place of species 1000306, for which Pick gives an empty name. Without it
// 1000307 would take the file of 1000308, and so on down the list.
constexpr const char* kSpecies305[] = {"1000305_xiaoma_one_1.hrc", nullptr,
                                       "1000307_baima_one_1.hrc",  "1000308_heima_one_1.hrc",
                                       "1000309_zongma_one_1.hrc", "1000310_fenhongma_one_1.hrc"};

// The array sizes come from the initialisers, so these checks tie them to the ranges tested below:
// 1000145 to 1000167 is 23 species, 1000200 to 1000216 and 1000222 to 1000238 are 17 each. A lost
// or doubled entry would otherwise shift the names after it unnoticed.
static_assert(std::size(kMonsterPetSkeletons) == 23);
static_assert(std::size(kSpecies200) == 17 && std::size(kSpecies222) == 17);

// Gives the entry at `species - first`, or an empty string when that lies outside the table or is
// null, so the result is never a null pointer. The subtraction is done in 64 bits, where two
// 32-bit values cannot overflow.
template <size_t N>
const char* Pick(const char* const (&names)[N], int32_t species, int32_t first)
{
    const int64_t i = int64_t(species) - first;
    return i >= 0 && i < int64_t(N) && names[i] ? names[i] : "";
}
} // namespace

// The early tests give only an upper bound and count on the ones before them to have taken the
// lower ids, so their order matters. The stage is read for species 1000120 to 1000123 only.
const char* PetSkeletonName(int32_t species, uint8_t stage)
{
    if (species < 1000120)
        return "chongwu.hrc";
    // A stage outside 1 to 3 gives an empty name; the test also keeps `stage - 1` inside the three
    // columns.
    if (species <= 1000123)
        return stage >= 1 && stage <= 3 ? kGrowthSkeletons[species - 1000120][stage - 1] : "";
    if (species <= 1000127)
        return Pick(kSpecies124, species, 1000124);
    if (species <= 1000131)
        return "dongji1_bone_1.hrc";
    if (species == 1000132)
        return "xueren_bone_1.hrc";
    if (species <= 1000136)
        return "1051023_mofa_one_1.hrc";
    if (species <= 1000144)
        return Pick(kSpecies137, species, 1000137);
    if (species <= 1000167)
        return Pick(kMonsterPetSkeletons, species, 1000145);
    if (species <= 1000173)
        return Pick(kSpecies168, species, 1000168);
    // From here the ranges have gaps between them, so both ends are tested.
    if (species >= 1000200 && species <= 1000216)
        return Pick(kSpecies200, species, 1000200);
    if (species >= 1000222 && species <= 1000238)
        return Pick(kSpecies222, species, 1000222);
    // Also takes the ids that fell into a gap: 1000174 gives index -131 and so an empty name,
    // while 1000309 gives index 4, 1000309_zongma_one_1.hrc.
    return Pick(kSpecies305, species, 1000305);
}
