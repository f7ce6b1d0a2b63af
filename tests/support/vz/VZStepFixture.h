#pragma once
// Step_Info.dom and music.dom fixtures of the second play style: rows written with DomWriter in
// the column order the table service lays out as a step record (row index = step id, key count,
// digits, two names, layout, then the further fields), loaded and put in the table slots.
#include <cstdint>
#include <string>
#include <vector>

struct SMatchSongRecord;

namespace testsupport {

struct StepRow {
    int keyCount;
    std::string digits;
    int layout = 4;
    std::string motion;
    std::string second = "second";
};

// The table bytes; `fullRecord` false leaves out the further fields (a shorter record).
std::vector<uint8_t> StepInfoBytes(const std::vector<StepRow>& rows, bool fullRecord = true);
// Loads the bytes as the client does (with row indices) and puts the table in slot 2.
void InstallStepTable(const std::vector<uint8_t>& bytes);
void InstallStepTable(const std::vector<StepRow>& rows, bool fullRecord = true);
// Empties both table slots.
void RemoveStepTables();

// A music.dom table of one song whose record has the play bars at bytes 1208 and 1644.
std::vector<uint8_t> MusicBytes(int32_t songId, int32_t firstBar, int32_t lastBar);
// The first row of those bytes as the enabled song list holds it.
SMatchSongRecord MusicRecord(const std::vector<uint8_t>& bytes);

// `count` steps of `keys` keys in one layout, their digits varied by `salt`.
std::vector<StepRow> StepRows(int keys, int count, int layout, int salt = 0);

} // namespace testsupport
