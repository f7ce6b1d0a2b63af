/*
 * Turns the result codes and plant kinds of the pot answers into player texts and item numbers,
 * without keeping any state. The four text functions hand their own table to one shared lookup, so
 * a code has meaning only within its table: -2 is a wrong pot when planting but too few G coins in
 * care. The harvest item is found by array position instead.
 */
#include "state/myhouse/MyHouseGardenTables.h"

#include <iterator>

#include "state/room/RoomGardenTables.h"

namespace myhousegarden {

namespace {

using roomgarden::SResultText;

const SResultText kPlantErrors[] = {
    {-1, "申请的植物类型不对"},
    {-2, "植物的位置不正确，或该花盆已有花，请刷新"},
    {-3, "社交值或钱不够"},
    {-4, "玩家不是该小屋主人"},
    {-5, "数据库错误"},
    {-6, "不可在等待状态下操作植物"},
    {-7, "没有接种植引导任务，不能种植新手桃树"},
    {-8, "你需要该植物的种子"},
};

const SResultText kCareErrors[] = {
    {-1, "今天已完成该培育，别忘了明天再来哦~"},
    {-2, "所需G币不够"},
    {-3, "培育信息错误"},
    {-4, "当天已为该植物浇过水"},
    {-5, "数据库操作失败"},
    {-6, "植物已成熟"},
    {-7, "等待状态下不可以培育植物"},
    {-8, "今天水已足够，无须浇水"},
    {-9, "请携带伙伴之后，再一起培养~"},
    {-10, "伙伴的饱食度、心情值或者行动力不足！"},
    {-11, "已没有浇水器,请去商城购买"},
    {-12, "已没有施肥剂,请去商城购买"},
    {-13, "浇水已满"},
    {-14, "浇水已满"},
};

const SResultText kHarvestErrors[] = {
    {-1, "植物信息错误,或该植物已收获，请刷新"},
    {-2, "未成熟"},
    {-3, "没有收获器,请去商城购买"},
    {-4, "已经被收获"},
    {-5, "玩家信息错误"},
};

const SResultText kFlowerFruits[] = {
    {19, "恭喜你获得一品梅果实,请去背包查看"},
    {20, "恭喜你获得三色堇果实,请去背包查看"},
    {21, "恭喜你获得五色菊果实,请去背包查看"},
    {22, "恭喜你获得七色花果实,请去背包查看"},
};

// Indexed by plant kind 0..16.
const int32_t kHarvestItems[] = {0,      12839,  12837,  100998, 100999, 100140, 15320,  101003, 101002,
                                 0,      101115, 101202, 101203, 202093, 202094, 202095, 202096};
// HarvestItemOf folds kinds above 16 onto this length, so the two must change together.
static_assert(std::size(kHarvestItems) == 17);

} // namespace

const char* PlantError(int32_t result) { return roomgarden::FindResultText(kPlantErrors, result); }
const char* CareError(int32_t result) { return roomgarden::FindResultText(kCareErrors, result); }
const char* HarvestError(int32_t result) { return roomgarden::FindResultText(kHarvestErrors, result); }
const char* FlowerFruitText(int32_t kind) { return roomgarden::FindResultText(kFlowerFruits, kind); }

bool HarvestItemOf(int32_t kind, int32_t* item)
{
    // Kind 17 reads entry 11 and kind 22 the last entry, 16; kind 23 gives 17 and fails, leaving
    // *item unwritten. Kinds 0 and 9 succeed with item 0.
    const int32_t index = kind > 16 ? kind - 6 : kind;
    if (index < 0 || size_t(index) >= std::size(kHarvestItems))
        return false;
    *item = kHarvestItems[index];
    return true;
}

} // namespace myhousegarden
