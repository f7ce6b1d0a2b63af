/*
 * Turns the numbers in garden messages into texts, items, names and styles, keeping no state
 * between calls. Result texts are found by searching for the value, while plant names and rewards
 * use an index computed from the kind, each with its own shift. A miss is reported as null, false
 * or 0 depending on the function.
 */
#include "state/room/RoomGardenTables.h"

#include <iterator>

#include "data/room/RoomNameTables.h"

namespace roomgarden {

namespace {

// Each answer has its own table because the same number differs in meaning: -2 is a wrong state
// here but too few G coins for care.
const SResultText kPotInfoErrors[] = {
    {-1, "植物信息错误"},
    {-2, "准备状态不可操作植物"},
};

const SResultText kPlantErrors[] = {
    {-1, "申请的植物类型不对"},
    {-2, "植物的位置不正确,或该花盆已有花，请刷新"},
    {-3, "社交值或钱不够"},
    {-4, "玩家不是小屋主人"},
    {-5, "数据库错误"},
    {-6, "不可在等待状态下操作植物"},
    {-7, "没有接种植引导任务，不能种植新手桃树"},
};

const SResultText kCareErrors[] = {
    {-1, "今天已完成该培育，别忘了明天再来哦~"},
    {-2, "所需G币不够"},
    {-3, "培育信息错误"},
    {-4, "当天已为该植物浇过水"},
    {-5, "数据库操作失败"},
    {-6, "植物已成熟"},
    {-7, "待状态下不可以操作植物"},
    {-8, "今天水已足够，无须浇水"},
    {-9, "请携带伙伴之后，再一起培养~"},
    {-10, "伙伴的饱食度、心情值或者行动力不足！"},
};

const SResultText kDoubleCareErrors[] = {
    {-1, "培育信息错误"},
    {-2, "您今天已经培育过这颗植物了"},
    {-3, "对方不在爱的小屋或小屋等待房间"},
    {-4, "对方不同意双人培育"},
    {-5, "您或您的同屋伙伴G币不够"},
    {-6, "您的伙伴已取消双人培育邀请"},
};

const SResultText kCareGameErrors[] = {
    {-1, "植物信息错误"},
    {-2, "培育失败"},
};

const SResultText kHarvestErrors[] = {
    {-1, "植物信息错误，或该植物已被收获，请刷新"},
    {-2, "未成熟"},
};

const SResultText kRemoveErrors[] = {
    {-1, "植物不存在，可能已收获或删除"},
    {-2, "植物已成熟，不可删除"},
};

// Indexed by plant kind (kinds above 16 by kind - 6).
const int32_t kRewardItems[] = {12, 12839, 12837, 101000, 101001, 100140, 15320,
                                101003, 101002, 0, 101115, 101202, 101203};

} // namespace

// No table lists 0, so null comes back for success as well as for an unknown error; check the
// result itself to tell them apart.
const char* PotInfoError(int32_t result) { return FindResultText(kPotInfoErrors, result); }
const char* PlantError(int32_t result) { return FindResultText(kPlantErrors, result); }
const char* CareError(int32_t result) { return FindResultText(kCareErrors, result); }
const char* DoubleCareError(int32_t result) { return FindResultText(kDoubleCareErrors, result); }
const char* CareGameError(int32_t result) { return FindResultText(kCareGameErrors, result); }
const char* HarvestError(int32_t result) { return FindResultText(kHarvestErrors, result); }
const char* RemoveError(int32_t result) { return FindResultText(kRemoveErrors, result); }

// Kind 1 gives name 0, kind 12 name 11 and kind 17 name 12.
const char* PlantNameOf(int32_t kind)
{
    const int32_t index = kind > 16 ? kind - 5 : kind >= 1 && kind <= 12 ? kind - 1 : kind;
    // The sign is tested first, since a negative index cast to size_t would become huge.
    return index >= 0 && size_t(index) < kPlantNameCount ? kPlantNames[index] : nullptr;
}

// Kind 17 reads entry 11 and kind 18 entry 12, the last; 19 is refused, as are 13 to 16. Kind 9
// succeeds with item 0, so true doesn't promise a nonzero item. `item` must not be null, and it's
// left unchanged on false.
bool RewardItemOf(int32_t kind, int32_t* item)
{
    const int32_t index = kind > 16 ? kind - 6 : kind;
    if (index < 0 || size_t(index) >= std::size(kRewardItems))
        return false;
    *item = kRewardItems[index];
    return true;
}

int32_t FruitOf(int32_t kind)
{
    switch (kind) {
    case 3: return 1;
    case 8: return 2;
    case 11: return 3;
    case 12: return 4;
    default: return 0;
    }
}

int32_t GrowthPercent(uint8_t level)
{
    static const int32_t kPercent[4] = {100, 90, 80, 70};
    return level < 4 ? kPercent[level] : level;
}

// Item 0 is a known item with style 1; only a returned 0 means unknown.
int32_t PotStyleOfItem(int32_t item)
{
    switch (item) {
    case 0: return 1;
    case 101053: return 2;
    case 101054: return 3;
    default: return 0;
    }
}

} // namespace roomgarden
