/*
 * Fixed lookups for the room's items. The item panel is one array in which the defence items come
 * first and the attack items follow; AttackPosition and DefensePosition turn item numbers into
 * positions that PanelItem accepts. The other two functions sort the usable room items by id.
 */
#include "state/room/RoomItemTables.h"

namespace roomitems {

namespace {

// The row order is the icon order: moving a row breaks the match with the two position functions.
const SPanelItem kPanel[kPanelItems] = {
    {100, "急救药丸:每25COMBO即可累积1个药丸，将一个BAD或MISS转化为一个COOL"}, // defence 1
    {500, "闪避护符:每100个COMBO即可累计1个闪避护符，可成功躲避一次他人攻击，使用后再次累计所需COMBO数将递增"}, // defence 2
    {1000, "反弹护符:每100个COMBO即可累计1个反弹护符，可成功反弹一次他人攻击，使用后再次累计所需COMBO数将递增"}, // defence 3
    {100, "烟雾:每100COMBO触发一次，NOTES面板上产生烟雾遮住NOTES"},          // attack 1
    {100, "漩涡:每100COMBO触发一次，NOTES按照自身中心，以一定角速度旋转"},  // attack 2
    {500, "平移:每100COMBO触发一次，NOTES面板左右快速平移"},                // attack 3
    {300, "变速:每100COMBO触发一次，NOTES的行进速度以变速行进"},            // attack 4
    {200, "闪烁:每100COMBO触发一次，NOTES忽而出现，忽而消失"},              // attack 5
    {200, "盲眼:每100COMBO触发一次，判定标准消失"},                          // attack 6
    {500, "波浪:每100COMBO触发一次，NOTES行动轨迹按照曲线行进"},            // attack 7
    {100, "上隐:每100COMBO触发一次，上方NOTES隐形"},                        // attack 8
    {100, "下隐:每100COMBO触发一次，下方NOTES隐形"},                        // attack 9
    {300, "乱速:每100COMBO触发一次，NOTES四个轨道速度皆不相同"},            // attack 10
    {500, "倾斜:每100COMBO触发一次，NOTES从斜下方移上来"},                  // attack 11
    {500, "嘲讽小丑  每100COMBO触发一次，有小丑在NOTES面板上干扰"},          // attack 12
};

} // namespace

const SPanelItem& PanelItem(int position)
{
    // A position outside the table, such as the -1 of the functions below, gives the first row, so
    // the reference is valid for any input.
    return kPanel[position >= 0 && position < kPanelItems ? position : 0];
}

int AttackPosition(int attackItem)
{
    // Attack 1 gives 3, just past the three defence items, and attack 12 gives 14, the last row.
    return attackItem >= 1 && attackItem <= kAttackItems ? attackItem + 2 : -1;
}

int DefensePosition(int defenseItem)
{
    return defenseItem >= 1 && defenseItem <= kDefenseItems ? defenseItem - 1 : -1;
}

int RoomItemPair(int32_t itemId)
{
    switch (itemId) {
    case 100928: return 0;
    case 100929: return 1;
    case 100930: return 2;
    case 101150: return 3;
    case 101151: return 4;
    case kMirror: return 5;
    default: return -1;
    }
}

bool IsCheerBand(int32_t itemId)
{
    // The mirror has a picture pair but is not a cheer band.
    return (itemId >= 100928 && itemId <= 100930) || itemId == 101150 || itemId == 101151;
}

} // namespace roomitems
