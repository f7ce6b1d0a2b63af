#pragma once
// The catalogue's constant tables: which category keys share lists, the shop's category codes
// and kinds, the style-tab names, the items kept out of kind lists, the pill ids and the items
// with a preview motion. Read once by the catalogue's constructor and by its filing.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace catalog {

// Item kinds the catalogue's rules name.
constexpr uint32_t kKindGeneral = 21000;
constexpr uint32_t kKindPills = 22000;
constexpr uint32_t kKindRange24000 = 24000; // goods of item ids 200000 to 299999
constexpr uint32_t kKindPetHead = 42000;
constexpr uint32_t kKindPetClothes = 43000;

// Keys (tab 0) that share one group of eight lists; key + 11111 x t reaches list t.
using CKeyGroup = std::vector<int32_t>;
std::vector<CKeyGroup> CategoryKeyGroups();
std::vector<CKeyGroup> SetCategoryKeyGroups();

struct SCodeKind {
    int32_t code;
    uint32_t kind;
};
// Shop category code -> kind.
std::vector<SCodeKind> CodeToKindTable();
// Kind -> style-tab code (listed as code, kind).
std::vector<SCodeKind> KindToCodeTable();

struct SStyleTabs {
    int32_t code;
    std::vector<const char*> names; // tab 0 first; may be empty
};
std::vector<SStyleTabs> StyleTabTable();

// Items that become heads and carry offers but stay out of their kind's lists and style tabs.
bool IsKeptOutOfKindLists(uint32_t itemId);

struct SMotionItem {
    uint32_t itemId;
    int32_t motion;
};
extern const uint32_t kPillIds[];
extern const size_t kPillIdCount;
extern const SMotionItem kMotionItems[];
extern const size_t kMotionItemCount;

} // namespace catalog
