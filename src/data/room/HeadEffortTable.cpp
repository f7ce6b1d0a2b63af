/*
 * Fills one process-wide map from the lines of a text table and answers lookups by badge id.
 * Parsing adds to the map without clearing it, so earlier entries stay unless a new line has the
 * same id.
 */
#include "data/room/HeadEffortTable.h"

#include <string>
#include <vector>

#include "data/LineScan.h"
#include "data/TableLines.h"

void CHeadEffortTable::Parse(const char* data, size_t size)
{
    std::vector<SScanField> fields;
    ForEachTableLine(data, size, [&](const char* line) {
        SHeadEffortEntry entry;
        int32_t badgeId = 0;
        const int matched = ScanLine(line, "%d %d %d %d %d", fields);
        auto value = [&](int i, int32_t& into) {
            // Fields match from the left: with three matched, indexes 0 to 2 are stored, while
            // fourth keeps -1 and fifth keeps 1.
            if (matched > i)
                into = fields[static_cast<size_t>(i)].number;
        };
        value(0, entry.first);
        value(1, badgeId);
        value(2, entry.pictureItem);
        value(3, entry.fourth);
        value(4, entry.fifth);
        m_entries[badgeId] = entry;
    });
}

const SHeadEffortEntry* CHeadEffortTable::Find(int32_t badgeId) const
{
    auto it = m_entries.find(badgeId);
    return it == m_entries.end() ? nullptr : &it->second;
}

CHeadEffortTable& HeadEffortTable()
{
    static CHeadEffortTable table;
    return table;
}

void LoadHeadEffortTable()
{
    std::string text;
    if (ReadPackageTable("HeadEffort.txt", text))
        HeadEffortTable().Parse(text.data(), text.size());
}
