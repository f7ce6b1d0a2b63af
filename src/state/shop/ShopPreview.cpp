#include "state/shop/ShopPreview.h"

#include <algorithm>

#include "data/catalog/ItemInfo.h"

int32_t ShopPetSpeciesIndex(int32_t species, int32_t current)
{
    struct SPair {
        int32_t species, index;
    };
    // The single ids whose index does not follow a run.
    static const SPair kSingles[] = {
        {1000000, 0}, {1000001, 1}, {1000002, 3}, {1000003, 2}, {1000004, 8},  {1000005, 7},  {1000006, 5},
        {1000007, 6}, {1000008, 4}, {1000017, 12}, {1000018, 18}, {1000168, 44}, {1000169, 30}, {1000170, 45},
        {1000171, 46}, {1000172, 48}, {1000173, 49},
    };
    for (const SPair& p : kSingles)
        if (p.species == species)
            return p.index;
    struct SRun {
        int32_t first, last, firstIndex;
    };
    static const SRun kRuns[] = {
        {1000009, 1000016, 9}, {1000120, 1000144, 19}, {1000145, 1000167, 76}, {1000200, 1000216, 50}, {1000222, 1000230, 67},
    };
    for (const SRun& r : kRuns)
        if (species >= r.first && species <= r.last)
            return r.firstIndex + (species - r.first);
    return current;
}

void ShopPushRecentItem(std::vector<const CItemInfo*>& list, const CItemInfo* record)
{
    if (!record)
        return;
    std::erase_if(list, [record](const CItemInfo* e) { return e && e->goodsId == record->goodsId; });
    list.insert(list.begin(), record);
    if (list.size() > kShopRecentLimit)
        list.resize(kShopRecentLimit);
}
