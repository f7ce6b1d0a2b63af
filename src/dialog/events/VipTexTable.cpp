/*
 * Parses the privilege file into one flat array, indexed level * 20 + line, and answers lookups
 * from it. Load fetches the text and hands it to Read; Read and Text check the same bounds before
 * they index. The line counts per level come from a fixed array, not from the file.
 */
#include "dialog/events/VipTexTable.h"

#include <cstdio>
#include <string>

#include "data/TableLines.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"

namespace {

constexpr int32_t kLinesOfLevel[6] = {2, 4, 6, 7, 8, 11};

void LogSkipped(int skipped)
{
    if (skipped == 0)
        return;
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\events", __LINE__, "CVipTexTable::Read",
                   (std::to_string(skipped) + " lines of VipTex.txt skipped: not \"level line text\" or outside the table")
                       .c_str());
}

} // namespace

void CVipTexTable::Load()
{
    std::string previous;
    // A caller may be in the middle of using its own package, as the VIP dialog's Create is, so
    // that one is put back afterwards.
    const bool hadPackage = GetCurrentPackage(previous);
    std::string text;
    ReadPackageTable(kFile, text);
    if (hadPackage)
        SetCurrentPackage(previous.c_str());
    else
        ResetCurrentPackage();
    Read(text.data(), text.size());
}

void CVipTexTable::Read(const char* data, size_t size)
{
    int skipped = 0;
    ForEachTableLine(data, size, [&](const char* line) {
        int level = -1, number = -1;
        // The lines are cut to 259 bytes, so the word fits.
        char word[260] = {};
        // The text ends at the first blank: "3 4 ab cd" stores "ab" at 3 * 20 + 4 = 64. A later
        // line for the same place replaces the earlier one.
        if (std::sscanf(line, "%d %d %259s", &level, &number, word) != 3 || level < 0 || level >= kLevels || number < 0 ||
            number >= kLinesPerLevel) {
            ++skipped;
            return;
        }
        m_texts[level * kLinesPerLevel + number] = word;
    });
    LogSkipped(skipped);
}

const std::string& CVipTexTable::Text(int32_t level, int32_t line) const
{
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    if (level < 0 || level >= kLevels || line < 0 || line >= kLinesPerLevel)
        return empty;
    return m_texts[level * kLinesPerLevel + line];
}

int32_t VipLineCountOfLevel(int32_t level)
{
    return level >= 0 && level < 6 ? kLinesOfLevel[level] : -1;
}
