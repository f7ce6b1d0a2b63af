#pragma once
// The shop's category buttons and their category codes (the home page is Shop_6, 61000), and the
// avatar part slot a clothes category scrolls to when a tried-on item is in its list.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SShopCategory {
    const char* name;
    int32_t code;
};

// The whole table (38 buttons and Shop_6).
const SShopCategory* ShopCategories(size_t& count);
// The row of a button name; null when the name is no category button.
const SShopCategory* FindShopCategory(const char* name);
// The 38 category buttons without Shop_6, in table order.
const std::vector<const char*>& ShopCategoryButtonNames();
// The part slot of a category code (9000 face 0, 1000 hair 1, ... 7000 and 8000 slot 7); -1 none.
int ShopSlotOfCategory(int32_t code);
