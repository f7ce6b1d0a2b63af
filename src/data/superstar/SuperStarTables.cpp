// The star level table, the study table, the customer names and the record dialog's view,
// read from the data package.
#include <cstdlib>
#include <vector>

#include "data/LineScan.h"
#include "data/TableLines.h"
#include "data/superstar/SuperStarData.h"

namespace {
// The words of a line, each converted by its leading digits (none gives 0).
std::vector<SScanField> StarTableWords(const char* line, const char* format)
{
    // Callers index one field per %s of their format without checking the size, so a format and
    // the indices used with it must change together.
    std::vector<SScanField> fields;
    ScanLine(line, format, fields);
    return fields;
}
} // namespace

void CSuperStarData::ParseStarLevels(const char* data, size_t size)
{
    ForEachTableLine(data, size, [this](const char* line) {
        const auto words = StarTableWords(line, "%s    %s");
        SetStarLevelExp(DecimalOf(words[0].text), DecimalOf(words[1].text));
    });
}

void CSuperStarData::ParseDianPu(const char* data, size_t size)
{
    ForEachTableLine(data, size, [this](const char* line) {
        const auto words = StarTableWords(line, "%s    %s  %s\t%s  %s");
        DianPuExpRow row;
        for (int i = 0; i < 5; ++i)
            row.columns[i] = DecimalOf(words[static_cast<size_t>(i)].text);
        // DianPuRow later finds a row by its position and not by its first column, so the order in
        // which rows are added decides their level.
        AddDianPuRow(row);
    });
}

void CSuperStarData::ParseCustomerNames(const char* data, size_t size)
{
    ForEachTableLine(data, size, [this](const char* line) {
        const auto words = StarTableWords(line, "%s    %s");
        AddCustomerName(DecimalOf(words[0].text), words[1].text);
    });
}

void CSuperStarData::ParseDemoView(const char* data, size_t size)
{
    // Only the first line counts. The flag lives outside the lambda and is captured by reference,
    // so it survives from line to line and makes later ones return at once.
    bool first = true;
    ForEachTableLine(data, size, [this, &first](const char* line) {
        if (!first)
            return;
        first = false;
        const auto words = StarTableWords(line, "%s    %s  %s  %s");
        for (int i = 0; i < 4; ++i)
            m_demoView[i] = std::strtof(words[static_cast<size_t>(i)].text.c_str(), nullptr);
    });
}

void CSuperStarData::LoadTables()
{
    // One buffer serves the three tables in turn, and each is parsed before the next read. A table
    // that cannot be read is skipped without stopping the others.
    std::string text;
    if (ReadPackageTable("MingXingExpLst.txt", text))
        ParseStarLevels(text.data(), text.size());
    if (ReadPackageTable("DianPuExpLst.txt", text))
        ParseDianPu(text.data(), text.size());
    if (ReadPackageTable("CustomerName.txt", text))
        ParseCustomerNames(text.data(), text.size());
}

void CSuperStarData::LoadDemoView()
{
    std::string text;
    if (ReadPackageTable("avtDemo.txt", text))
        ParseDemoView(text.data(), text.size());
}

const DianPuExpRow* CSuperStarData::DianPuRow(int level) const
{
    // Levels count from 1: level 1 is element 0, and with 10 rows level 10 is the last while 0 and
    // 11 give null. The lower bound is tested first because a negative level would turn into a
    // huge size_t.
    return level >= 1 && static_cast<size_t>(level) <= m_dianPu.size() ? &m_dianPu[static_cast<size_t>(level) - 1]
                                                                         : nullptr;
}

int32_t CSuperStarData::GetDianPuColumn2(int level) const
{
    const DianPuExpRow* row = DianPuRow(level);
    // Column names count from 1, so column 2 is columns[1]. A missing level gives 0, just like a
    // stored 0; GetDianPuRow tells the two apart.
    return row ? row->columns[1] : 0;
}

int32_t CSuperStarData::GetDianPuColumn3(int level) const
{
    const DianPuExpRow* row = DianPuRow(level);
    return row ? row->columns[2] : 0;
}

bool CSuperStarData::GetDianPuRow(int level, int32_t& c2, int32_t& c3, int32_t& c4, int32_t& c5) const
{
    const DianPuExpRow* row = DianPuRow(level);
    // The four outputs stay untouched when the level has no row.
    if (!row)
        return false;
    c2 = row->columns[1];
    c3 = row->columns[2];
    c4 = row->columns[3];
    c5 = row->columns[4];
    return true;
}

bool CSuperStarData::GetCustomerName(int32_t number, std::string& out) const
{
    if (number < 0 || static_cast<size_t>(number) >= m_customers.size())
        return false;
    auto it = m_customers.find(number);
    // A number within the range that has no entry still succeeds, with an empty name; only one
    // outside the range fails and leaves the output alone.
    out = it == m_customers.end() ? std::string() : it->second;
    return true;
}
