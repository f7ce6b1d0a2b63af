/*
 * Writes step and music tables as bytes and loads them back through CDomTable, so that tests read
 * records laid out by the real table code. Step rows go from StepRows through StepInfoBytes into
 * table slot 2, where they stay until RemoveStepTables or another install. Music bytes are not
 * installed; MusicRecord copies their first row out.
 */
#include "support/vz/VZStepFixture.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "note/chart/SongRecord.h"
#include "support/files/DomWriter.h"
#include "support/vz/StepColumns.h"
#include "system/files/DomTable.h"

namespace testsupport {

std::vector<uint8_t> StepInfoBytes(const std::vector<StepRow>& rows, bool fullRecord)
{
    DomWriter w;
    AddStepColumns(w, fullRecord);
    for (size_t i = 0; i < rows.size(); ++i) {
        const StepRow& r = rows[i];
        // The values must follow the column order of AddStepColumns. keyCount is written as given,
        // not checked against digits, and an empty motion becomes "move" plus the row index.
        std::vector<std::string> values = {std::to_string(r.keyCount), r.digits,
                                           r.motion.empty() ? "move" + std::to_string(i) : r.motion, r.second,
                                           std::to_string(r.layout)};
        if (fullRecord)
            values.insert(values.end(), {"note", "sound", "3", "99"});
        w.AddRow(values);
    }
    return w.Bytes();
}

void InstallStepTable(const std::vector<uint8_t>& bytes)
{
    auto table = std::make_unique<CDomTable>();
    table->LoadFromMemory(bytes.data(), bytes.size(), true);
    // The table is put in the slot whatever the load returned.
    SetDomTable(2, std::move(table));
}

void InstallStepTable(const std::vector<StepRow>& rows, bool fullRecord)
{
    InstallStepTable(StepInfoBytes(rows, fullRecord));
}

void RemoveStepTables()
{
    SetDomTable(1, nullptr);
    SetDomTable(2, nullptr);
}

std::vector<uint8_t> MusicBytes(int32_t songId, int32_t firstBar, int32_t lastBar)
{
    // Row index, id at 4, three texts, the first play bar at 1208, a number, the tempo at 1216,
    // a text, ten numbers (the last play bar the seventh, at 1644), the trailing word: 1664.
    DomWriter w;
    std::vector<std::string> values;
    // Adds a column and its value together, so that the two lists can't get out of step.
    auto column = [&](const char* name, const char* type, std::string value) {
        w.AddColumn(name, type);
        values.push_back(std::move(value));
    };
    column("id", "int", std::to_string(songId));
    column("file", "string", "song");
    column("title", "string", "title");
    column("singer", "string", "singer");
    column("firstbar", "int", std::to_string(firstBar));
    column("offset", "int", "0");
    column("bpm", "float", "120");
    column("notes", "string", "");
    // The ten numbers start at 1620, so index 6 lands at 1620 + 6 * 4 = 1644.
    for (int i = 0; i < 10; ++i)
        column(("n" + std::to_string(i)).c_str(), "int", i == 6 ? std::to_string(lastBar) : "0");
    w.AddRow(values);
    return w.Bytes();
}

SMatchSongRecord MusicRecord(const std::vector<uint8_t>& bytes)
{
    CDomTable table;
    SMatchSongRecord song;
    // The smaller size bounds the copy. Bytes that don't load, or a table with no rows, give back
    // a record nothing was copied into.
    if (table.LoadFromMemory(bytes.data(), bytes.size(), true) && table.GetRowCount() > 0)
        std::memcpy(song.bytes, table.GetRecord(0), std::min<size_t>(table.GetRecordSize(), sizeof song.bytes));
    return song;
}

std::vector<StepRow> StepRows(int keys, int count, int layout, int salt)
{
    const std::string alphabet = layout == 4 ? "2468" : "12346789";
    std::vector<StepRow> rows;
    for (int i = 0; i < count; ++i) {
        std::string digits;
        // Two keys in layout 4 without salt give "28" for row 0 and "88" for row 1; salt 1 moves
        // each digit one place on in the alphabet, so row 0 becomes "42".
        for (int k = 0; k < keys; ++k)
            digits.push_back(alphabet[(i * 7 + k * 3 + salt + i * k) % alphabet.size()]);
        rows.push_back({keys, digits, layout});
    }
    return rows;
}

} // namespace testsupport
