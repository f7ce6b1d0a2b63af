/*
 * Joins the star kind maps with the catalogue into two process-wide lists, then answers lookups by
 * scanning list A before list B. The lookups find nothing until BuildStarItemPairs has run.
 */
#include "avatar/StarItemPairs.h"

#include <cstring>

#include "avatar/DressTable.h"

namespace {
void Fill(const StarKindMap& kinds, const StarCatalogLookup& catalog, std::vector<CStarItemPair>& out)
{
    // Cleared before the lookup is tested, so building without a catalogue leaves the list empty,
    // not stale.
    out.clear();
    if (!catalog)
        return;
    for (const auto& [id, kind] : kinds) {
        SStarCatalogItem item;
        if (!catalog(id, item))
            continue;
        CStarItemPair pair;
        pair.m_nItemId = id;
        // Copies at most 55 characters; the zero-initialised last byte ends a longer name.
        std::strncpy(pair.m_szName, item.name.c_str(), CStarItemPair::kNameSize - 1);
        pair.m_nKind = kind;
        pair.m_dwValue = item.value;
        pair.m_nGoodsId = item.goodsId;
        out.push_back(pair);
    }
}

// The result points into a list's storage, so it holds only until that list is rebuilt.
template <typename Match>
const CStarItemPair* FindPair(Match match)
{
    for (const std::vector<CStarItemPair>* list : {&GetStarItemPairsA(), &GetStarItemPairsB()})
        for (const CStarItemPair& pair : *list)
            if (match(pair))
                return &pair;
    return nullptr;
}
} // namespace

std::vector<CStarItemPair>& GetStarItemPairsA()
{
    static std::vector<CStarItemPair> list;
    return list;
}

std::vector<CStarItemPair>& GetStarItemPairsB()
{
    static std::vector<CStarItemPair> list;
    return list;
}

void BuildStarItemPairs(const StarCatalogLookup& catalog)
{
    const CDressTable& stars = GetStarDressTable();
    Fill(stars.MenStarKinds(), catalog, GetStarItemPairsA());
    Fill(stars.WomenStarKinds(), catalog, GetStarItemPairsB());
}

int32_t GetStarPairOfItem(int32_t itemId)
{
    const CStarItemPair* p = FindPair([&](const CStarItemPair& q) { return q.m_nItemId == itemId; });
    return p ? p->m_nGoodsId : 0;
}

int32_t GetItemIdOfStarPair(int32_t goodsId)
{
    const CStarItemPair* p = FindPair([&](const CStarItemPair& q) { return q.m_nGoodsId == goodsId; });
    return p ? p->m_nItemId : 0;
}

const char* GetStarPairName(int32_t id)
{
    // Both ids are tested on each pair, so a goods id match in A wins over an item id match in B.
    const CStarItemPair* p =
        FindPair([&](const CStarItemPair& q) { return q.m_nItemId == id || q.m_nGoodsId == id; });
    // The name lives inside the list; copy it if it must outlast a rebuild.
    return p ? p->m_szName : "";
}
