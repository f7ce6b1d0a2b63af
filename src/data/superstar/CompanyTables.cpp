/*
 * Reads two text tables line by line and answers lookups by 1-based level, with 0 or no text for
 * anything outside them. A row's position gives its level: the company table stores rows in file
 * order, and the technology table starts a new group at each row numbered 1. Load fetches the text
 * and hands it to Parse, which appends to what is already held.
 */
#include "data/superstar/CompanyTables.h"

#include "data/LineScan.h"
#include "data/TableLines.h"

namespace {
// Shelves 1 and 2 name company level 0; from there each shelf asks 5 more, from level 5 for shelf
// 3 to level 40 for shelf 10.
const char* const kShelfLockTexts[10] = {
    "经济公司0级即可开启",  "经济公司0级即可开启",  "经济公司5级即可开启",  "经济公司10级即可开启",
    "经济公司15级即可开启", "经济公司20级即可开启", "经济公司25级即可开启", "经济公司30级即可开启",
    "经济公司35级即可开启", "经济公司40级即可开启",
};

const char* const kTechnologyCaptions[4] = {
    "影响唱片的成本与销售价格",
    "影响电影的成本与销售价格",
    "影响杂志的成本与销售价格",
    "每次升级艺人所增加的属性总和",
};
} // namespace

void CompanyTable::Load()
{
    std::string text;
    if (ReadPackageTable("CompanyInfo.txt", text))
        Parse(text.data(), text.size());
}

void CompanyTable::Parse(const char* data, size_t size)
{
    ForEachTableLine(data, size, [this](const char* line) {
        std::vector<SScanField> fields;
        ScanLine(line, "%d %d %d %d %d %d", fields);
        Row row{};
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = fields[i].number;
        m_rows.push_back(row);
    });
}

int32_t CompanyTable::Column(int32_t level, int column) const
{
    if (level < 1 || static_cast<size_t>(level) > m_rows.size() || column < 1 || column > 6)
        return 0;
    return m_rows[static_cast<size_t>(level) - 1][static_cast<size_t>(column) - 1];
}

void TechnologyTable::Load()
{
    m_techs.clear();
    std::string text;
    if (ReadPackageTable("TechnologyEffect.txt", text))
        Parse(text.data(), text.size());
}

void TechnologyTable::Parse(const char* data, size_t size)
{
    ForEachTableLine(data, size, [this](const char* line) {
        std::vector<SScanField> fields;
        ScanLine(line, "%d %s", fields);
        // Rows numbered 1, 2, 1 make two technologies, with two levels and one. Numbers other than
        // 1 are not stored or checked.
        if (fields[0].number == 1)
            m_techs.emplace_back();
        // A level before the first level 1 has no technology to join: it is dropped.
        if (!m_techs.empty())
            m_techs.back().push_back(fields[1].text);
    });
}

std::optional<std::string> TechnologyTable::Text(size_t tech, int64_t level) const
{
    if (tech >= m_techs.size() || level < 1 || static_cast<uint64_t>(level) > m_techs[tech].size())
        return std::nullopt;
    return m_techs[tech][static_cast<size_t>(level) - 1];
}

int32_t TechnologyTable::LevelsBefore(size_t tech) const
{
    int32_t levels = 0;
    // With 3, 2 and 4 levels, technology 2 has 5 before it; an index past the end gives the total,
    // 9.
    for (size_t i = 0; i < tech && i < m_techs.size(); ++i)
        levels += static_cast<int32_t>(m_techs[i].size());
    return levels;
}

const char* ShelfLockText(int shelf)
{
    return shelf >= 1 && shelf <= 10 ? kShelfLockTexts[shelf - 1] : nullptr;
}

const char* TechnologyCaption(int index)
{
    return index >= 0 && index < 4 ? kTechnologyCaptions[index] : nullptr;
}
