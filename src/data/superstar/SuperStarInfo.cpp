/*
 * A linear search by item id lets a renewal overwrite the first match, so repeated calls for one
 * id add no duplicate.
 */
#include "data/superstar/SuperStarInfo.h"

void SuperStarInfo::SetItem(int32_t kind, int32_t itemId, int32_t worn, int32_t remainingDays)
{
    for (StarItem& item : items)
        if (item.itemId == itemId) {
            item.kind = kind;
            item.worn = worn;
            item.remainingDays = remainingDays;
            return;
        }
    items.push_back(StarItem{kind, itemId, worn, remainingDays});
}
