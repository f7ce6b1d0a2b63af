/*
 * Holds the constant room texts and maps a title byte to one of them in two steps: the byte's band
 * picks a table, and its distance from the band's start picks the entry. The bands refer to tables
 * by position, so the two lists have to change together.
 */
#include "data/room/RoomNameTables.h"

#include <iterator>

namespace {
const char* const kLevelTitles[] = {"不显示", "新新人类", "小试牛刀", "初露锋芒", "出人头地", "光芒四射",
                                    "威风八面", "登峰造极", "超越极限", "绝世舞神", "鬼舞圣人", "真*鬼舞圣人"};
const char* const kPetTitles[] = {"不显示", "宠物主人", "宠物伙伴", "宠物朋友", "宠物知音", "爱宠达人", "宠爱一生"};
const char* const kAngelTitles[] = {"不显示", "小神降生", "精灵使者", "小天使",   "大天使",   "暗天使",   "六翼天使",
                                    "大地之神", "天空之神", "火焰之神", "海洋之神", "月亮之神", "太阳之神", "天神宙斯"};
const char* const kLoveTitles[] = {"不显示",   "寻找知己", "有一点动心", "心心相映",       "一吻定情",
                                   "情比金坚", "恋爱达人", "爱你一万年", "无敌魅影",       "亡命鸳鸯",
                                   "月亮代表我的心", "情场杀手", "死了都要爱", "情圣"};
const char* const kDancerRanks[] = {"不显示",   "入门舞者", "初段舞者",   "中段舞者",   "专业舞者",   "区级舞员",
                                    "市级舞员", "公开赛冠军", "全运会冠军", "亚运会冠军", "奥运会冠军", "国际巨星"};
const char* const kFameTitles[] = {"不显示",   "默默无闻", "崭露头角",  "购物狂人", "潮流先锋",
                                   "大名鼎鼎", "名扬四海", "Quorin巨星", "挥金似土", "腰缠万贯",
                                   "至尊富豪", "非诚勿扰", "天皇巨星",  "齐天大圣", "Quorin国王"};
const char* const kNewYearTitles[] = {"不显示", "牛年吉祥", "红包大使", "财神降临"};
// The second MVP title ends in a blank that the plates show.
const char* const kMvpTitles[] = {"不显示", "人见人爱 ", "车见车载", "MVP情人"};

struct SBand {
    uint8_t first, last;
    int table; // -1: no title
};
// The bands are disjoint and run from 0 to 180 without a gap; the third number is an index into
// kTitleNames. Numbers from 181 up fall in no band.
constexpr SBand kBands[] = {
    {0, 19, 0},    {20, 39, 1},   {40, 59, 2},   {60, 80, 3},   {81, 99, -1},
    {100, 119, 4}, {120, 139, 5}, {140, 159, 6}, {160, 180, 7},
};
} // namespace

// Order matters: kBands selects by index, so a new table belongs at the end, or the band numbers
// must shift with it. std::size keeps each count equal to its array.
const STitleTable kTitleNames[kTitleTableCount] = {
    {kLevelTitles, std::size(kLevelTitles)},     {kPetTitles, std::size(kPetTitles)},
    {kAngelTitles, std::size(kAngelTitles)},     {kLoveTitles, std::size(kLoveTitles)},
    {kDancerRanks, std::size(kDancerRanks)},     {kFameTitles, std::size(kFameTitles)},
    {kNewYearTitles, std::size(kNewYearTitles)}, {kMvpTitles, std::size(kMvpTitles)},
};

const char* const kPlantNames[kPlantNameCount] = {"红玫瑰", "蓝色妖姬", "苹果树",   "橘子树", "喇叭花树",
                                                  "爱心树", "摇钱树",   "桃子树",   "新手桃树", "富贵树",
                                                  "香蕉树", "樱桃树",   "许愿树",   "星缘树"};

const char* const kDifficultyNames[kDifficultyNameCount] = {"EASY", "NORMAL", "HARD"};

const char* TitleNameOf(uint8_t title)
{
    for (const SBand& band : kBands) {
        if (title < band.first || title > band.last)
            continue;
        if (band.table < 0)
            return nullptr;
        const STitleTable& table = kTitleNames[band.table];
        // Title 45 falls in 40..59, giving table 2 and index 5. Title 75 gives index 15 in the
        // love table of 14 texts, hence null.
        const size_t index = title - band.first;
        return index < table.count ? table.names[index] : nullptr;
    }
    return nullptr;
}
