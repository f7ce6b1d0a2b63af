/*
 * Collects a room block, seat records, timed events and player blocks through chained calls, then
 * delivers them in one of two ways. Install feeds them to a live recorder, while FileBytes and
 * VZFileBytes turn them into a replay file whose layout depends on the version tag and a date.
 * Room setters write at fixed offsets in the block, so a later call replaces an earlier one;
 * records, events and players keep the order in which they were added. Player and FilePlayer are
 * separate: Install takes its player count from the first, the file functions write their player
 * blocks from the second.
 */
#include "support/files/ReplayWriter.h"

#include <cstdio>
#include <cstring>

#include "note/replay/ReplayRecorder.h"
#include "support/files/ByteWriter.h"

namespace testsupport {

namespace replaywriter {
// Offsets are in bytes; memcpy keeps the access valid at unaligned positions.
void ReplayPut(uint8_t* b, size_t at, int32_t v)
{
    std::memcpy(b + at, &v, 4);
}
int32_t ReplayGet(const uint8_t* b, size_t at)
{
    int32_t v;
    std::memcpy(&v, b + at, 4);
    return v;
}

// Writes the first n values as 32-bit words. n may be smaller than the array, for versions that
// stored fewer, but must not exceed it.
template <class T, size_t N>
void ReplayWords(CByteWriter& w, const T (&values)[N], size_t n)
{
    for (size_t i = 0; i < n; ++i)
        w.U32(uint32_t(values[i]));
}

// One player block as version `tag` wrote it, field by field (numbers as in the current
// layout): what each version holds and how wide.
void ReplayPlayerBlock(CByteWriter& w, int tag, int date, uint8_t gameMode, uint8_t petDance, int32_t seat,
                       const SReplayPlayer& p, bool secondStyle = false)
{
    // The block carries no field lengths, so a reader finds each field only by knowing the tag,
    // the date, the game mode and the play style. One wrong width shifts everything after it.
    w.U32(uint32_t(seat));                                           // 1
    w.Raw(p.name, 17);                                               // 2
    w.U8(p.gender).Raw(p.bytes1, 2).Raw(p.bytes2, 8);                // 3
    // Several small fields took 32 bits in early versions and were narrowed later, not all at the
    // same version.
    if (tag <= 5)                                                    // 4
        w.U32(p.level);
    else
        w.U16(p.level);
    w.U32(p.experience);                                             // 5
    ReplayWords(w, p.values1, 4);
    if (tag <= 5)                                                    // 6
        w.U32(p.byte3);
    else
        w.U8(p.byte3);
    ReplayWords(w, p.values2, 7);                                    // 7
    ReplayWords(w, p.values3, 7);
    w.Raw(p.text1, 260).Raw(p.text2, 260);                           // 8
    // The count is not stored in the file. Under tag 12 the first limit that the date does not
    // exceed decides: 130200 is past the first two and gives 20.
    size_t items = 15;                                               // 9
    if (tag == 11)
        items = 12;
    else if (tag == 12)
        items = date <= 121219 ? 15 : date <= 130129 ? 16 : date <= 130424 ? 20 : 21;
    ReplayWords(w, p.items, items);
    if (tag >= 3) {                                                  // 10, 11
        w.U32(uint32_t(p.petIndex));
        // The index is written even when it is -1, which tells the reader that no pet fields
        // follow.
        if (p.petIndex != -1) {
            w.U32(p.petId).Raw(p.petName, 13);
            if (tag >= 7)
                w.U8(p.petByte);
            // Twelve values only in the first play style, from tag 7 on and up to the date limit;
            // tags 3 to 6 have 13.
            ReplayWords(w, p.petValues, !secondStyle && tag >= 7 && date <= 81218 ? 12 : 13);
        }
    }
    if (gameMode == 6 && !secondStyle)                               // 12
        w.U8(petDance);
    if (tag >= 10) {                                                 // 13, 14
        w.U32(uint32_t(p.babyIndex));
        // Same rule as for the pet: -1 ends the section after the index.
        if (p.babyIndex != -1) {
            w.U32(p.babyValue).Raw(p.babyName, 17);
            ReplayWords(w, p.babyValues, 13);
        }
    }
    ReplayWords(w, p.values4, 2);                                    // 15
    // Narrowed from version 4 on, earlier than the other fields, which change at version 6.
    if (tag <= 3)                                                    // 16
        w.U32(p.byte4);
    else
        w.U8(p.byte4);
    ReplayWords(w, p.values5, 2);                                    // 17
    // Only the two byte fields change width; value6 between them stays at 32 bits.
    if (tag <= 5)                                                    // 18
        w.U32(p.byte5).U32(p.value6).U32(p.byte6);
    else
        w.U8(p.byte5).U32(p.value6).U8(p.byte6);
    w.Raw(p.shortName1, 13).Raw(p.shortName2, 13).Raw(p.text3, 401).Raw(p.bytes7, 7); // 19
    w.Raw(p.bytes8, 2);                                              // 20
    // Here the early versions are the narrow ones: up to tag 4 only the low byte survives, so 300
    // is stored as 44.
    if (tag <= 4)                                                    // 21
        w.U8(uint8_t(p.words9[0])).U8(uint8_t(p.words9[1]));
    else
        w.U16(p.words9[0]).U16(p.words9[1]);
    if (tag >= 5)                                                    // 22
        w.U32(p.values10[0]);
    // Tag 10 alone among the versions from 5 on leaves out the second value.
    if (tag >= 5 && tag != 10)                                       // 23
        w.U32(p.values10[1]);
    w.U16(p.word11);                                                 // 24
    ReplayWords(w, p.values12, 2);
    if (tag >= 7)                                                    // 25
        w.Raw(p.bytes13, 2);
}
} // namespace replaywriter
using replaywriter::ReplayGet;
using replaywriter::ReplayPut;

// Starts with an empty room: 255 fills the six couple bytes at 180 and six more at 309, and -1
// fills the five round songs at 192..211. The seat words from 212 on stay zero until Player sets
// them.
CReplayWriter::CReplayWriter()
{
    ReplayPut(block, 0, 188);
    std::memcpy(block + 4, "WYXR", 4);
    block[41] = 1;
    for (int i = 0; i < 6; ++i) {
        block[180 + i] = 255;
        block[309 + i] = 255;
    }
    for (int r = 0; r < 5; ++r)
        ReplayPut(block, 192 + 4 * size_t(r), -1);
}

CReplayWriter& CReplayWriter::Mode(uint8_t gameMode)
{
    block[42] = gameMode;
    return *this;
}

CReplayWriter& CReplayWriter::Keyboard(uint8_t flag)
{
    block[41] = flag;
    return *this;
}

CReplayWriter& CReplayWriter::Level(uint8_t level)
{
    block[40] = level;
    return *this;
}

// This word also sets how many seat groups WriteSeatGroups writes per round, so at its default of
// 0 a file holds no seat records. It is independent of the calls to Player and FilePlayer.
CReplayWriter& CReplayWriter::Seated(int32_t n)
{
    ReplayPut(block, 20, n);
    return *this;
}

// round must be 0..4; the word after the fifth song is the first player's seat.
CReplayWriter& CReplayWriter::RoundSong(int round, int32_t songId)
{
    ReplayPut(block, 192 + 4 * size_t(round), songId);
    return *this;
}

// The three first seats lie together, then the three second seats: Pair(1, 0, 3) puts 0 at 181 and
// 3 at 184. pair must be 0..2.
CReplayWriter& CReplayWriter::Pair(int pair, uint8_t first, uint8_t second)
{
    block[180 + pair] = first;
    block[183 + pair] = second;
    return *this;
}

// Fills the words at 212, 216 and so on up to 232. A seventh call is ignored and not counted.
CReplayWriter& CReplayWriter::Player(int32_t seat)
{
    if (players < 6)
        ReplayPut(block, 212 + 4 * size_t(players++), seat);
    return *this;
}

CReplayWriter& CReplayWriter::StartOffset(uint32_t ms)
{
    ReplayPut(block, 316, int32_t(ms));
    return *this;
}

// The record holds the seat at byte 0, the segment at 4, the budget as a float at 12 and the round
// at 24.
CReplayWriter& CReplayWriter::Segment(int round, uint8_t seat, int32_t segment, float budget)
{
    SReplaySeatRecord r;
    r.bytes[0] = seat;
    std::memcpy(r.bytes + 4, &segment, 4);
    std::memcpy(r.bytes + 12, &budget, 4);
    ReplayPut(r.bytes, 24, round);
    records.push_back(r);
    return *this;
}

// Base of all event calls. The reference points into the vector, so it may dangle once another
// event is added; set the payload before that.
SReplayEvent& CReplayWriter::Event(uint8_t seat, int32_t kind, uint32_t time)
{
    SReplayEvent e;
    e.seat = seat;
    e.kind = kind;
    e.time = time;
    events.push_back(e);
    return events.back();
}

// The word at 28 carries the main value of several kinds; -1 is written where a kind has none to
// give.
CReplayWriter& CReplayWriter::Leave(uint8_t seat, uint32_t t)
{
    Event(seat, 1, t).SetWord(28, -1);
    return *this;
}

CReplayWriter& CReplayWriter::Move(uint8_t seat, uint32_t t, int32_t x, int32_t y, int32_t z)
{
    SReplayEvent& e = Event(seat, 2, t);
    e.SetWord(16, x);
    e.SetWord(20, y);
    e.SetWord(24, z);
    return *this;
}

CReplayWriter& CReplayWriter::MoveOut(uint8_t seat, uint32_t t, int32_t x, int32_t y, int32_t z)
{
    // Move appends exactly one event, so changing the kind of the last one turns it into a move
    // out with the same payload.
    Move(seat, t, x, y, z);
    events.back().kind = 3;
    return *this;
}

// 255 in the seat byte is used for events that are not given a seat.
CReplayWriter& CReplayWriter::NextRound(uint32_t t)
{
    Event(255, 4, t);
    return *this;
}

CReplayWriter& CReplayWriter::Motion(uint8_t seat, uint32_t t, uint8_t position)
{
    SReplayEvent& e = Event(seat, 5, t);
    e.SetWord(28, -1);
    // Motion and Walk share bytes 32 and 33: the direction goes in 32, the position in 33, and
    // each call puts 255 in the one it does not use.
    e.SetByte(32, 255);
    e.SetByte(33, position);
    return *this;
}

CReplayWriter& CReplayWriter::Judge(uint8_t seat, uint32_t t, int32_t grade)
{
    Event(seat, 6, t).SetWord(28, grade);
    return *this;
}

CReplayWriter& CReplayWriter::SongEnd(uint32_t t)
{
    Event(255, 7, t).SetWord(28, -1);
    return *this;
}

CReplayWriter& CReplayWriter::Walk(uint8_t seat, uint32_t t, int32_t x, int32_t y, int32_t z, uint8_t direction)
{
    SReplayEvent& e = Event(seat, 8, t);
    e.SetWord(16, x);
    e.SetWord(20, y);
    e.SetWord(24, z);
    e.SetWord(28, -1);
    e.SetByte(32, direction);
    e.SetByte(33, 255);
    return *this;
}

CReplayWriter& CReplayWriter::Turn(uint8_t seat, uint32_t t, int32_t x, int32_t y, int32_t z, uint8_t direction)
{
    // Same payload as Walk; only the kind differs.
    Walk(seat, t, x, y, z, direction);
    events.back().kind = 9;
    return *this;
}

CReplayWriter& CReplayWriter::RoundChange(uint32_t t)
{
    Event(255, 10, t);
    return *this;
}

CReplayWriter& CReplayWriter::Hearts(uint8_t seatByte, uint32_t t)
{
    Event(seatByte, 12, t);
    return *this;
}

CReplayWriter& CReplayWriter::Pose(uint8_t seat, uint32_t t, uint8_t kind, uint8_t side)
{
    // Motion stores the pose kind at byte 33 and fills the unused fields; the event kind is then
    // replaced and the side added at 34.
    Motion(seat, t, kind);
    events.back().kind = 13;
    events.back().SetByte(34, side);
    return *this;
}

CReplayWriter& CReplayWriter::CoupleCamera(uint32_t t)
{
    Event(255, 14, t);
    return *this;
}

// The seat byte holds the couple's index here, not a seat.
CReplayWriter& CReplayWriter::Photo(uint8_t pair, uint32_t t)
{
    Event(pair, 15, t);
    return *this;
}

CReplayWriter& CReplayWriter::PhotoCamera(uint32_t t)
{
    Event(255, 16, t);
    return *this;
}

CReplayWriter& CReplayWriter::PhotoFrame(uint32_t t, int32_t value)
{
    Event(255, 17, t).SetWord(28, value);
    return *this;
}

CReplayWriter& CReplayWriter::Break(uint8_t seat, uint32_t t, uint8_t level, uint8_t index, int32_t lengthMs)
{
    SReplayEvent& e = Event(seat, 22, t);
    e.SetByte(32, level);
    e.SetByte(33, index);
    e.SetWord(28, lengthMs);
    return *this;
}

CReplayWriter& CReplayWriter::BreakEnd(uint8_t seat, uint32_t t)
{
    Event(seat, 23, t);
    return *this;
}

// Offsets 16 and 20, which hold x and y in Move, hold times here. The budget is in whole
// milliseconds, unlike the float seconds of Segment.
CReplayWriter& CReplayWriter::MoveUpSegment(uint8_t seat, uint32_t t, int32_t segment, int32_t seekMs, int32_t budgetMs)
{
    SReplayEvent& e = Event(seat, 24, t);
    e.SetWord(28, segment);
    e.SetWord(16, seekMs);
    e.SetWord(20, budgetMs);
    return *this;
}

// The caller picks the event kind, so one call serves every monster event.
CReplayWriter& CReplayWriter::Monster(int32_t kind, uint32_t t)
{
    Event(255, kind, t);
    return *this;
}

void CReplayWriter::Install(CReplayRecorder& recorder) const
{
    // The recorder is emptied first, so nothing of an earlier replay remains. The block is used
    // twice: its leading words as room info here, and whole when the file is attached at the end.
    recorder.Clear();
    recorder.Reset(nullptr);
    int32_t values[CReplayRecorder::kRoomValues];
    std::memcpy(values, block, sizeof values);
    recorder.SetRoomInfo(values);
    recorder.StartRecording();
    // The recorder counts its players by the seats it is given; the seats the block names
    // (whatever they are) replace them below, as a read file's block does.
    for (int i = 0; i < players; ++i)
        recorder.AddPlayer(SReplayPlayer{}, i, nullptr);
    for (const SReplaySeatRecord& r : records)
        recorder.AddSeatRecord(r);
    recorder.AttachLoadedFile(CReplayRecorder::kTag, block, events);
}

CReplayWriter& CReplayWriter::FilePlayer(int32_t seat, const SReplayPlayer& player)
{
    filePlayers.push_back({seat, player});
    return *this;
}

// The seat records grouped by round and by the seats of the file players (as many groups as the
// block's player count).
void CReplayWriter::WriteSeatGroups(CByteWriter& w) const
{
    // The count comes from the block, not from the list of file players. Groups beyond that list
    // use their own index as the seat: a count of 3 with file players at seats 4 and 1 gives
    // groups for 4, 1 and 2. Zero or a negative count writes no groups.
    const int32_t groups = ReplayGet(block, 20);
    for (uint32_t r = 0; r < fileRounds; ++r) {
        for (int32_t i = 0; i < groups; ++i) {
            const int32_t seat = size_t(i) < filePlayers.size() ? filePlayers[size_t(i)].seat : i;
            std::vector<const SReplaySeatRecord*> mine;
            // Records whose round is not below fileRounds, or whose seat has no group, do not
            // reach the file.
            for (const SReplaySeatRecord& rec : records)
                if (rec.Stage() == int32_t(r) && rec.Seat() == seat)
                    mine.push_back(&rec);
            // The seat and count are written even for an empty group, so the reader can step
            // through all of them.
            w.U32(uint32_t(seat)).U32(uint32_t(mine.size()));
            for (const SReplaySeatRecord* rec : mine)
                w.Raw(rec->bytes, sizeof rec->bytes);
        }
    }
}

std::vector<uint8_t> CReplayWriter::FileBytes(int tag, int fileDate) const
{
    CByteWriter w;
    char tagText[16];
    // Six padded digits make the text exactly 12 characters: tag 7 gives REPLAY000007. The
    // terminator is not written.
    std::snprintf(tagText, sizeof tagText, "REPLAY%06d", tag);
    w.Raw(tagText, 12);
    // Tags up to 6 have the short block and tags from 9 on the full one; under 7 and 8 the date
    // decides.
    const bool oldBlock = tag <= 6 || (tag == 7 && fileDate <= 81218) || (tag == 8 && fileDate <= 81229);
    if (oldBlock) {
        // The old block lacks the twelve bytes at 176..187; everything after them sits 12 lower.
        w.Raw(block, 176);
        w.Raw(block + 188, kBlockSize - 188);
    } else {
        w.Raw(block, kBlockSize);
    }
    w.U32(fileRounds);
    WriteSeatGroups(w);
    w.U32(uint32_t(events.size()));
    // Events are written as they lie in memory, so a change to the fields or padding of
    // SReplayEvent changes the file format.
    for (const SReplayEvent& e : events)
        w.Raw(&e, sizeof e);
    if (tag >= 9)
        w.U32(monster.petId).U8(monster.petByte);
    // The mode byte goes along because the pet dance byte is present only in mode 6.
    for (const SFilePlayer& fp : filePlayers)
        replaywriter::ReplayPlayerBlock(w, tag, fileDate, block[42], petDanceIndex, fp.seat, fp.player);
    return w.bytes;
}

std::vector<uint8_t> CReplayWriter::VZFileBytes(int tag, int fileDate) const
{
    CByteWriter w;
    char tagText[16];
    std::snprintf(tagText, sizeof tagText, "REPLAY%06d", tag);
    w.Raw(tagText, 12);
    w.Raw(block, kBlockSize);
    w.U32(fileRounds);
    // No setter writes this byte, so a test sets block[144] itself; left at 0, the seat records
    // are written. Style 2 uses the step lists only from tag 8 on.
    const uint8_t style = block[144];
    if (style == 1 || (tag >= 8 && style == 2)) {
        // First the number of lists, then each list with its own count, and last the single
        // stepList with its count. Empty lists still write their zero.
        w.U32(uint32_t(stepLists.size()));
        for (const std::vector<SReplayStepRecord>& list : stepLists) {
            w.U32(uint32_t(list.size()));
            for (const SReplayStepRecord& r : list)
                w.Raw(r.bytes, sizeof r.bytes);
        }
        w.U32(uint32_t(stepList.size()));
        for (const SReplayStepRecord& r : stepList)
            w.Raw(r.bytes, sizeof r.bytes);
    } else {
        WriteSeatGroups(w);
    }
    w.U32(uint32_t(events.size()));
    for (const SReplayEvent& e : events)
        w.Raw(&e, sizeof e);
    if (tag >= 9)
        w.U32(monster.petId).U8(monster.petByte);
    // The last argument selects the second play style, which leaves out the pet dance byte, so the
    // 0 passed for it is never written.
    for (const SFilePlayer& fp : filePlayers)
        replaywriter::ReplayPlayerBlock(w, tag, fileDate, block[42], 0, fp.seat, fp.player, true);
    return w.bytes;
}

} // namespace testsupport
