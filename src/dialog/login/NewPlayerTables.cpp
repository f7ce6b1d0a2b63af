/*
 * Holds the tables that turn a row, gender and choice index into label text, sent values, item ids
 * and body scale. Lookups reduce gender to index 0 or 1 and check row and choice first, so an
 * index out of range gives an empty text or 0 instead of a read past a table.
 */
#include "dialog/login/NewPlayerTables.h"

namespace newplayer {

namespace {
// Rows 0 and 1 are indexed gender x 3 + choice, rows 2 to 5 gender x 4 + choice.
constexpr const char* kSkinLabels[6] = {
    "正常", "褐色", "浅黑",
    "正常", "褐色", "浅黑",
};
constexpr const char* kBodyLabels[6] = {
    "偏瘦", "正常", "丰满",
    "偏瘦", "正常", "丰满",
};
constexpr const char* kHairLabels[8] = {
    "诱惑女佣", "俏皮郊游帽", "长发", "短发",
    "紫发", "艳红先锋", "红发", "蓝发",
};
constexpr const char* kTopLabels[8] = {
    "水色诱惑", "可爱条纹", "白色上衣", "蓝色上衣",
    "色彩背心", "赛车装", "白色运动短衫", "红色运动短衫",
};
constexpr const char* kBottomLabels[8] = {
    "紫色轻盈", "动漫少女", "白色短裤", "红色短裤",
    "璀璨牛仔", "舞台牛仔", "迷彩休闲裤", "黑色休闲裤",
};
constexpr const char* kShoesLabels[8] = {
    "紫色凉鞋", "飞天小猪", "深色套鞋", "浅色套鞋",
    "透气新款", "白色软皮鞋", "红色鞋子", "蓝色鞋子",
};
// Values are not choice positions: choice 1 means skin 2 and choice 2 means skin 3. A change of
// order here must be matched in kSkinLabels.
constexpr uint8_t kSkinValues[2][3] = {{0, 2, 3}, {0, 2, 3}};
constexpr uint8_t kBodyValues[2][3] = {{0, 1, 2}, {0, 1, 2}};
constexpr int32_t kHairItems[2][4] = {{4596, 1297, 900008, 900017}, {4532, 2667, 900002, 900013}};
constexpr int32_t kTopItems[2][4] = {{1253, 1291, 900009, 900018}, {1247, 1239, 900003, 900014}};
constexpr int32_t kBottomItems[2][4] = {{1255, 1397, 900010, 900019}, {92, 583, 900004, 900015}};
constexpr int32_t kShoesItems[2][4] = {{358, 1332, 900012, 900020}, {147, 331, 900006, 900016}};
constexpr int32_t kFixedSlot0[2] = {900007, 900001};
constexpr int32_t kFixedSlot4[2] = {900011, 900005};
// Body sizes of body type values 0 to 4.
constexpr int kBodySizes[2][5] = {{80, 90, 100, 110, 120}, {100, 110, 120, 130, 140}};
// These counts bound both the arrows and InRow. Each must stay within the width of its row's
// tables, which is 3 for skin and body and 4 for items.
constexpr int kChoiceCounts[kRowCount] = {3, 2, 4, 4, 4, 4};
// Skin and body have kind 0 because they are not worn items.
constexpr int kPartKinds[kRowCount] = {0, 0, 1, 2, 3, 5};

int G(uint8_t gender)
{
    return gender == 0 ? 0 : 1;
}

bool InRow(int row, int choice)
{
    return row >= 0 && row < kRowCount && choice >= 0 && choice < kChoiceCounts[row];
}
} // namespace

int ChoiceCount(int row)
{
    return row >= 0 && row < kRowCount ? kChoiceCounts[row] : 0;
}

// The label tables are flat, with the male half after the female one: male hair choice 2 reads
// index 1 * 4 + 2 = 6.
const char* Label(int row, uint8_t gender, int choice)
{
    if (!InRow(row, choice))
        return "";
    const int g = G(gender);
    switch (row) {
    case kRowSkin: return kSkinLabels[g * 3 + choice];
    case kRowBody: return kBodyLabels[g * 3 + choice];
    case kRowHair: return kHairLabels[g * 4 + choice];
    case kRowTop: return kTopLabels[g * 4 + choice];
    case kRowBottom: return kBottomLabels[g * 4 + choice];
    // InRow has already refused other rows, so only shoes arrive here.
    default: return kShoesLabels[g * 4 + choice];
    }
}

uint8_t SkinValue(uint8_t gender, int choice)
{
    // The 0 for a choice out of range is also the value of choice 0, so a caller cannot tell the
    // two apart.
    return InRow(kRowSkin, choice) ? kSkinValues[G(gender)][choice] : 0;
}

uint8_t BodyValue(uint8_t gender, int choice)
{
    return InRow(kRowBody, choice) ? kBodyValues[G(gender)][choice] : 0;
}

int32_t ItemId(int row, uint8_t gender, int choice)
{
    if (!InRow(row, choice))
        return 0;
    // For example, male top choice 2 reads kTopItems[1][2], which is 900003.
    const int g = G(gender);
    switch (row) {
    case kRowHair: return kHairItems[g][choice];
    case kRowTop: return kTopItems[g][choice];
    case kRowBottom: return kBottomItems[g][choice];
    case kRowShoes: return kShoesItems[g][choice];
    default: return 0;
    }
}

int PartKind(int row)
{
    return row >= 0 && row < kRowCount ? kPartKinds[row] : 0;
}

int32_t FixedSlot0(uint8_t gender)
{
    return kFixedSlot0[G(gender)];
}

int32_t FixedSlot4(uint8_t gender)
{
    return kFixedSlot4[G(gender)];
}

float BodyScale(uint8_t gender, uint8_t bodyValue)
{
    const int g = G(gender);
    // Values above 4 use the last size, which keeps the index inside the table.
    const int size = kBodySizes[g][bodyValue <= 4 ? bodyValue : 4];
    // The factors are 1/110 and 1/90, so body value 1 gives about 1.0 for both genders. Value 0
    // gives 80 / 90, about 0.89, for female and 100 / 110, about 0.91, for male.
    return float(size) * (g == 1 ? 0.0090909088f : 0.011111111f);
}

} // namespace newplayer
