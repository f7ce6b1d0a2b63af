/*
 * Copies the rows of Step_Info.dom into one array, sorts pointers to them by key count and layout,
 * and appends a selection to the global step list. The constructor runs the whole chain through
 * Fill: build the rows, read the song's play bars, seed the runtime generator, then pick by the
 * room's VZ mode. The list depends on the order of the draws as well as on the seed, so one added,
 * dropped or moved draw changes what a given seed yields. Rows and list both point into the record
 * array, which must keep its place while they are in use.
 */
#include "state/vz/mode/VZStepTable.h"

#include <cstring>

#include "data/room/RoomSession.h"
#include "note/chart/SongListMgr.h"
#include "state/vz/mode/VZLog.h"
#include "system/base/RuntimeRand.h"
#include "system/files/DomTable.h"

std::vector<const VZStepInfo*> g_VZStepList;

namespace {
constexpr int kStepTableKind = 2;
// Key counts 1 to 5 are short and 6 upwards are long; the short and long helpers meet at this
// border without overlap.
constexpr int kLongestShort = 5;

// The scan stops at the field's end, so a name that fills its field without a terminator is not
// read past it.
bool LongName(const char* field)
{
    return strnlen(field, VZStepInfo::kTextField) >= VZStep::kNameSize;
}
} // namespace

// At least one value in 0..n-1 must still be free, or the loop does not end. With n = 3 and 0 and
// 2 chosen, it draws until 1 comes up.
int PickDistinctRandom(int n, const std::vector<int>& chosen, int count)
{
    for (;;) {
        const int v = RuntimeRand() % n;
        bool taken = false;
        for (int i = 0; i < count && !taken; ++i)
            taken = chosen[i] == v;
        if (!taken)
            return v;
    }
}

CVZStepTable::CVZStepTable()
{
    Fill();
}

CVZStepTable::~CVZStepTable()
{
    // The list goes first, because its pointers lead into the records that Clear destroys.
    g_VZStepList.clear();
    Clear();
}

void CVZStepTable::Clear()
{
    records.clear();
    for (int k = 0; k < kKeyRows; ++k) {
        fourKey[k].clear();
        eightKey[k].clear();
        allSteps[k].clear();
    }
}

void CVZStepTable::Build()
{
    Clear();
    CDomTable* table = GetDomTable(kStepTableKind);
    if (!table)
        return;
    const uint32_t rows = table->GetRowCount();
    // Sized once, before an address is taken: growing the vector row by row would move the records
    // and leave the row pointers dangling.
    records.resize(rows);
    bool badCount = false, badName = false;
    for (uint32_t r = 0; r < rows; ++r) {
        table->m_recordSize = VZStepInfo::kSize;
        VZStepInfo& step = records[r];
        // A table with shorter rows gives what its rows hold; the rest of the record is zero.
        step.FromRow(table->GetRecord(r), table->GetRecordSize());
        badName = badName || LongName(step.motionName) || LongName(step.secondName);
        // The key count indexes arrays of 12 rows. A rejected row stays in the records but is in
        // no row, so no fill can pick it.
        if (step.keyCount < 0 || step.keyCount >= kKeyRows) {
            badCount = true;
            continue;
        }
        (step.IsFourKey() ? fourKey : eightKey)[step.keyCount].push_back(&step);
        allSteps[step.keyCount].push_back(&step);
    }
    if (badCount)
        VZLogWarning("CVZStepTable::Build", "Step_Info.dom rows with a key count outside 0..11 are left out");
    if (badName)
        VZLogWarning("CVZStepTable::Build", "Step_Info.dom names longer than 79 bytes are cut");
}

void CVZStepTable::Fill()
{
    rangeLow = kDefaultLow;
    rangeHigh = kDefaultHigh;
    Build();
    const CRoomSession* room = CRoomSession::Get();
    if (!room) {
        VZLogWarning("CVZStepTable::Fill", "no room session: the step list stays empty");
        return;
    }
    if (const CSongListMgr* songs = CSongListMgr::Get())
        if (const SMatchSongRecord* song = CSongListMgr::FindEntryById(room->vzSongId, songs->m_matchAvailable)) {
            rangeLow = song->FirstPlayBar();
            rangeHigh = song->LastPlayBar();
        }
    // The room's sequence seed: the word that follows the VZ mode byte in the room messages.
    RuntimeSrand(static_cast<uint32_t>(room->vzValue));
    // An unlisted mode adds nothing. Modes 0, 1 and their hundreds take whole rows and draw no
    // random number.
    switch (room->vzMode) {
    case 0:
    case 100:
        AddAllShort();
        AddAllLong(9, false);
        break;
    case 1:
    case 101: AddAllLong(9, false); break;
    case 2:
    case 7:
    case 8:
    case 9:
    case 102: FillSync4(); break;
    case 3:
    case 4:
    case 103:
    case 104: FillSync8(); break;
    case 5:
    case 107: FillCrazy4(); break;
    case 6:
    case 108: FillCrazy8(); break;
    default: break;
    }
}

void CVZStepTable::AddAllShort()
{
    for (int k = 1; k <= kLongestShort; ++k)
        g_VZStepList.insert(g_VZStepList.end(), fourKey[k].begin(), fourKey[k].end());
}

void CVZStepTable::AddAllLong(int maxKeys, bool fourKeyOnly)
{
    for (int k = kLongestShort + 1; k <= maxKeys && k < kKeyRows; ++k) {
        const Row& row = fourKeyOnly ? fourKey[k] : allSteps[k];
        g_VZStepList.insert(g_VZStepList.end(), row.begin(), row.end());
    }
}

// A row taken whole uses no draw. Otherwise positions do not repeat: drawing 4, then 4 again,
// sends the second to PickDistinctRandom, which draws on until it gets another position.
void CVZStepTable::AddRandomFrom(const Row& row, int64_t wanted)
{
    const int size = static_cast<int>(row.size());
    if (wanted >= size) {
        g_VZStepList.insert(g_VZStepList.end(), row.begin(), row.end());
        return;
    }
    std::vector<int> chosen;
    for (int64_t j = 0; j < wanted; ++j) {
        int pos = RuntimeRand() % size;
        for (int c : chosen)
            if (c == pos) {
                pos = PickDistinctRandom(size, chosen, static_cast<int>(chosen.size()));
                break;
            }
        chosen.push_back(pos);
        g_VZStepList.push_back(row[pos]);
    }
}

void CVZStepTable::AddRandomShort(const int (&wanted)[5])
{
    for (int k = 1; k <= kLongestShort; ++k)
        AddRandomFrom(fourKey[k], wanted[k - 1]);
}

void CVZStepTable::AddRandomLong(int maxKeys, int64_t wanted, bool eightKeyLayout)
{
    for (int k = kLongestShort + 1; k <= maxKeys && k < kKeyRows; ++k)
        AddRandomFrom(eightKeyLayout ? eightKey[k] : fourKey[k], wanted);
}

// Short steps come from the four-key rows in both layouts. With the default bars 10 and 80, d is
// 55, so (27 + 1) / 25 * 6 + 6 gives 12 steps for each key count from 6 to 9.
void CVZStepTable::FillSync(bool eightKeyLayout)
{
    static const int kShortCounts[5] = {1, 2, 3, 4, 5};
    AddRandomShort(kShortCounts);
    // The song's play bars come from a file: the arithmetic is done wide so no value overflows.
    const int64_t d = int64_t(rangeHigh) - (int64_t(rangeLow) + 15);
    if (d > 0)
        AddRandomLong(9, (d / 2 + 1) / 25 * 6 + 6, eightKeyLayout);
}

// No short steps here. The default span of 70 gives (35 + 1) / 26 * 4 + 4 = 8 steps for each key
// count from 6 to 11.
void CVZStepTable::FillCrazy(bool eightKeyLayout)
{
    const int64_t span = int64_t(rangeHigh) - int64_t(rangeLow);
    AddRandomLong(11, (span / 2 + 1) / 26 * 4 + 4, eightKeyLayout);
}

void CVZStepTable::FillSync4() { FillSync(false); }
void CVZStepTable::FillSync8() { FillSync(true); }
void CVZStepTable::FillCrazy4() { FillCrazy(false); }
void CVZStepTable::FillCrazy8() { FillCrazy(true); }
