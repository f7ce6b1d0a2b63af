#pragma once
// What the pointer over a goods or recommended tile does with the tile's goods: whether the model
// turns, whether a pet plays its sound, and which sound effect a few dance items play. Goods
// without a model of their own (items above 21000 except pet heads and pet clothes, and a few
// kinds and items that show as flat pictures) do not turn.
#include <cstdint>

#include "state/shop/ShopTileZoom.h"

struct SShopHoverInput {
    CShopTileZoom::ESet set; // goods or recommended tiles
    int32_t category;
    int32_t currency;        // the currency filter
    int32_t kind;            // the goods kind
    int32_t itemId;
    bool hasRecord;
};

struct SShopHoverResult {
    bool turns = false;
    bool petSound = false; // the pet's own event sound (item id)
    int effect = -1;       // sound effect, -1 none
};

SShopHoverResult ShopHoverEnter(const SShopHoverInput& in);
// True when the leave stops before the turning tile is forgotten.
bool ShopHoverLeaveStops(const SShopHoverInput& in);
