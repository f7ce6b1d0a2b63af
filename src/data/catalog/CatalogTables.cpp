/*
 * Expands short lists of base numbers into the catalogue's key groups, its code and kind pairs and
 * its tab names, building a fresh vector on each call. Key groups come from adding 100 for the
 * female parts and 255 for M coins to a base. The two directions between codes and kinds are
 * separate tables, since neither is the inverse of the other. The pill and motion arrays are
 * included from data files and counted here, because other files see them without a size.
 */
#include "data/catalog/CatalogTables.h"

#include <algorithm>
#include <initializer_list>

namespace catalog {

namespace {
constexpr int32_t kM = 255; // the M-coin offset of a key

// Avatar part kinds with a list, male; 2 (coat) and 50 (one-piece) share one.
const std::vector<CKeyGroup> kMaleParts = {{1}, {2, 50}, {3}, {4}, {5}, {6}, {7}, {8}, {9}, {51}, {57}, {58},
                                           {59}, {60}, {61}, {62}, {63}, {64}, {65}};
constexpr int32_t kTagBases[] = {11000, 12000, 13000, 15000, 16000};
constexpr int32_t kKindBases[] = {21000, 22000, 23000, 24000, 25000, 41000, 42000, 43000, 44000, 45000};
constexpr int32_t kFreeBases[] = {32000, 33000, 34000};

CKeyGroup Shifted(const CKeyGroup& group, int32_t by)
{
    // Works on a copy, so the male groups stay as they are for the next offset: {2, 50} shifted by
    // 355 gives {357, 405}.
    CKeyGroup out = group;
    for (int32_t& key : out)
        key += by;
    return out;
}

// One group for each of N000, N001, N255 and N256.
void AddSingles(std::vector<CKeyGroup>& out, int32_t base)
{
    for (int32_t key : {base, base + 1, base + kM, base + kM + 1})
        out.push_back({key});
}

// The kinds filed under a shop code of the sexes: {code base, male kind}; the female code
// (N000) takes the female kind, male + 100 but for sets (201 -> 200).
constexpr SCodeKind kSexedCodes[] = {{1000, 1},   {2000, 2},   {3000, 3},   {4000, 4},   {5000, 5},  {6000, 6},
                                     {7000, 7},   {8000, 57},  {9000, 51},  {10000, 201}, {17000, 9}, {18000, 8},
                                     {19000, 58}, {81000, 59}, {82000, 60}, {83000, 61}, {84000, 62}, {85000, 63},
                                     {86000, 64}, {87000, 65}};
// Codes that are their own kind; CodeToKindTable adds each code + 1 in the same way.
constexpr int32_t kSelfCodes[] = {11000, 12000, 13000, 14000, 15000, 16000, 21000, 22000, 23000, 24000,
                                  25000, 31000, 32000, 33000, 34000, 41000, 42000, 43000, 44000, 45000};
// The bases of kSelfCodes without 31000 to 34000, so those kinds get no style-tab code.
constexpr int32_t kTabCodeBases[] = {11000, 12000, 13000, 14000, 15000, 16000, 21000, 22000,
                                     23000, 24000, 25000, 41000, 42000, 43000, 44000, 45000};

// Kept out of kind lists: inclusive ranges.
constexpr uint32_t kKeptOut[][2] = {{1421, 1432},   {2532, 2533},   {12848, 12849}, {13765, 13766}, {16419, 16419},
                                    {16422, 16422}, {21539, 21540}, {30560, 30567}};
} // namespace

std::vector<CKeyGroup> CategoryKeyGroups()
{
    std::vector<CKeyGroup> out;
    // Four passes over the 19 male groups, shifted by 0, 100, 255 and 355. The keys fall in 1 to
    // 65, 101 to 165, 256 to 320 and 356 to 420, which do not overlap, so no key lands in two
    // groups.
    for (int32_t offset : {0, kM})
        for (int32_t sex : {0, 100})
            for (const CKeyGroup& group : kMaleParts)
                out.push_back(Shifted(group, sex + offset));
    for (int32_t base : kTagBases)
        AddSingles(out, base);
    // Here N000 and N001 share one group, where AddSingles would keep them apart; 21255 and 21256
    // form the second group of 21000.
    for (int32_t base : kKindBases) {
        out.push_back({base, base + 1});
        out.push_back({base + kM, base + kM + 1});
    }
    for (int32_t base : kFreeBases)
        AddSingles(out, base);
    out.push_back({62255, 62256}); // dollar tag, M only
    out.push_back({63255, 63256});
    out.push_back({1020}); // points
    out.push_back({1021});
    for (int32_t key : {71530, 71531, 72530, 72531}) // gold leaves
        out.push_back({key});
    return out;
}

std::vector<CKeyGroup> SetCategoryKeyGroups()
{
    // 203 enters only with the M-coin offset, as key 458.
    std::vector<CKeyGroup> out = {{200}, {201}, {200 + kM}, {201 + kM}, {203 + kM}};
    AddSingles(out, 14000);
    AddSingles(out, 31000);
    return out;
}

std::vector<SCodeKind> CodeToKindTable()
{
    std::vector<SCodeKind> out;
    for (const SCodeKind& c : kSexedCodes) {
        // Code + 1 takes the male kind and the bare code the female one: {8000, 57} gives 8001 for
        // 57 and 8000 for 157.
        out.push_back({c.code + 1, c.kind});
        out.push_back({c.code, c.kind == 201 ? 200u : c.kind + 100});
    }
    for (int32_t code : kSelfCodes) {
        out.push_back({code, static_cast<uint32_t>(code)});
        out.push_back({code + 1, static_cast<uint32_t>(code + 1)});
    }
    // Both codes of a pair lead to the same kind: 61000 and 61001 give 203.
    for (const SCodeKind& c : {SCodeKind{61000, 203}, SCodeKind{62000, 206}, SCodeKind{63000, 207}}) {
        out.push_back(c);
        out.push_back({c.code + 1, c.kind});
    }
    return out;
}

std::vector<SCodeKind> KindToCodeTable()
{
    // Each kind occurs once in the whole result, so the load order cannot change its code.
    // One-piece kinds 50 and 150 go to 2000 with the coats, and kinds 8, 58 to 65 and 206 have no
    // entry.
    std::vector<SCodeKind> out = {
        {1000, 1},  {1000, 101}, {2000, 2},   {2000, 102},   {2000, 50},    {2000, 150},  {3000, 3},
        {3000, 103}, {4000, 4},  {4000, 104}, {5000, 5},     {5000, 105},   {6000, 6},    {6000, 106},
        {7000, 7},  {7000, 107}, {8000, 57},  {8000, 157},   {9000, 51},    {9000, 151},  {17000, 9},
        {17000, 109}, {10000, 200}, {10000, 201}, {61000, 203}, {63000, 207},
    };
    for (int32_t code : kTabCodeBases) {
        out.push_back({code, static_cast<uint32_t>(code)});
        out.push_back({code, static_cast<uint32_t>(code + 1)});
    }
    return out;
}

std::vector<SStyleTabs> StyleTabTable()
{
    // A name's position is its tab number; these eight fill tabs 0 to 7, the most that
    // CItemCatalog::kTabs allows.
    const std::vector<const char*> clothes = {"全部", "清纯", "酷炫", "性感", "制服", "梦幻", "时尚", "休闲"};
    const std::vector<const char*> petItems = {"全部", "可爱型", "进化型", "当前"};
    return {
        {1000, {"全部", "长发", "短发", "配饰", "梦幻"}},
        {2000, clothes},
        {3000, clothes},
        {4000, {}},
        {5000, {"全部", "靴子", "性感", "清纯", "梦幻", "时尚", "休闲"}},
        {10000, {"全部"}},
        {41000, {"全部", "可爱型", "进化型", "流氓家族", "国际巨星"}},
        {42000, petItems},
        {43000, petItems},
        {44000, {"全部"}},
    };
}

bool IsKeptOutOfKindLists(uint32_t itemId)
{
    // Both ends belong to the range: 1421 and 1432 are kept out, 1420 and 1433 are not.
    return std::any_of(std::begin(kKeptOut), std::end(kKeptOut),
                       [&](const uint32_t(&range)[2]) { return itemId >= range[0] && itemId <= range[1]; });
}

// A const array at namespace scope is private to its file by default; the extern declaration in
// the included header is what makes it visible elsewhere.
const uint32_t kPillIds[] = {
#include "data/catalog/PillIds.inc"
};
const size_t kPillIdCount = sizeof(kPillIds) / sizeof(kPillIds[0]);

const SMotionItem kMotionItems[] = {
#include "data/catalog/MotionItems.inc"
};
const size_t kMotionItemCount = sizeof(kMotionItems) / sizeof(kMotionItems[0]);

} // namespace catalog
