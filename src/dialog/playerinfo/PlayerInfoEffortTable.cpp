/*
 * Parses the achievement list into a map by id and looks up the fixed texts that go with it.
 * ParseEffortTable fills the caller's map, while category and condition texts come from constant
 * arrays, so no state is kept between calls. BuildEffortTip joins both lookups; each gives an
 * empty string outside its range, so a bad category or row leaves its part of the tip blank.
 */
#include "dialog/playerinfo/PlayerInfoEffortTable.h"

#include <vector>

#include "data/LineScan.h"
#include "dialog/playerinfo/PlayerInfoPageUi.h"
#include "system/files/MemReader.h"

namespace {
const char* const kCategories[17] = {"时长类", "数值类", "宠物类", "家族类", "混合类",   "种植类", "活动类", "狩猎类", "宝宝类",
                                     "炼金类", "玩乐类", "等级类", "活动类", "天使许愿类", "好友类", "搜集类", "商品类"};

struct SEffortRow {
    const char* name;
    const char* condition;
};
#include "dialog/playerinfo/PlayerInfoEffortRows.inc"
static_assert(sizeof(kEffortRows) / sizeof(kEffortRows[0]) == kEffortTableRows);
} // namespace

const char* EffortCategoryName(int32_t category)
{
    return category >= 0 && category < 17 ? kCategories[category] : "";
}

int ParseEffortTable(const char* data, size_t size, CEffortTable& table)
{
    table.clear();
    std::vector<char> copy(data, data + size);
    copy.push_back('\0');
    CMemReader reader;
    reader.Attach(copy.data(), uint32_t(copy.size()));
    char line[CMemReader::kLineMax];
    std::vector<SScanField> fields;
    int taken = 0, skipped = 0;
    while (reader.ReadLine(line)) {
        if (ScanLine(line, "%d %d %d %d %d", fields) != 5) {
            ++skipped;
            continue;
        }
        SEffortEntry entry;
        entry.position = fields[0].number;
        entry.pictureItem = fields[2].number;
        entry.value = fields[3].number;
        entry.showLocked = fields[4].number;
        // Name, slot and owned start at their defaults here and wait for the server's list. The
        // returned count is of lines, so it exceeds the map's size when ids repeat.
        table[fields[1].number] = entry;
        ++taken;
    }
    if (skipped)
        pinfo_ui::LogWarning("CPlayerInformationDlg::LoadEffortTable",
                             std::to_string(skipped) + " line(s) of Effort.txt without five numbers skipped");
    return taken;
}

const char* EffortCondition(int32_t row)
{
    return row >= 0 && row < kEffortTableRows ? kEffortRows[row].condition : "";
}

std::string BuildEffortTip(int32_t category, int32_t row, const std::string& name)
{
    std::string tip = name + "\n" + EffortCategoryName(category) + "\n\n";
    if (const char* condition = EffortCondition(row); condition[0] != '\0')
        tip += std::string(condition) + "\n";
    return tip;
}
