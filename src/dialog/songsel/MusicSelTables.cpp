#include "dialog/songsel/MusicSelTables.h"

namespace musicsel {

const SPlayModeRow kPlayModes[kPlayModeRows] = {
    {255, "自由模式", 11, 0, 0},
    {0, "普通模式", 0, 0, 0},
    {1, "男女PK模式", 1, 0, 0},
    {2, "搭档模式", 2, 0, 0},
    {3, "反键模式", 0, 2, 0},
    {4, "ShowTime", 0, 0, 1},
    {5, "激战模式", 5, 0, 0},
    {6, "宠舞模式", 6, 0, 0},
    {7, "星舞模式", 0, 3, 0},
    {8, "激鼓模式普通版", 0, 4, 0},
    {9, "六键模式", 0, 5, 0},
    {10, "家族徽章战", 7, 0, 0},
    {11, "宝石对战模式", 8, 0, 0},
};

SPlayModeRow PlayModeOf(uint8_t index)
{
    for (const SPlayModeRow& row : kPlayModes)
        if (row.index == index)
            return row;
    return {index, "", 0, 0, 0};
}

uint8_t PlayModeIndexOf(uint8_t gameMode, uint8_t keyStyle, uint8_t showTime, uint8_t stored)
{
    if (gameMode == 0) {
        switch (keyStyle) {
        case 0: return showTime == 1 ? 4 : 0;
        case 2: return 3;
        case 3: return 7;
        case 4: return 8;
        case 5: return 9;
        default: return stored;
        }
    }
    switch (gameMode) {
    case 1: return 1;
    case 2: return 2;
    case 5: return 5;
    case 6: return 6;
    case 7: return 10;
    case 8: return 11;
    case 11: return 255;
    default: return stored;
    }
}

uint8_t AdjustPlayModeIndex(uint8_t index, uint8_t gameMode, uint8_t keyStyle, uint8_t showTime)
{
    switch (keyStyle) {
    case 2: index = 3; break;
    case 3: index = 7; break;
    case 4: index = 8; break;
    case 5: index = 9; break;
    default: break;
    }
    if (showTime == 1)
        index = 4;
    if (gameMode == 7)
        index = 10;
    if (gameMode == 8)
        index = 11;
    return index;
}

const char* const kBandTexts[kBands] = {
    "随机难度 1-5", "随机难度 1-9", "随机难度 5-9", "随机难度 全部", "随机难度 5级以上", "随机难度 9级以上", "随机难度 13级以上",
};

const char* const kPairBandTexts[3] = {"随机难度 Easy", "随机难度 Normal", "随机难度 Hard"};

bool LevelInBand(int band, int level)
{
    switch (band) {
    case 0: return level >= 1 && level <= 5;
    case 1: return level >= 1 && level <= 9;
    case 2: return level >= 5 && level <= 9;
    case 3: return level >= 1;
    case 4: return level >= 5;
    case 5: return level >= 9;
    case 6: return level >= 13;
    default: return false;
    }
}

const char* const kFormationNames[kFormations] = {"基本", "扇形", "环绕", "随机"};

// Id 31's name is ours: the stage's abbreviation and "场景".
const char* const kSceneNames[kNamedScenes] = {
    "步行街", "新天地", "车库", "舞台", "海滩", "圣诞夜", "游乐场", "极地花园", "埃及古墓", "黑白舞会",
    "花车", "舞林大会", "足球场", "足球场", "海底", "魔法屋", "繁华街道", "都市地铁", "豪华邮轮", "舞斗竞技场",
    "地铁驿站", "激舞酒吧", "墓地", "教室", "雪景", "春天", "篮球场", "NARNIA", "北京之夜", "飞机场",
    "卡通公路", "QS场景", "星空", "幽冥盛典", "圣诞狂欢", "欢乐圣诞", "迎新逗春",
};

const char* SceneName(int32_t id)
{
    if (id >= 0 && id < kNamedScenes)
        return kSceneNames[id];
    switch (id) {
    case kColorfulScene: return "宇宙空间";
    case kHuntScene: return "狩猎场";
    case kItemSceneA: return "舞台";
    case kItemSceneB: return "黑白";
    default: return "";
    }
}

} // namespace musicsel
