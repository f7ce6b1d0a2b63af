/*
 * Supplies the puzzle dialog's local data: picture paths, task texts, wrapped text rows and
 * element names. BuildPuzzles probes the archives through the finder it is given, and LoadTaskInfo
 * reads the task file and hands its bytes to ReadTaskInfo, which numbers the rows with
 * TaskIdOfRow. Nothing is cached here; the caller keeps the results.
 */
#include "dialog/events/PiecesData.h"

#include <cstdio>
#include <iterator>

#include "data/LineScan.h"
#include "data/TableLines.h"
#include "system/base/LogMgr.h"
#include "system/files/ArcFile.h"
#include "system/files/Package.h"

namespace pieces {

namespace data_file {

void Log(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\events", 0, function, text.c_str());
}

// A format with only two placeholders leaves b unused. Results longer than 299 bytes are cut.
std::string Path(const char* format, const char* sex, int a, int b = 0)
{
    char text[300];
    std::snprintf(text, sizeof text, format, sex, a, b);
    return text;
}

struct SElement {
    uint32_t id;
    const char* name;
};
constexpr SElement kElements[] = {
    {101162, "小麦"},     {101116, "玫瑰花蜜"},   {101117, "菊花蜜"},     {101118, "牛奶"},
    {101119, "黑松露"},   {101120, "小牛皮"},     {101121, "小羊皮"},     {101122, "玻璃"},
    {101123, "铜片"},     {101124, "卡纸"},       {101125, "染色剂"},     {101126, "万能火药"},
    {101127, "浮云碎片"}, {101133, "质感绒布"},   {101135, "粘稠药水"},   {101136, "神奇药水"},
    {101137, "天使丝线"}, {101138, "黄金粉末"},   {101139, "轻便粉末"},   {101142, "幻影粉末"},
    {101183, "初级炼金石"}, {101184, "中级炼金石"}, {101185, "高级炼金石"}, {101186, "完璧石"},
};
static_assert(std::size(kElements) == 24);

constexpr size_t kRowBytes = 16;

} // namespace data_file
using namespace data_file;

const char* SexFolder(uint8_t sex) { return sex != 0 ? "male" : "female"; }

std::vector<PuzzleInfo> BuildPuzzles(uint8_t sex, const EntryFinder& find)
{
    const char* s = SexFolder(sex);
    // One slot more than there are puzzles, so that a puzzle's number is its index.
    std::vector<PuzzleInfo> puzzles(kPuzzles + 1);
    puzzles[0].normal = kRandomPicture;
    for (int n = 1; n <= kPuzzles; ++n) {
        PuzzleInfo& p = puzzles[size_t(n)];
        p.id = uint32_t(n) * kPuzzleIdStep;
        const SArcEntry* first = nullptr;
        // The first gap ends the list: with pictures 1, 2 and 4 installed the puzzle has two
        // pieces. An empty finder gives no pieces at all, though the normal and grey names are
        // still filled in.
        for (int k = 1; find && k <= kMaxPieceNumber; ++k) {
            const SArcEntry* entry = find(Path("Datas\\UI\\PiecesDlg\\%s\\unchecked\\%d\\%d.png", s, n, k).c_str());
            if (!entry)
                break;
            if (!first)
                first = entry;
            // A patch may bring a puzzle's first pieces alone: pieces from another patch group
            // belong to an older set of pictures.
            if (entry->patch != first->patch)
                break;
            // The four lists grow together, so an index below PieceCount() is valid in each of
            // them. Only the unchecked picture was probed; the stored names leave out the
            // "Datas\\UI" prefix of the probe.
            p.unchecked.push_back(Path("PiecesDlg\\%s\\unchecked\\%d\\%d.png", s, n, k));
            p.checked.push_back(Path("PiecesDlg\\%s\\checked\\%d\\%d.png", s, n, k));
            p.show.push_back(Path("PiecesDlg\\%s\\show\\%d\\%d.png", s, n, k));
            p.mask.push_back(Path("%s\\mask\\%d\\%d.msk", s, n, k));
        }
        p.normal = Path("PiecesDlg\\%s\\normal\\%d.png", s, n);
        p.grey = Path("PiecesDlg\\%s\\grey\\%d.png", s, n);
    }
    return puzzles;
}

// Row 8 gives 0 + 7 + 1 = 8 and row 9 gives 10 + 0 + 1 = 11, so ids 9 and 10 are passed over.
int32_t TaskIdOfRow(int row)
{
    // Row r (from 1): group (r - 1) / 8 of ten ids, place (r - 1) mod 8 + 1 in it.
    return (row - 1) / 8 * 10 + (row - 1) % 8 + 1;
}

TaskMap ReadTaskInfo(const char* data, size_t size)
{
    TaskMap tasks;
    int row = 0, skipped = 0;
    ForEachTableLine(data, size, [&](const char* line) {
        // Every line takes its id, so that one bad line does not move the tasks after it.
        ++row;
        std::vector<SScanField> fields;
        if (ScanLine(line, "%s %d %d", fields) != 3) {
            ++skipped;
            return;
        }
        tasks[TaskIdOfRow(row)] = PieceTaskInfo{fields[0].text, fields[1].number, fields[2].number};
    });
    if (skipped != 0)
        Log("pieces::ReadTaskInfo", std::to_string(skipped) + " lines of taskinfo.txt are not \"text target award\"");
    return tasks;
}

TaskMap LoadTaskInfo()
{
    // The caller's package is noted before the read and put back before the result is tested, so a
    // missing file restores it too.
    std::string previous;
    const bool hadPackage = GetCurrentPackage(previous);
    std::string text;
    const bool found = ReadPackageTable(kTaskFile, text);
    if (hadPackage)
        SetCurrentPackage(previous.c_str());
    else
        ResetCurrentPackage();
    if (!found) {
        Log("pieces::LoadTaskInfo", "no taskinfo.txt: the tasks have no texts");
        return {};
    }
    return ReadTaskInfo(text.data(), text.size());
}

std::vector<std::string> TaskRows(const std::string& text)
{
    // 20 bytes give 20 / 16 + 1 = 2 rows, and an empty text still gives one empty row.
    const size_t rows = text.size() / kRowBytes + 1;
    std::vector<std::string> out;
    size_t pos = 0;
    for (size_t r = 0; r < rows; ++r) {
        const size_t rest = pos < text.size() ? text.size() - pos : 0;
        size_t take = rest;
        // Counts the single-byte characters in the next 16 bytes. An odd number means that a
        // two-byte character straddles the end: one letter followed by eight two-byte characters
        // has one single, so the row takes 15 bytes and the eighth character moves down. Stepping
        // by two also skips second bytes, which in GBK may lie below 0x80.
        if (rest > kRowBytes) {
            int singles = 0;
            for (size_t i = 0; i < kRowBytes;) {
                if (static_cast<unsigned char>(text[pos + i]) >= 0x80) {
                    i += 2;
                } else {
                    ++singles;
                    ++i;
                }
            }
            take = singles % 2 != 0 ? kRowBytes - 1 : kRowBytes;
        }
        // take never exceeds rest, so pos stops at the text's end at the latest, where substr
        // still returns an empty string.
        out.push_back(text.substr(pos, take));
        pos += take;
    }
    return out;
}

const char* AlchemyElementName(uint32_t itemId)
{
    for (const SElement& e : kElements)
        if (e.id == itemId)
            return e.name;
    return nullptr;
}

} // namespace pieces
