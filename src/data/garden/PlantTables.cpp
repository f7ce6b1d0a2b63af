// The garden's plant texts: the shared house's information set and the plant dialogs' set.
#include "data/garden/PlantTables.h"

namespace garden {

// The three house tables are parallel: row 4 is the trumpet tree here, its loudspeaker in
// kHousePlantProducts and its text in kHousePlantDescriptions. A plant added or moved in one must
// move in all three. Too few initializers would still compile and leave null pointers in the last
// rows.
const char* const kHousePlantNames[kHousePlantRows] = {
    "红玫瑰",
    "蓝色妖姬",
    "苹果树",
    "橘子树",
    "喇叭花树",
    "爱心树",
    "摇钱树",
    "桃子树",
    "新手桃树",
    "富贵树",
    "香蕉树",
    "樱桃树",
    "许愿树",
    "星缘树",
    "树树树树",
};

const char* const kHousePlantProducts[kHousePlantRows] = {
    "玫瑰花束(手持道具)",
    "蓝色妖姬花束(手持道具)",
    "苹果汁(增加经验值)或苹果标识",
    "橘子汁(增加经验值)",
    "大喇叭",
    "爱心棒槌(手持道具)",
    "金元宝(购物打折)",
    "蜜桃汁(增加魅力值)或桃子标识",
    "100游戏经验值",
    "福袋",
    "香蕉标识",
    "樱桃标识",
    "心想事成卡",
    "万能聚精卡",
    "种子种子种子",
};

const char* const kHousePlantDescriptions[kHousePlantRows] = {
    "人见人爱的红玫瑰，养育成熟后可获得亮红玫瑰花束一个",
    "神秘高贵的蓝色妖姬，养育成熟后可获得蓝色妖姬花束一个",
    "香气宜人的苹果树，养育成熟后可获得苹果汁一个；\n而由神秘果树变化的苹果树更可获得可爱的苹果徽章标识",
    "讨人喜欢的橘子树，养育成熟后可获得橘子汁一个",
    "憨态可掬的喇叭树，养育成熟后可获得大喇叭一个",
    "可爱迷人的爱心树，养育成熟后可获得爱心法杖一个",
    "富贵大气的摇钱树，养育成熟后可获得金元宝一个",
    "馋涎欲滴的桃子树，养育成熟后可获得蜜桃汁一个；\n而由神秘果树变化的桃子树更可获得可爱的桃子徽章标识",
    "馋涎欲滴的桃子树，养育成熟后可获得蜜桃汁一个；\n而由神秘果树变化的桃子树更可获得可爱的桃子徽章标识",
    "金光闪耀的富贵树，养育成熟后可获得黄金叶及福袋一个",
    "由神秘果树变化而来，\n养育成熟后可获得可爱的香蕉徽章标识",
    "由神秘果树变化而来，\n养育成熟后可获得可爱的樱桃徽章标识",
    "传说中受祝福的神树，只要诚心祷告\n，即可得到天使的庇护。",
    "联系万千繁星的神树，是众多星座精\n灵在凡间的栖息地。",
    "种子种子种子",
};

// Indexes agree with the house set only for rows 0 to 9. Entry 10 here is the mystery fruit tree,
// while the house set has the banana tree there, so an index of one set must not be used on the
// other.
const char* const kPlantNames[kPanelPlants] = {
    "红玫瑰",
    "蓝色妖姬",
    "苹果树",
    "橘子树",
    "喇叭花树",
    "爱心树",
    "摇钱树",
    "桃子树",
    "新手桃树",
    "富贵树",
    "神秘果树",
    "许愿树",
    "星缘树",
    "一品梅",
    "三色堇",
    "五色菊",
    "七色花",
};

const char* const kPlantProducts[kPanelPlants] = {
    "红玫瑰花束",
    "蓝玫瑰花束",
    "苹果汁",
    "橘子汁",
    "大喇叭",
    "心形法杖",
    "金元宝",
    "蜜桃汁",
    "100游戏经验值",
    "福袋",
    "水果标识",
    "心想事成卡",
    "万能聚精卡",
    "一品梅果实",
    "三色堇果实",
    "五色菊果实",
    "七色花果实",
};

const char* const kPlantStages[kPlantStageCount] = {"萌芽期", "成长期", "成熟期"};

// Shares its index with kPlantHarvestProducts, so the two change together.
const char* const kPlantHarvestTexts[kHarvestTexts] = {
    "玫瑰花束手（7天）",
    "蓝色妖姬束手（7天）",
    "苹果汁（1个）",
    "橘子汁（1个）",
    "大喇叭（1个）",
    "爱心棒槌（7天)",
    "金元宝（1次）",
    "水蜜桃汁（1个）",
    "100经验值",
    "福袋",
    "苹果头顶标识",
    "桃子头顶标识",
    "香蕉头顶标识",
    "樱桃头顶标识",
    "心想事成卡",
    "万能聚精卡",
    "一品梅果实",
    "三色堇果实",
    "五色菊果实",
    "七色花果实",
};

// The product value that selects each harvest text; 0 selects none.
const int32_t kPlantHarvestProducts[kHarvestTexts] = {12839, 12837, 101000, 101001, 100140, 15320, 101003, 101002, 0, 101115, 1, 2, 3, 4, 101202, 101203, 202093, 202094, 202095, 202096};

// Banana and cherry have their own entries here, so the names behind them sit one further than in
// kPlantNames: the wishing tree is entry 11 there and entry 12, slot 13, here.
const char* const kPlantNamesByKind[kKindSlots] = {
    "红玫瑰",
    "蓝色妖姬",
    "苹果树",
    "橘子树",
    "喇叭花树",
    "爱心树",
    "摇钱树",
    "桃子树",
    "新手桃树",
    "富贵树",
    "香蕉树",
    "樱桃树",
    "许愿树",
    "星缘树",
    "一品梅",
    "三色堇",
    "五色菊",
    "七色花",
};

} // namespace garden

namespace garden {

const char* PlantStageName(int32_t stage)
{
    // The lower bound is tested first because a negative stage cast to size_t would become huge.
    return stage >= 1 && size_t(stage) <= kPlantStageCount ? kPlantStages[stage - 1] : nullptr;
}

const char* PlantNameOfSlot(int32_t slot)
{
    return slot >= 1 && size_t(slot) <= kKindSlots ? kPlantNamesByKind[slot - 1] : nullptr;
}

int32_t HarvestTextIndex(int32_t product)
{
    // Entry 8, the experience text, holds 0 as its product; without this test a product of 0 would
    // select it.
    if (product == 0)
        return -1;
    // The values are not sorted, so the scan is linear and the first match wins: 101202 gives 14.
    for (size_t i = 0; i < kHarvestTexts; ++i)
        if (kPlantHarvestProducts[i] == product)
            return int32_t(i);
    return -1;
}

} // namespace garden
