/*
 * Turns an item's dress-table part code into a worn slot, renumbering the kinds whose slot
 * differs.
 */
#include "data/WornSlots.h"

#include "avatar/DressTable.h"

int WornSlotOfPartKind(int kind)
{
    static const int kFrom57[] = {7, 11, 12, 13, 14, 15, 16, 17};
    switch (kind) {
    case 50: return 2;
    case 51: return 1;
    case 65: return 18;
    case 66: return 19;
    default: break;
    }
    if (kind >= 57 && kind <= 64)
        return kFrom57[kind - 57];
    return kind;
}

int WornSlotOfItem(int32_t itemId)
{
    // Part code 158 gives kind 58, hence slot 11.
    return WornSlotOfPartKind(GetDressTable().Get(itemId).m_nPartCode % 100);
}
