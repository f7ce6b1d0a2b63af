/*
 * Keeps one constant table of category buttons and answers look-ups on it by name. The button list
 * is derived from the same table, so a new row appears in both, while the part slot of a code
 * comes from a separate switch that must be kept in step by hand.
 */
#include "state/shop/ShopCategories.h"

#include <cstring>

namespace {
// Every category button of the shop with its category code, the left column of the panels first;
// Shop_6 is the home page.
const SShopCategory kCategories[] = {
    {"yiyuan", 11000},
    {"hot", 12000},
    {"discount", 13000},
    {"package", 14000},
    {"merry", 15000},
    {"suit", 10000},
    {"upper", 2000},
    {"under", 3000},
    {"shoe", 5000},
    {"hand", 4000},
    {"glasses", 7000},
    {"mask", 8000},
    {"hair", 1000},
    {"expr", 6000},
    {"starface", 9000},
    {"lingdang", 17000},
    {"wing", 18000},
    {"tail", 19000},
    {"pate", 81000},
    {"shoulder", 82000},
    {"waist", 83000},
    {"knee", 84000},
    {"ring", 85000},
    {"ram", 86000},
    {"uparm", 87000},
    {"funcprop", 21000},
    {"pill", 22000},
    {"effectplayer", 24000},
    {"actioncard", 25000},
    {"RecentSet", 31000},
    {"RecentCloth", 32000},
    {"RecentHead", 33000},
    {"RecentOther", 34000},
    {"Petavt", 41000},
    {"Petclo", 43000},
    {"Pethead", 42000},
    {"Petpro", 44000},
    {"Petface", 45000},
    {"Shop_6", 61000},
};
} // namespace

const SShopCategory* ShopCategories(size_t& count)
{
    count = std::size(kCategories);
    return kCategories;
}

// The match is exact and case-sensitive. The returned row belongs to the static table, so callers
// must not free it.
const SShopCategory* FindShopCategory(const char* name)
{
    if (!name)
        return nullptr;
    for (const SShopCategory& row : kCategories)
        if (std::strcmp(row.name, name) == 0)
            return &row;
    return nullptr;
}

const std::vector<const char*>& ShopCategoryButtonNames()
{
    // Built once, on the first call. The stored pointers are the table's own string literals, so
    // they stay valid for the whole run.
    static const std::vector<const char*> names = [] {
        std::vector<const char*> list;
        for (const SShopCategory& row : kCategories)
            if (std::strcmp(row.name, "Shop_6") != 0)
                list.push_back(row.name);
        return list;
    }();
    return names;
}

int ShopSlotOfCategory(int32_t code)
{
    switch (code) {
    case 9000: return 0;
    case 1000: return 1;
    case 2000: return 2;
    case 3000: return 3;
    case 4000: return 4;
    case 5000: return 5;
    case 6000: return 6;
    // Two categories share slot 7. Codes without a single slot, such as 10000, fall to -1.
    case 7000:
    case 8000: return 7;
    default: return -1;
    }
}
