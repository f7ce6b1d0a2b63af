#pragma once
// Small rules of the shop's preview: the pet species index the pet try-on checks use, and the
// recently viewed goods lists (the newest first, 20 at most, no goods twice).
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "data/catalog/ItemInfo.h"

constexpr size_t kShopRecentLimit = 20;

// The part slot of a dress part code (male 0..66, female 100..166): 0..9 as they are, the
// one-piece 50 on the coat's slot 2, the star face 51 on the hair's slot 1, the mask 57 on 7 and
// the accessories 58..66 on 11..19; -1 for any other code, so that no slot past the avatar's
// parts is ever written.
int ShopSlotOfPartCode(int32_t code);
// The recently viewed list (by group code, before the currency filter is added) a part code is
// recorded in; 0 for codes that are not recorded.
int32_t ShopRecentGroup(int32_t code);
// Items 40000..49999 are put on their slot with the scrolling texture flag.
inline uint8_t ShopScrollFlag(int32_t itemId)
{
    return itemId >= 40000 && itemId <= 49999 ? 1 : 0;
}
// Goods whose model the page fill never preloads.
bool ShopIdWithoutPreload(uint32_t itemId);

// The index of a pet species id (1000000 ..); `current` for an id the table does not list.
int32_t ShopPetSpeciesIndex(int32_t species, int32_t current);
// Puts the goods in front of the list; an entry of the same goods id leaves its old place.
template <class TRecord>
void ShopPushRecentItem(std::vector<TRecord*>& list, std::type_identity_t<TRecord>* record)
{
    if (!record)
        return;
    std::erase_if(list, [record](const TRecord* e) { return e && e->goodsId == record->goodsId; });
    list.insert(list.begin(), record);
    if (list.size() > kShopRecentLimit)
        list.resize(kShopRecentLimit);
}

// A record of a set category list: those lists hold set records only.
inline const CSetItemInfo* ShopSetOf(const CItemInfo* record)
{
    return static_cast<const CSetItemInfo*>(record);
}
inline CSetItemInfo* ShopSetOf(CItemInfo* record)
{
    return static_cast<CSetItemInfo*>(record);
}
