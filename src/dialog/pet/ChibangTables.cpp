// The growth wings' tables: looks by level, the levels' tasks and experience, the prices and the
// task texts.
#include <cstdint>
#include <iterator>

#include "dialog/pet/ChibangDlg.h"

namespace chibang_tables {

#include "dialog/pet/WingTaskTexts.inc"

// Column 0 is the level 1 look and also the key WingLook searches by.
struct SWingLooks {
    int32_t levels[5];
};
// Level 5 of 7293 is 7231.
constexpr SWingLooks kLooks[] = {
    {{7288, 7260, 7261, 7262, 7263}},      {{7289, 7264, 7265, 7266, 7267}},      {{7292, 7294, 7296, 7298, 7300}},
    {{7293, 7295, 7297, 7299, 7231}},      {{7324, 7326, 7328, 7330, 7332}},      {{7325, 7327, 7329, 7331, 7333}},
    {{28317, 28318, 28319, 28320, 28321}}, {{28322, 28323, 28324, 28325, 28326}}, {{28327, 28328, 28329, 28330, 28331}},
    {{28332, 28333, 28334, 28335, 28336}}, {{28914, 28916, 28918, 28920, 28922}}, {{28915, 28917, 28919, 28921, 28923}},
};
static_assert(std::size(kLooks) == 12);

// These four arrays are indexed by level - 1 and have no entry for level 5.
constexpr int32_t kTasks[4] = {5, 5, 8, 10};
constexpr int32_t kNeeded[4] = {75, 325, 1165, 3665};
constexpr int32_t kCompletePrices[4] = {500, 600, 700, 800};
constexpr int32_t kBuyPrices[4] = {500, 1000, 1500, 2000};

} // namespace chibang_tables

int32_t WingLook(int32_t baseItem, int32_t level)
{
    if (level < 1 || level > 5)
        return baseItem;
    // Base 7292 at level 3 gives 7296. Only the first column is compared, so passing a later look
    // such as 7294 returns it unchanged.
    for (const auto& row : chibang_tables::kLooks)
        if (row.levels[0] == baseItem)
            return row.levels[level - 1];
    return baseItem;
}

bool WingLevelInfo(int32_t level, int32_t& tasks, int32_t& needed)
{
    // On failure neither output is written, so the caller's values remain.
    if (level < 1 || level > 5)
        return false;
    // Level 5 shares index 3 with level 4: 10 tasks and 3665 experience.
    const int i = level == 5 ? 3 : level - 1;
    tasks = chibang_tables::kTasks[i];
    needed = chibang_tables::kNeeded[i];
    return true;
}

int32_t WingCompletePrice(int32_t level)
{
    return level >= 1 && level <= 4 ? chibang_tables::kCompletePrices[level - 1] : 0;
}

int32_t WingBuyPrice(int32_t level) { return level >= 1 && level <= 4 ? chibang_tables::kBuyPrices[level - 1] : 0; }

const char* WingTaskText(int32_t kind, int32_t level, int slot)
{
    // These limits keep all three table indexes in range; 13 is the dialog's slot count.
    if (kind < 1 || kind > 6 || level < 1 || level > 4 || slot < 0 || slot >= 13)
        return "";
    // Six kinds share three sets of texts: 1 and 4 use the first, 2 the second, and 3, 5 and 6 the
    // third.
    const int group = kind == 1 || kind == 4 ? 0 : kind == 2 ? 1 : 2;
    return chibang_tables::kWingTaskTexts[group][level - 1][slot];
}
