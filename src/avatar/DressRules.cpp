// The rules that derive a dress entry from a table line's item id and file name. Matching is by
// substring and case-sensitive; the first rule that matches wins, so the orders below matter.
#include <algorithm>
#include <cstdint>
#include <string>

#include "avatar/DressTable.h"

namespace {
#include "avatar/PictureItems.inc"

struct SWordRule {
    const char* word; // null: the wings item ids instead of a word
    int32_t code;
};

constexpr int32_t kWingsCode = 8;

// Player part codes. Faces give 6 (106) instead of 0 (100) when the item is skin-textured.
constexpr SWordRule kPlayerPartRules[] = {
    {"_man_face", 0},         {"_man_hair", 1},         {"_man_coat", 2},        {"_man_pant", 3},
    {"_man_shoes", 5},        {"_man_hand", 4},         {"_man_daoju", 4},       {"_man_expression", 6},
    {"_man_glass", 7},        {"_man_mask", 57},        {"_man_chibang", 8},     {nullptr, kWingsCode},
    {"_man_lingdang", 9},     {"_man_one", 50},         {"_man_set", 201},       {"_man_starface", 51},
    {"_man_tail", 58},        {"_man_pate", 59},        {"_man_shoulder", 60},   {"_man_waist", 61},
    {"_man_knee", 62},        {"_man_ring", 63},        {"_man_arm", 64},        {"_man_uparm", 65},
    {"_man_Bangle", 66},      {"_woman_face", 100},     {"_woman_hair", 101},    {"_woman_coat", 102},
    {"_woman_pant", 103},     {"_woman_shoes", 105},    {"_woman_hand", 104},    {"_woman_daoju", 104},
    {"_woman_expression", 106}, {"_woman_glass", 107},  {"_woman_mask", 157},    {"_woman_chibang", 108},
    {"_woman_lingdang", 109}, {"_woman_one", 150},      {"_woman_set", 200},     {"_woman_starface", 151},
    {"_woman_tail", 158},     {"_woman_pate", 159},     {"_woman_shoulder", 160}, {"_woman_waist", 161},
    {"_woman_knee", 162},     {"_woman_ring", 163},     {"_woman_arm", 164},     {"_woman_uparm", 165},
    {"_woman_Bangle", 166},
};

// Items that are wings whatever their name says (unless an earlier man word matched).
bool IsWingsItem(int32_t id)
{
    return id >= 17379 && id <= 17381;
}

constexpr SWordRule kPetPartRules[] = {
    {"_face", 9}, {"_coat", 1},    {"_one", 1},  {"_headear", 0}, {"_hair", 0},
    {"_chibang", 3}, {"_pant", 2}, {"_shoes", 5}, {"_hand", 4},
};

// Pet kinds by the word in the file name, in the order they are tested. Kinds 20 and 38 have no
// word of their own; the words of kinds 14, 15, 23, 32-35, 40 and 41 are this client's own.
constexpr SWordRule kPetKindRules[] = {
    {"_xiaomao", 1},     {"_xiaogou", 2},   {"_laoshu", 0},    {"_huanxiong", 3},  {"_tuzi", 4},
    {"_xiongmao", 5},    {"_xiaozhu", 6},   {"_houzi", 7},     {"_huli", 8},       {"_youxihou", 9},
    {"_wyouxihou", 10},  {"_shizi", 11},    {"_gonglang", 12}, {"_mulang", 13},    {"_kaola", 14},
    {"_baozi", 15},      {"_muyang", 16},   {"_gongyang", 17}, {"_yazi", 18},      {"all", 100},
    {"_tianshixiong", 19}, {"_maonv", 21},  {"_girl", 22},     {"_qier", 23},      {"_jczhu", 24},
    {"_gou", 25},        {"_xiaoyang", 26}, {"_dongji1", 27},  {"_dongji2", 28},   {"_dongji3", 29},
    {"_dongji4", 30},    {"_xueren", 31},   {"_mofa3", 32},    {"_mofa4", 33},     {"_mofa2", 34},
    {"_mofa5", 35},      {"_bianfu", 36},   {"_banggirl", 37}, {"_hudie", 39},     {"_xingxing", 40},
    {"_yueliang", 41},
};

constexpr SWordRule kStarMenPartRules[] = {
    {"_man_face", 0}, {"_manstar_hair", 1}, {"_manstar_coat", 2}, {"_manstar_pant", 3}, {"_manstar_shoes", 5},
};
constexpr SWordRule kStarWomenPartRules[] = {
    {"_woman_face", 0},      {"_womanstar_hair", 1},  {"_womanstar_coat", 2},
    {"_womanstar_pant", 3},  {"_womanstar_shoes", 5},
};
constexpr SWordRule kStarKindRules[] = {
    {"hair", 0}, {"coat", 1}, {"pant", 2}, {"shoes", 3}, {"face", 4}, {"hand", 5},
};

bool Has(const std::string& name, const char* word)
{
    return name.find(word) != std::string::npos;
}

template <size_t N>
bool FirstWord(const std::string& name, const SWordRule (&rules)[N], int32_t& code)
{
    for (const SWordRule& rule : rules)
        if (rule.word && Has(name, rule.word)) {
            code = rule.code;
            return true;
        }
    return false;
}

// "_" goes in front of the first '.'; a name without one stays as it is.
std::string WithUnderscoreBeforeDot(const std::string& name)
{
    const size_t dot = name.find('.');
    if (dot == std::string::npos)
        return name;
    return name.substr(0, dot) + "_" + name.substr(dot);
}

std::string BeforeFirstDot(const std::string& name)
{
    return name.substr(0, name.find('.'));
}

int32_t PlayerPartCode(int32_t itemId, const std::string& name, bool skinTextured)
{
    // Every word begins with "_man_" or "_woman_": a name without that prefix skips the group.
    const bool man = Has(name, "_man_");
    const bool woman = Has(name, "_woman_");
    for (const SWordRule& rule : kPlayerPartRules) {
        if (rule.word && !(rule.word[1] == 'm' ? man : woman))
            continue;
        const bool match = rule.word ? Has(name, rule.word) : IsWingsItem(itemId);
        if (!match)
            continue;
        if (skinTextured && (rule.code == 0 || rule.code == 100))
            return rule.code + 6;
        return rule.code;
    }
    return -1;
}
} // namespace

bool IsPictureItem(int32_t itemId)
{
    const auto* end = std::end(kPictureItemRanges);
    const auto* it = std::lower_bound(std::begin(kPictureItemRanges), end, itemId,
                                      [](const auto& range, int32_t id) { return range.last < id; });
    return it != end && it->first <= itemId;
}

void FillDressEntry(int32_t itemId, const std::string& name, CDressEntry& entry)
{
    entry = CDressEntry{};
    entry.m_strMeshFile = name;
    entry.m_strShowFile = name;
    if (Has(name, "_coat") || Has(name, "_pant") || Has(name, "_shoes") || Has(name, "_one") || Has(name, "_daoju"))
        entry.m_strShowFile = WithUnderscoreBeforeDot(name);
    else if (IsPictureItem(itemId))
        entry.m_strShowFile = name.find('.') == std::string::npos ? std::string(".an") : BeforeFirstDot(name) + "_.an";

    if (Has(name, "_huan.")) {
        entry.m_bSkinTextured = 1;
        const std::string stem = BeforeFirstDot(name);
        for (int k = 0; k < CDressEntry::kSkinColors; ++k)
            entry.m_strSkinTex[k] = stem + char('0' + k) + ".dds";
    }
    entry.m_nPartCode = PlayerPartCode(itemId, name, entry.m_bSkinTextured != 0);
}

void FillPetDressEntry(const std::string& name, bool withPetKind, CPetDressEntry& entry)
{
    entry = CPetDressEntry{};
    entry.m_strShowFile = name;
    const bool stage1 = Has(name, "_1.");
    if (!stage1 && !Has(name, "_2.") && !Has(name, "_3."))
        entry.m_strMesh[0] = name;
    if (stage1) {
        // The stage digit is the character before the first '.'; "_1." guarantees a dot, but
        // the first dot may stand at the very start, and then there is no digit to change.
        const size_t dot = name.find('.');
        for (int stage = 1; stage <= 3; ++stage) {
            std::string staged = name;
            if (dot > 0)
                staged[dot - 1] = char('0' + stage);
            entry.m_strMesh[stage] = staged;
            entry.m_strShow[stage] = staged;
        }
        entry.m_strShow[0].clear();
    }
    if ((Has(name, "coat") && !Has(name, "all")) || Has(name, "headear") || Has(name, "shoes") || Has(name, "pant") ||
        Has(name, "one") || Has(name, "hair")) {
        entry.m_strShowFile = WithUnderscoreBeforeDot(entry.m_strShowFile);
        for (int stage = 1; stage <= 3; ++stage)
            entry.m_strShow[stage] = WithUnderscoreBeforeDot(entry.m_strShow[stage]);
    }
    FirstWord(name, kPetPartRules, entry.m_nPartCode);
    if (withPetKind)
        entry.m_nPetKind = PetKindOfName(name);
}

int32_t PetKindOfName(const std::string& name)
{
    int32_t kind = -1;
    FirstWord(name, kPetKindRules, kind);
    return kind;
}

void FillStarDressEntry(int32_t itemId, const std::string& name, CStarDressEntry& entry, CDressTable& kinds)
{
    entry = CStarDressEntry{};
    entry.m_strMeshFile = name;
    entry.m_strShowFile = name;
    if (Has(name, "_coat") || Has(name, "_pant") || Has(name, "_shoes") || Has(name, "_one"))
        entry.m_strShowFile = WithUnderscoreBeforeDot(name);
    FirstWord(name, kStarMenPartRules, entry.m_nPartCode);
    FirstWord(name, kStarWomenPartRules, entry.m_nPartCode); // overrides a men's match

    int32_t kind = -1;
    if (!FirstWord(name, kStarKindRules, kind))
        return;
    if (Has(name, "woman"))
        kinds.WomenStarKinds()[itemId] = kind;
    else if (Has(name, "man"))
        kinds.MenStarKinds()[itemId] = kind;
}
