#include "data/room/HeadEffortTable.h"

#include <vector>

#include "data/LineScan.h"
#include "system/files/MemReader.h"
#include "system/files/Package.h"
#include "system/files/ReadDataFile.h"

void CHeadEffortTable::Parse(const char* data, size_t size)
{
    if (!data)
        return;
    std::vector<char> text(data, data + size);
    text.push_back('\0');
    CMemReader reader;
    reader.Attach(text.data(), static_cast<uint32_t>(text.size()));
    char line[CMemReader::kLineMax];
    std::vector<SScanField> fields;
    while (reader.ReadLine(line)) {
        SHeadEffortEntry entry;
        int32_t badgeId = 0;
        const int matched = ScanLine(line, "%d %d %d %d %d", fields);
        auto value = [&](int i, int32_t& into) {
            if (matched > i)
                into = fields[static_cast<size_t>(i)].number;
        };
        value(0, entry.first);
        value(1, badgeId);
        value(2, entry.pictureItem);
        value(3, entry.fourth);
        value(4, entry.fifth);
        m_entries[badgeId] = entry;
    }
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
    SetCurrentPackage("Datas.bin");
    std::vector<uint8_t> bytes;
    if (!ReadDataFile("HeadEffort.txt", bytes))
        return;
    HeadEffortTable().Parse(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
