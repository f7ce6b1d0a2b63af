/*
 * Builds the lines that announce a player by fame and looks up material names. Both announcement
 * functions pass their own band table to LineOf, which finds the band and joins prefix, name, fame
 * and suffix into one text.
 */
#include "state/room/RoomEntryTexts.h"

#include <cstdio>

namespace roomentry {

namespace {

// Colours are written alpha first, then red, green and blue.
constexpr uint32_t kOrange = 0xffffa500u;
constexpr uint32_t kDefault = 0xffffffffu; // -1: white
constexpr uint32_t kGreen = 0xff5dff4cu;

// The upper bound is excluded, so fame 1296 belongs to the second band, not the first. The 64-bit
// bounds let INT64_MAX serve as an open end that no 32-bit fame reaches.
struct SArrivalRow {
    int64_t from, to; // from <= fame < to
    const char* prefix;
    const char* suffix;
    uint32_t colour;
    bool flag;
};

// Tested in this order; the ranges do not overlap.
constexpr SArrivalRow kArrivalRows[] = {
    {312, 1296, "玩家", ")闪亮登场", kOrange, false},
    {1296, 2952, "玩家", ")粉墨登场", kOrange, false},
    {2952, 5280, "Quorin红人", ")大驾光临", kDefault, true},
    {5280, 21312, "大明星", ")华丽现身，鲜花掌声欢迎", kDefault, true},
    {21312, 31707, "无人不知的", ")缤纷登场", kDefault, true},
    {46107, 121968, "天空一声巨响！", ")闪亮登场", kDefault, true},
    {233088, 460944, "脚踩七彩祥云！天皇巨星", ")高调登场", kDefault, true},
    {31707, 46107, "声名赫赫的", ")华丽登场", kGreen, true},
    {121968, 233088, "地球人都知道的", ")霸气登场", kGreen, true},
    {460944, INT64_MAX, "紫气环绕，大红大紫的", ")高调登场", kDefault, true},
};

// The announcements of a player entering the room (3004): six bands, tested in this order.
constexpr SArrivalRow kEntryRows[] = {
    {312, 1296, "玩家", ")闪亮登场", kOrange, false},
    {1296, 2952, "玩家", ")粉墨登场", kOrange, false},
    {2952, 5280, "Quorin红人", ")大驾光临", kDefault, true},
    {5280, 21312, "大明星", ")华丽现身", kDefault, true},
    {21312, 46107, "无人不知的", ")缤纷登场", kDefault, true},
    {46107, 121968, "天空一声巨响！", ")闪亮登场", kDefault, true},
};

// The first matching row wins; without one the line is default-made, with empty text. Name "A"
// with fame 2000 gives "玩家A(知名度2000)粉墨登场" in orange. A null name is left out of the text.
template <size_t N>
SArrivalLine LineOf(const SArrivalRow (&rows)[N], const char* name, int32_t fame)
{
    for (const SArrivalRow& row : rows)
        if (fame >= row.from && fame < row.to) {
            // The longest int32_t takes 11 characters plus the terminator, so 16 bytes are enough.
            char number[16];
            std::snprintf(number, sizeof number, "%d", fame);
            return {std::string(row.prefix) + (name ? name : "") + "(知名度" + number + row.suffix, row.colour,
                    row.flag};
        }
    return {};
}

constexpr const char* kMaterials[kMaterialCount] = {
    "小麦",   "玫瑰花蜜", "菊花蜜",   "牛奶",       "黑松露",     "小牛皮",     "小羊皮",
    "玻璃",   "铜片",     "卡纸",     "染色剂",     "万能火药",   "浮云碎片",   "质感绒布",
    "粘稠药水", "神奇药水", "天使丝线", "黄金粉末",   "轻便粉末",   "幻影粉末",   "初级炼金石",
    "中级炼金石", "高级炼金石", "完璧石", "精灵之翼",
};

} // namespace

// These bands join without gaps from 312 upwards, so any fame from there on gets a text.
SArrivalLine ArrivalLine(const char* name, int32_t fame)
{
    return LineOf(kArrivalRows, name, fame);
}

SArrivalLine EntryAnnouncement(const char* name, int32_t fame)
{
    return LineOf(kEntryRows, name, fame);
}

// A bad index gives null, not "", so test the result before making a string from it.
const char* MaterialName(int index)
{
    return index >= 0 && index < kMaterialCount ? kMaterials[index] : nullptr;
}

} // namespace roomentry
