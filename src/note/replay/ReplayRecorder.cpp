/*
 * Collects one song's room block, players, seat records and timed events in memory, writes them
 * out as a single byte stream, and hands events back by clock during playback. For recording,
 * Reset and SetRoomInfo prepare the block, StartRecording opens the gate that most Add methods
 * check, and an event of kind 7 closes it. SaveToFile then names the file and lets BuildFile
 * serialise everything. For playback, AttachLoadedFile supplies block and events, StartPlayback
 * sets the time base, a poll method turns pending events due, and a take method gives them out one
 * at a time. Both directions share m_room, m_events and m_state.
 */
#include "note/replay/ReplayRecorder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "note/chart/ByteWriter.h"
#include "platform/DiskPath.h"
#include "platform/clock/TimeSource.h"
#include "system/files/FileWin32.h"
#include "system/base/LogMgr.h"

namespace {
constexpr char kReplayRecorderLog[] = ".\\note\\ReplayRecorder";
// The room values fill bytes 0..187 (47 words of 4 bytes), so this is the first byte after them
// and SetRoomInfo can't overwrite anything from here on.
constexpr size_t kEventCountAt = 188;
// Five words, bytes 192..211, directly before the seat order.
constexpr size_t kStageValuesAt = 192;
constexpr size_t kSeatOrderAt = 212;
// Three floats for each of six seats: 236 + 6 * 12 = 308, so the last float ends just before byte
// 308.
constexpr size_t kSeatValuesAt = 236;
constexpr size_t kSeatBytesAt = 309;
constexpr size_t kStartOffsetAt = 316;
constexpr size_t kSeatFlagsAt = 320;
constexpr size_t kLayoutFlagAt = 144;
constexpr size_t kDateAt = 112; // room values 29..34
constexpr size_t kGameModeAt = 42;

// The function name has to come from the caller, because __LINE__ gives the line inside this
// helper. Without a log manager the warning is dropped.
void WarnReplayRecorder(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kReplayRecorderLog, __LINE__, function, text);
}

bool FileExists(const std::string& path)
{
    return ::access(plat::ToDiskPath(path.c_str()).c_str(), F_OK) == 0;
}
} // namespace

// Offsets count from the start of the event, and the payload begins at 16. The last word that fits
// starts at 40 and covers 40..43; any offset outside 16..40 reads as 0. The copy through memcpy
// also allows offsets that aren't multiples of 4.
int32_t SReplayEvent::Word(int offset) const
{
    int32_t v = 0;
    if (offset >= 16 && offset <= 40)
        std::memcpy(&v, payload + (offset - 16), 4);
    return v;
}

uint8_t SReplayEvent::Byte(int offset) const
{
    return offset >= 16 && offset <= 43 ? payload[offset - 16] : 0;
}

// An offset outside 16..40 is ignored without a warning, so a wrong offset in a field list loses
// its value silently.
void SReplayEvent::SetWord(int offset, int32_t v)
{
    if (offset >= 16 && offset <= 40)
        std::memcpy(payload + (offset - 16), &v, 4);
}

void SReplayEvent::SetByte(int offset, uint8_t v)
{
    if (offset >= 16 && offset <= 43)
        payload[offset - 16] = v;
}

CReplayRecorder::CReplayRecorder()
{
    Reset(nullptr);
}

CReplayRecorder::~CReplayRecorder() = default;

// No range check here: the caller must keep offset + 4 within the 376 bytes of the block.
void CReplayRecorder::SetWord(size_t offset, int32_t value)
{
    std::memcpy(m_room + offset, &value, 4);
}

int32_t CReplayRecorder::Word(size_t offset) const
{
    int32_t v;
    std::memcpy(&v, m_room + offset, 4);
    return v;
}

// ---- recording ------------------------------------------------------------------------------

void CReplayRecorder::Reset(const char* name)
{
    // Zeroing the block also clears the start offset, which lets SetStartOffset take a new value.
    // Players, events and seat records aren't touched here; Clear drops those.
    std::memset(m_room, 0, sizeof(m_room));
    for (int i = 0; i < kSeats; ++i) {
        m_room[kSeatBytesAt + i] = 255;
        m_seatBytes[i] = 255;
    }
    // Stages without a value read as -1, so 0 stays usable as a real value.
    for (int s = 0; s < kStages; ++s)
        SetWord(kStageValuesAt + 4 * s, -1);
    m_fileLoaded = false;
    m_name = name;
    // With no saved path, the next SaveToFile looks for a free name instead of rewriting the
    // previous file.
    m_savedPath.clear();
}

void CReplayRecorder::SetRoomInfo(const int32_t (&values)[kRoomValues])
{
    std::memcpy(m_room, values, sizeof(values));
    // The marker and the zero byte go in after the copy, so whatever the caller passed in bytes
    // 4..8 is replaced.
    std::memcpy(m_room + 4, "WYXR", 4);
    m_room[8] = 0;
    // The readers decide by the block's game mode whether a player block holds the pet dance
    // byte, so the block's mode decides it here too (SetPetMode may set it afterwards).
    m_gameMode = m_room[kGameModeAt];
    // The stage index starts at -1, so the first call makes it 0; call this once for each stage.
    ++m_currentStage;
}

void CReplayRecorder::SetSlotValue(int stage, int32_t value)
{
    if (stage < 0 || stage >= kStages) {
        WarnReplayRecorder("CReplayRecorder::SetSlotValue", "stage out of range");
        return;
    }
    SetWord(kStageValuesAt + 4 * stage, value);
    // The count goes up with every accepted call until it reaches 5, whichever stage is named.
    // BuildFile writes stages 0 to count - 1, so stages should be set once each, from 0 upwards.
    if (m_stageCount < kStages)
        ++m_stageCount;
}

void CReplayRecorder::StartRecording()
{
    m_state = STATE_RECORDING;
    m_recording = true;
}

void CReplayRecorder::SetSeatValues(int seat, float x, float y, float z)
{
    if (seat < 0 || seat >= kSeats)
        return;
    // The block keeps the stage position as floats: whole numbers would lose the places that
    // lie between them, and a reader takes the bits as floats.
    const float position[3] = {x, y, z};
    std::memcpy(m_room + kSeatValuesAt + 12 * seat, position, sizeof position);
}

void CReplayRecorder::SetSeatByte(int seat, uint8_t value)
{
    if (seat < 0 || seat >= kSeats)
        return;
    // Kept twice: BuildFile copies m_seatBytes over the block before writing, so a change made
    // only in the block would be lost.
    m_room[kSeatBytesAt + seat] = value;
    m_seatBytes[seat] = value;
}

void CReplayRecorder::SetSeatFlag(int seat, uint8_t value)
{
    if (seat >= 0 && seat < kSeats)
        m_room[kSeatFlagsAt + seat] = value;
}

void CReplayRecorder::SetStartOffset(uint32_t value)
{
    // The first non-zero value wins and later calls do nothing until Reset clears the word. Zero
    // means "not set yet".
    if (Word(kStartOffsetAt) == 0 && value != 0)
        SetWord(kStartOffsetAt, static_cast<int32_t>(value));
}

// Changes only the mode that WritePlayerBlock checks, not the one in the room block. SetRoomInfo
// sets m_gameMode again, so call this after it.
void CReplayRecorder::SetPetMode(uint8_t gameMode, uint8_t petModeByte)
{
    m_gameMode = gameMode;
    m_petModeByte = petModeByte;
}

void CReplayRecorder::AddPlayer(const SReplayPlayer& player, int seat, const SReplayPet* petSource)
{
    if (seat < 0 || seat >= kSeats) {
        WarnReplayRecorder("CReplayRecorder::AddPlayer", "seat out of range");
        return;
    }
    // Only a seat's first player takes a place in the order list: adding seat 3 and then seat 0
    // stores 3 at byte 212 and 0 at 216. Adding seat 3 again replaces its player and leaves the
    // order as it was.
    if (!m_present[seat]) {
        if (m_playerCount >= kSeats)
            return;
        SetWord(kSeatOrderAt + 4 * m_playerCount, seat);
        ++m_playerCount;
    }
    // The recorder owns its copy, so the caller may change or free the original, and the texts are
    // terminated without touching it.
    m_players[seat] = std::make_unique<SReplayPlayer>(player);
    TerminateTexts(*m_players[seat]);
    m_present[seat] = true;
    // One pet is shared by the whole recording; the last call with a source decides it, and null
    // keeps the earlier one.
    if (petSource)
        m_pet = *petSource;
}

void CReplayRecorder::AddSeatRecord(const SReplaySeatRecord& record)
{
    if (m_state != STATE_RECORDING)
        return;
    int stage = record.Stage();
    int seat = record.Seat();
    if (stage < 0 || stage >= kStages || seat >= kSeats) {
        WarnReplayRecorder("CReplayRecorder::AddSeatRecord", "seat record with a stage or seat out of range");
        return;
    }
    // Records stay in the order they arrive, and BuildFile writes them in that order.
    m_seatRecords[stage][seat].push_back(record);
}

// Besides the six real seats, 224..255 and -1 pass. Append narrows the seat to one byte, so -1 is
// stored as 255 and the two can't be told apart afterwards.
bool CReplayRecorder::IsRecordableSeat(int seat)
{
    return (seat >= 0 && seat < kSeats) || (seat >= 224 && seat <= 255) || seat == -1;
}

// Builds an event from (offset, size, value) triples: size 1 stores the low byte, any other size a
// 4-byte word. The callers do the seat and state checks, since this method appends whatever it
// gets.
void CReplayRecorder::Append(int seat, int kind, uint32_t time, std::initializer_list<SField> fields)
{
    SReplayEvent e;
    e.seat = static_cast<uint8_t>(seat);
    e.kind = kind;
    e.time = time;
    e.status = REPLAY_PENDING;
    for (const SField& f : fields) {
        if (f.size == 1)
            e.SetByte(f.offset, static_cast<uint8_t>(f.value));
        else
            e.SetWord(f.offset, f.value);
    }
    m_events.push_back(e);
    // The closing event is already in the list when the state changes, so it is kept, while later
    // calls that require STATE_RECORDING are dropped.
    if (kind == 7 && m_state == STATE_RECORDING)
        m_state = STATE_ENDED;
}

void CReplayRecorder::AddEvent(int seat, int kind, uint32_t time, int32_t x1, int32_t x2, int32_t x3, int32_t x4)
{
    if (m_state == STATE_RECORDING && IsRecordableSeat(seat))
        Append(seat, kind, time, {{16, 4, x1}, {20, 4, x2}, {24, 4, x3}, {28, 4, x4}});
}

// Doesn't look at the state, so the event is added before, during and after recording. Byte 32 is
// fixed at 255 and x1 goes to 33; AddSeatEvent does the opposite with these two bytes.
void CReplayRecorder::AddSeatEvent2(int seat, int kind, uint32_t time, uint8_t x1, uint8_t x2)
{
    if (seat >= 0 && seat <= kSeats)
        Append(seat, kind, time, {{28, 4, -1}, {32, 1, 255}, {33, 1, x1}, {34, 1, x2}});
}

void CReplayRecorder::AddSeatEvent(int seat, int kind, uint32_t time, uint8_t x1, int32_t x2, int32_t x3, int32_t x4)
{
    if (seat >= 0 && seat < kSeats)
        Append(seat, kind, time, {{16, 4, x2}, {20, 4, x3}, {24, 4, x4}, {28, 4, -1}, {32, 1, x1}, {33, 1, 255}});
}

// The variadic part carries the braced field triples, whose commas would otherwise split them into
// separate macro arguments. The do/while makes the expansion one statement. The seat is evaluated
// twice, so pass a plain variable.
#define QEL_RECORD_IF_RECORDING(seat, kind, time, ...)                \
    do {                                                              \
        if (m_state == STATE_RECORDING && IsRecordableSeat(seat))    \
            Append(seat, kind, time, {__VA_ARGS__});           \
    } while (0)

void CReplayRecorder::AddGameEvent(int seat, uint32_t time, uint8_t x1, uint8_t x2, int32_t x3, int32_t x4, int32_t x5, int32_t x6)
{
    AddGameEventOfKind(seat, 22, time, x1, x2, x3, x4, x5, x6);
}

void CReplayRecorder::AddGameEventOfKind(int seat, int kind, uint32_t time, uint8_t x1, uint8_t x2, int32_t x3,
                                         int32_t x4, int32_t x5, int32_t x6)
{
    // Argument order and byte order differ: x1 and x2 are the bytes at 32 and 33, x3 is the word
    // at 28, and x4..x6 fill 16, 20 and 24.
    QEL_RECORD_IF_RECORDING(seat, kind, time, {32, 1, x1}, {33, 1, x2}, {28, 4, x3}, {16, 4, x4}, {20, 4, x5}, {24, 4, x6});
}

void CReplayRecorder::AddGameEvent2(int seat, uint32_t time, int32_t x1, int32_t x2, int32_t x3)
{
    QEL_RECORD_IF_RECORDING(seat, 24, time, {28, 4, x1}, {16, 4, x2}, {20, 4, x3});
}

void CReplayRecorder::AddByteEvent(int kind, uint32_t time, uint8_t x1)
{
    // The seat is fixed at 0, which always passes the seat check.
    QEL_RECORD_IF_RECORDING(0, kind, time, {32, 1, x1});
}

void CReplayRecorder::AddEventKind28(int seat, uint32_t time, uint8_t x1, uint8_t x2)
{
    QEL_RECORD_IF_RECORDING(seat, 28, time, {32, 1, x1}, {33, 1, x2});
}

void CReplayRecorder::AddEventKind29(int seat, uint32_t time, int32_t x1, int32_t x2, uint8_t x3, uint8_t x4, int32_t x5, int32_t x6, uint8_t x7)
{
    // The words at 36 and 40 lie behind the three bytes at 32..34; 40 is the last offset where a
    // word fits. AddVZEvent uses the same places but doesn't set byte 34.
    QEL_RECORD_IF_RECORDING(seat, 29, time, {28, 4, x1}, {36, 4, x2}, {32, 1, x3}, {33, 1, x4}, {40, 4, x5}, {16, 4, x6}, {34, 1, x7});
}

void CReplayRecorder::AddEventKind30(int seat, uint32_t time, int32_t x1, uint8_t x2, uint8_t x3, uint8_t x4)
{
    QEL_RECORD_IF_RECORDING(seat, 30, time, {28, 4, x1}, {32, 1, x2}, {33, 1, x3}, {34, 1, x4});
}

void CReplayRecorder::AddEventKind31(int seat, uint32_t time, uint8_t x1, uint8_t x2, uint8_t x3, int32_t x4)
{
    QEL_RECORD_IF_RECORDING(seat, 31, time, {32, 1, x1}, {33, 1, x2}, {34, 1, x3}, {16, 4, x4});
}

void CReplayRecorder::AddEventKind32(int seat, uint32_t time, uint8_t x1, uint8_t x2)
{
    QEL_RECORD_IF_RECORDING(seat, 32, time, {32, 1, x1}, {33, 1, x2});
}

void CReplayRecorder::AddVZEvent(int seat, uint32_t time, int32_t x1, int32_t x2, uint8_t x3, uint8_t x4, int32_t x5, int32_t x6)
{
    QEL_RECORD_IF_RECORDING(seat, 33, time, {28, 4, x1}, {36, 4, x2}, {32, 1, x3}, {33, 1, x4}, {40, 4, x5}, {16, 4, x6});
}

void CReplayRecorder::AddVZEvent2(int seat, uint32_t time, int32_t x1, uint8_t x2, uint8_t x3, uint8_t x4)
{
    QEL_RECORD_IF_RECORDING(seat, 34, time, {28, 4, x1}, {32, 1, x2}, {33, 1, x3}, {34, 1, x4});
}

void CReplayRecorder::AddEventKind35(int seat, uint32_t time)
{
    if (m_state == STATE_RECORDING && IsRecordableSeat(seat))
        Append(seat, 35, time, {});
}

void CReplayRecorder::AddVZEvent3(int seat, uint32_t time)
{
    if (m_state == STATE_RECORDING && IsRecordableSeat(seat))
        Append(seat, 36, time, {});
}

#undef QEL_RECORD_IF_RECORDING

// ---- the file ---

void CReplayRecorder::TerminateTexts(SReplayPlayer& p)
{
    // Puts a zero in the last byte of each text, so a text that fills its whole array loses its
    // final character but can't be read past its end.
    p.name[sizeof(p.name) - 1] = 0;
    p.text1[sizeof(p.text1) - 1] = 0;
    p.text2[sizeof(p.text2) - 1] = 0;
    p.petName[sizeof(p.petName) - 1] = 0;
    p.babyName[sizeof(p.babyName) - 1] = 0;
    p.shortName1[sizeof(p.shortName1) - 1] = 0;
    p.shortName2[sizeof(p.shortName2) - 1] = 0;
    p.text3[sizeof(p.text3) - 1] = 0;
}

// The order and widths of these writes are the file format of tag 13, so moving, adding or
// resizing a field needs a new tag and a matching reader layout. Fields go out one by one, which
// keeps struct padding out of the file.
void CReplayRecorder::WritePlayerBlock(CFileByteWriter& out, int seat, const SReplayPlayer& p) const
{
    out.U32(static_cast<uint32_t>(seat));
    out.Bytes(p.name, sizeof(p.name));
    out.U8(p.gender);
    out.Bytes(p.bytes1, sizeof(p.bytes1));
    out.Bytes(p.bytes2, sizeof(p.bytes2));
    out.U16(p.level);
    out.U32(p.experience);
    out.U32s(p.values1, 4);
    out.U8(p.byte3);
    out.U32s(p.values2, 7);
    out.U32s(p.values3, 7);
    out.Bytes(p.text1, sizeof(p.text1));
    out.Bytes(p.text2, sizeof(p.text2));
    out.U32s(p.items, 21);
    out.U32(static_cast<uint32_t>(p.petIndex));
    // An index of -1 ends the pet part right after the index; a reader has to test it before
    // expecting the id, name and item values. The baby part below works the same way.
    if (p.petIndex != -1) {
        out.U32(p.petId);
        out.Bytes(p.petName, sizeof(p.petName));
        out.U8(p.petByte);
        out.U32s(p.petValues, 13);
    }
    // This byte exists only in mode 6. If m_gameMode differed from the mode in the written block,
    // a reader would be one byte off for the rest of the player.
    if (m_gameMode == 6)
        out.U8(m_petModeByte);
    out.U32(static_cast<uint32_t>(p.babyIndex));
    if (p.babyIndex != -1) {
        out.U32(p.babyValue);
        out.Bytes(p.babyName, sizeof(p.babyName));
        out.U32s(p.babyValues, 13);
    }
    out.U32s(p.values4, 2);
    out.U8(p.byte4);
    out.U32s(p.values5, 2);
    out.U8(p.byte5);
    out.U32(p.value6);
    out.U8(p.byte6);
    out.Bytes(p.shortName1, sizeof(p.shortName1));
    out.Bytes(p.shortName2, sizeof(p.shortName2));
    out.Bytes(p.text3, sizeof(p.text3));
    out.Bytes(p.bytes7, sizeof(p.bytes7));
    out.Bytes(p.bytes8, sizeof(p.bytes8));
    out.U16(p.words9[0]);
    out.U16(p.words9[1]);
    out.U32s(p.values10, 2);
    out.U16(p.word11);
    out.U32s(p.values12, 2);
    out.Bytes(p.bytes13, sizeof(p.bytes13));
}

std::string CReplayRecorder::MakeFileName() const
{
    // The first date value is printed without padding and the other five with at least two digits:
    // 8, 3, 14, 9, 5, 7 give "Record\80314090507.rec".
    std::string name = "Record\\";
    char part[16];
    std::snprintf(part, sizeof(part), "%d", Word(kDateAt));
    name += part;
    for (int i = 1; i < 6; ++i) {
        int32_t v = Word(kDateAt + 4 * i);
        std::snprintf(part, sizeof(part), v < 10 ? "0%d" : "%d", v);
        name += part;
    }
    return name + ".rec";
}

std::vector<uint8_t> CReplayRecorder::BuildFile(const std::vector<std::vector<SReplayStepRecord>>* stepLists,
                                                const std::vector<SReplayStepRecord>* secondList)
{
    CFileByteWriter out;
    // Twelve characters without the terminating zero; the room block follows at once.
    out.Bytes(kTag, 12);
    // These two updates must come before the block is written, because they change m_room itself;
    // this is why the method isn't const.
    std::memcpy(m_room + kSeatBytesAt, m_seatBytes, kSeats);
    SetWord(kEventCountAt, static_cast<int32_t>(m_events.size()));
    out.Bytes(m_room, kRoomBlockSize);
    out.U32(static_cast<uint32_t>(m_stageCount));
    if (m_room[kLayoutFlagAt] != 1) {
        for (int stage = 0; stage < m_stageCount; ++stage) {
            for (int seat = 0; seat < kSeats; ++seat) {
                // A seated player with no records still gets an entry, its seat number followed by
                // a count of 0. Empty seats are left out entirely.
                if (!m_present[seat])
                    continue;
                const auto& list = m_seatRecords[stage][seat];
                out.U32(static_cast<uint32_t>(seat));
                out.U32(static_cast<uint32_t>(list.size()));
                for (const SReplaySeatRecord& r : list)
                    out.Bytes(r.bytes, sizeof(r.bytes));
            }
        }
    } else {
        // A null list writes nothing at all, not even a zero count, whereas an empty list writes a
        // count of 0.
        if (stepLists) {
            out.U32(static_cast<uint32_t>(stepLists->size()));
            for (const auto& list : *stepLists) {
                out.U32(static_cast<uint32_t>(list.size()));
                for (const SReplayStepRecord& r : list)
                    out.Bytes(r.bytes, sizeof(r.bytes));
            }
        }
        if (secondList) {
            out.U32(static_cast<uint32_t>(secondList->size()));
            for (const SReplayStepRecord& r : *secondList)
                out.Bytes(r.bytes, sizeof(r.bytes));
        }
    }
    // The same number already stands in the room block at 188; both come from m_events, so they
    // agree.
    out.U32(static_cast<uint32_t>(m_events.size()));
    // Events are written as raw memory, status included, so the size and member order of
    // SReplayEvent are part of the file format.
    for (const SReplayEvent& e : m_events)
        out.Bytes(&e, sizeof(e));
    out.U32(m_pet.petId);
    out.U8(m_pet.petByte);
    // Player blocks go out by ascending seat number; the order in which players were added is
    // found only in the room block's seat order words.
    for (int seat = 0; seat < kSeats; ++seat) {
        if (!m_present[seat] || !m_players[seat])
            continue;
        WritePlayerBlock(out, seat, *m_players[seat]);
    }
    return out.Take();
}

bool CReplayRecorder::SaveToFile(const std::vector<std::vector<SReplayStepRecord>>* stepLists,
                                 const std::vector<SReplayStepRecord>* secondList)
{
    std::string folder = m_baseFolder;
    std::string stem = MakeFileName();
    std::string path = folder + stem;
    // Compares everything but the four characters of ".rec", so a saved path ending in
    // "80314090507_2.rec" still matches its stem "80314090507" and is used again.
    if (m_savedPath.empty() || m_savedPath.compare(0, path.size() - 4, path, 0, path.size() - 4) != 0) {
        // A new recording never replaces the file of an earlier one made in the same second.
        for (int n = 2; FileExists(path); ++n) {
            // The plain name and the suffixes _2 to _99 are tried; if all exist, the save fails
            // without writing.
            if (n > 99) {
                WarnReplayRecorder("CReplayRecorder::SaveToFile", "no free replay file name");
                return false;
            }
            path = folder + stem.substr(0, stem.size() - 4) + "_" + std::to_string(n) + ".rec";
        }
    } else {
        path = m_savedPath;
    }
    std::string recordFolder = plat::ToDiskPath((folder + "record").c_str());
    struct stat st {};
    // The result isn't checked, since a missing folder shows up when the file is opened. Only one
    // level is created, so the base folder must exist.
    if (::stat(recordFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        ::mkdir(recordFolder.c_str(), 0755);

    std::vector<uint8_t> bytes = BuildFile(stepLists, secondList);
    CFileWin32 file;
    if (!file.OpenWrite(path.c_str(), 1)) {
        WarnReplayRecorder("CReplayRecorder::SaveToFile", "cannot create the replay file");
        return false;
    }
    uint32_t written = file.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    file.Close();
    if (written != bytes.size()) {
        WarnReplayRecorder("CReplayRecorder::SaveToFile", "the replay file was not written in full");
        return false;
    }
    // Remembered only after a full write, so a first save that failed leaves no path and the next
    // try searches for a free name again.
    m_savedPath = path;
    return true;
}

// Empties players, events, seat records and the shared pet. The room block, stage count, state and
// saved path stay as they are.
void CReplayRecorder::Clear()
{
    for (auto& p : m_players)
        p.reset();
    for (bool& b : m_present)
        b = false;
    m_playerCount = 0;
    m_pet = SReplayPet{};
    m_events.clear();
    for (auto& stage : m_seatRecords)
        for (auto& list : stage)
            list.clear();
}

void CReplayRecorder::AttachLoadedFile(const char* tag, const uint8_t* roomBlock, const std::vector<SReplayEvent>& events)
{
    std::memset(m_loadedTag, 0, sizeof(m_loadedTag));
    // At most 12 bytes are copied into the zeroed 13-byte array, so the tag is always terminated
    // for the strcmp in PollDueEvents, even if the source isn't.
    if (tag)
        std::memcpy(m_loadedTag, tag, strnlen(tag, 12));
    if (roomBlock) {
        std::memcpy(m_room, roomBlock, kRoomBlockSize);
        // Without this copy BuildFile would put the recorder's earlier seat bytes over the loaded
        // ones.
        std::memcpy(m_seatBytes, m_room + kSeatBytesAt, kSeats);
    }
    // Event statuses are taken as they come; RewindEvents makes them all pending. Playback doesn't
    // begin until StartPlayback.
    m_events = events;
    m_fileLoaded = true;
}

// ---- playback -----------------------------------------------------------------------------

void CReplayRecorder::SetTimeSource(const plat::clock::ITimeSource* source)
{
    // Only the pointer is kept, so the source must outlive its use here. Null goes back to the
    // steady clock.
    m_clock = source;
}

uint32_t CReplayRecorder::Now() const
{
    return m_clock ? m_clock->NowMs() : plat::clock::GetSteadyTimeSource().NowMs();
}

void CReplayRecorder::StartPlayback()
{
    m_state = STATE_PLAYING;
    m_startTime = Now();
}

// Makes every event pending again and puts the seats back to play state 1. With keepStart the time
// base stays, so events whose time has already passed become due at the next poll.
void CReplayRecorder::RewindEvents(bool keepStart)
{
    if (!keepStart)
        m_startTime = Now();
    for (SReplayEvent& e : m_events)
        e.status = REPLAY_PENDING;
    for (int i = 0; i < kSeats; ++i) {
        m_seatPlay[i] = 1;
        m_seatFlags[i] = 0;
    }
    m_kind4Count = 0;
}

void CReplayRecorder::PollDueEvents()
{
    if (m_state != STATE_PLAYING)
        return;
    // Unsigned subtraction stays right when the millisecond counter wraps: a start of 4294967290
    // and a present time of 10 give 16.
    const uint32_t elapsed = Now() - m_startTime;
    const uint32_t offset = static_cast<uint32_t>(Word(kStartOffsetAt));
    const uint8_t mode = m_room[42];
    // In a loaded file with the first tag, or with a mode other than 0, 4, 6 or 9, event times are
    // compared with the elapsed time directly, and the start offset is ignored.
    const bool plainTimes = m_fileLoaded && (!std::strcmp(m_loadedTag, "REPLAY000001") || !(mode == 0 || mode == 4 || mode == 6 || mode == 9));
    for (SReplayEvent& e : m_events) {
        if (e.status != REPLAY_PENDING)
            continue;
        if (plainTimes) {
            if (elapsed >= e.time)
                e.status = REPLAY_DUE;
        } else if (e.time > offset) {
            // Times past the offset are moved back by it: with an offset of 3000, an event at 5000
            // is due 2000 ms after the start. The check before this keeps the subtraction from
            // wrapping.
            if (elapsed >= e.time - offset)
                e.status = REPLAY_DUE;
        } else if (!(e.kind == 5 || e.kind == 6 || e.kind == 13 || (e.kind >= 18 && e.kind <= 21))) {
            // Events at or before the offset are due at once, except the kinds listed, which this
            // method leaves pending.
            e.status = REPLAY_DUE;
        }
    }
}

// Uses three time bases: the time since stamp, the caller's position, and the time since
// StartPlayback. Unlike PollDueEvents it has no case for loaded files with direct times.
void CReplayRecorder::PollDueEventsAt(uint32_t stamp, uint32_t position)
{
    const uint32_t now = Now();
    const uint32_t offset = static_cast<uint32_t>(Word(kStartOffsetAt));
    for (SReplayEvent& e : m_events) {
        if (e.status != REPLAY_PENDING)
            continue;
        // These two kinds run on the time since stamp and don't need playback, which is why they
        // are handled before the state check.
        if (e.kind == 25 || e.kind == 26) {
            if (now - stamp >= e.time)
                e.status = REPLAY_DUE;
            continue;
        }
        if (m_state != STATE_PLAYING)
            continue;
        // These kinds follow the position the caller passes in, and the start offset plays no
        // part.
        if (e.kind == 28 || e.kind == 30 || e.kind == 31 || e.kind == 32 || e.kind == 34) {
            if (position >= e.time)
                e.status = REPLAY_DUE;
        } else if (e.time > offset) {
            // With an offset of 3000, an event at 5000 is due 2000 ms after the start, while one
            // at 2500 takes the branch below and waits until 2500 ms after stamp. Kind 13 stays
            // pending there.
            if (now - m_startTime >= e.time - offset)
                e.status = REPLAY_DUE;
        } else if (e.kind != 13 && now - stamp >= e.time) {
            e.status = REPLAY_DUE;
        }
    }
}

// Gives out the first due event in list order, which is the order of adding and not necessarily
// that of time. One call yields one event, so callers repeat until it returns false.
bool CReplayRecorder::HandOut(SReplayEvent* out, bool kindsOutsidePlayback)
{
    for (SReplayEvent& e : m_events) {
        if (e.status != REPLAY_DUE)
            continue;
        if (m_state != STATE_PLAYING && !(kindsOutsidePlayback && (e.kind == 25 || e.kind == 26)))
            continue;
        // Set before the copy, so the caller's event already shows REPLAY_TAKEN, and the next call
        // moves on to another event.
        e.status = REPLAY_TAKEN;
        if (out)
            *out = e;
        // Stored seats above 5, such as 255 for -1, have no play state and would index past the
        // array.
        if (e.seat < kSeats) {
            if (e.kind == 1)
                m_seatPlay[e.seat] = 2;
            else if (e.kind == 3)
                m_seatPlay[e.seat] = 4;
            else if (e.kind == 2)
                m_seatPlay[e.seat] = 3;
        }
        if (e.kind == 4)
            ++m_kind4Count;
        return true;
    }
    return false;
}

int CReplayRecorder::TakeDueEvent(SReplayEvent* out)
{
    return m_state == STATE_PLAYING && HandOut(out, false) ? 1 : 0;
}

// Works in any state, but outside playback only kinds 25 and 26 come out; other due events keep
// waiting in the list.
int CReplayRecorder::TakeDueEventAny(SReplayEvent* out)
{
    return HandOut(out, true) ? 1 : 0;
}

// Closes only events already taken; due and pending ones of the seat are unaffected. Stored seats
// are bytes, so events recorded for seat -1 match 255 here, not -1.
void CReplayRecorder::FinishSeatEvents(int seat)
{
    if (m_state != STATE_PLAYING)
        return;
    for (SReplayEvent& e : m_events)
        if (e.status == REPLAY_TAKEN && e.seat == seat)
            e.status = REPLAY_DONE;
}
