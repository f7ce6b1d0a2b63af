#pragma once
// Small rules of the shop's preview: the pet species index the pet try-on checks use, and the
// recently viewed goods lists (the newest first, 20 at most, no goods twice).
#include <cstddef>
#include <cstdint>
#include <vector>

class CItemInfo;

constexpr size_t kShopRecentLimit = 20;

// The index of a pet species id (1000000 ..); `current` for an id the table does not list.
int32_t ShopPetSpeciesIndex(int32_t species, int32_t current);
// Puts the goods in front of the list; an entry of the same goods id leaves its old place.
void ShopPushRecentItem(std::vector<const CItemInfo*>& list, const CItemInfo* record);
