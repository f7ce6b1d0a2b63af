/*
 * Turns the split table's text into rows of fields and a split's gains into display lines.
 * ParseDepartTable builds the table once, and DepartLineOfPart and DepartText then pick a part's
 * texts from it. Lookups outside the table give empty text, so callers need no checks of their
 * own.
 */
#include "dialog/wardrobe/AvtDepartTable.h"

#include <cstdio>

#include "dialog/itembag/ItemDlgUi.h"
#include "system/base/LogMgr.h"
#include "system/files/MemReader.h"

namespace avtdepart {

// The material byte of the server's answer indexes this list directly, so the order is fixed. The
// last name, at index 26, belongs to kWingMaterial.
const char* const kMaterialNames[kMaterialCount] = {
    "小麦",     "玫瑰花蜜", "菊花蜜",   "牛奶",     "黑松露",     "小牛皮",     "小羊皮",     "玻璃",   "铜片",
    "卡纸",     "染色剂",   "万能火药", "浮云碎片", "质感绒布",   "粘稠药水",   "神奇药水",   "天使丝线", "黄金粉末",
    "轻便粉末", "幻影粉末", "初级炼金石", "中级炼金石", "高级炼金石", "完璧石", "保留石", "好友徽章", "精灵之翼",
};

namespace {
std::vector<std::string> SplitFields(const char* line)
{
    std::vector<std::string> fields;
    std::string field;
    bool cut = false;
    // The loop also visits the closing zero, which ends the last field as a comma would. "3,,a"
    // gives "3" and "a": the empty field vanishes and later ones move left.
    for (const char* p = line;; ++p) {
        if (*p == ',' || *p == '\0') {
            if (!field.empty()) {
                if (fields.size() < kTableFields)
                    fields.push_back(field);
                else
                    cut = true;
                field.clear();
            }
            if (*p == '\0')
                break;
            continue;
        }
        field.push_back(*p);
    }
    if (cut)
        itembag::Log(LOG_WARNING, __LINE__, "avtdepart::ParseDepartTable", "a line has more fields than the table keeps");
    return fields;
}

void AppendLine(std::string& out, const char* name, int count)
{
    // A finished line is cut at 63 bytes.
    char line[64];
    std::snprintf(line, sizeof line, "%s\tX %d \n", name, count);
    out += line;
}
} // namespace

DepartTable ParseDepartTable(const char* data, size_t size)
{
    DepartTable table;
    if (!data || size == 0)
        return table;
    // The input need not end in a zero byte, so the reader works on a copy that does.
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    CMemReader reader;
    reader.Attach(text.data(), static_cast<uint32_t>(text.size()));
    char line[CMemReader::kLineMax];
    while (reader.ReadLine(line)) {
        if (table.size() >= kTableRows) {
            itembag::Log(LOG_WARNING, __LINE__, "avtdepart::ParseDepartTable", "lines past the table's size are dropped");
            break;
        }
        table.push_back(SplitFields(line));
    }
    return table;
}

// Other parts pass through unchecked; DepartText catches a line outside the table.
int DepartLineOfPart(int part)
{
    if (part == 50)
        return 2;
    if (part == 51 || part == 57)
        return 7;
    return part;
}

std::string DepartText(const DepartTable& table, int line, int field)
{
    if (line < 0 || static_cast<size_t>(line) >= table.size() || field < 0)
        return {};
    const std::vector<std::string>& row = table[static_cast<size_t>(line)];
    return static_cast<size_t>(field) < row.size() ? row[static_cast<size_t>(field)] : std::string();
}

std::string GainText(const std::vector<SGain>& gains)
{
    std::string text;
    bool wing = false;
    uint8_t wings = 0;
    for (const SGain& gain : gains) {
        // Tested before the range check, because 26 is also below kMaterialCount and would
        // otherwise be listed in place.
        if (gain.material == kWingMaterial) {
            wing = true;
            // The sum is kept to one byte: counts of 200 and 100 give 44.
            wings = static_cast<uint8_t>(wings + gain.count);
        } else if (gain.material < kMaterialCount) {
            AppendLine(text, kMaterialNames[gain.material], gain.count);
        } else {
            itembag::Log(LOG_WARNING, __LINE__, "avtdepart::GainText", "material " + std::to_string(gain.material) + " has no name");
        }
    }
    // The flag decides, not the sum, so a wing entry with count 0 still gets its line.
    if (wing)
        AppendLine(text, kMaterialNames[kWingMaterial], wings);
    return text;
}

} // namespace avtdepart
