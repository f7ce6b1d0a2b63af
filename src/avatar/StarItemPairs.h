#pragma once
// The super-star items paired with their shop goods: list A for men, list B for women, built
// from the super-star kind maps and the item catalogue, looked up by item id or goods id.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct CStarItemPair {
    static constexpr size_t kNameSize = 56;

    int32_t m_nItemId = 0;
    char m_szName[kNameSize] = {}; // zero-terminated, cut to fit
    int32_t m_nKind = 0;           // 0 hair, 1 coat, 2 trousers, 3 shoes, 4 face, 5 hand
    uint32_t m_dwValue = 0;        // copied from the catalogue record
    int32_t m_nGoodsId = 0;
};

// What the catalogue knows of an item: false when it does not hold the item.
struct SStarCatalogItem {
    std::string name;
    uint32_t value = 0;
    int32_t goodsId = 0;
};
using StarCatalogLookup = std::function<bool(int32_t itemId, SStarCatalogItem& item)>;

std::vector<CStarItemPair>& GetStarItemPairsA();
std::vector<CStarItemPair>& GetStarItemPairsB();

// Rebuilds A from the men's kind map and B from the women's (ascending item ids); items the
// catalogue does not hold are left out.
void BuildStarItemPairs(const StarCatalogLookup& catalog);

// Goods id of the first pair with this item id in A, else in B; 0 when none.
int32_t GetStarPairOfItem(int32_t itemId);
// Item id of the first pair with this goods id in A, else in B; 0 when none.
int32_t GetItemIdOfStarPair(int32_t goodsId);
// Name of the first pair in A, else in B, whose item id or goods id is `id`; "" when none.
const char* GetStarPairName(int32_t id);
