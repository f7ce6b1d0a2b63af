#include "support/files/ReplayWriter.h"

#include <cstring>

#include "note/replay/ReplayRecorder.h"

namespace testsupport {

namespace replaywriter {
void ReplayPut(uint8_t* b, size_t at, int32_t v)
{
    std::memcpy(b + at, &v, 4);
}
} // namespace replaywriter
using replaywriter::ReplayPut;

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

CReplayWriter& CReplayWriter::Seated(int32_t n)
{
    ReplayPut(block, 20, n);
    return *this;
}

CReplayWriter& CReplayWriter::RoundSong(int round, int32_t songId)
{
    ReplayPut(block, 192 + 4 * size_t(round), songId);
    return *this;
}

CReplayWriter& CReplayWriter::Pair(int pair, uint8_t first, uint8_t second)
{
    block[180 + pair] = first;
    block[183 + pair] = second;
    return *this;
}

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

SReplayEvent& CReplayWriter::Event(uint8_t seat, int32_t kind, uint32_t time)
{
    SReplayEvent e;
    e.seat = seat;
    e.kind = kind;
    e.time = time;
    events.push_back(e);
    return events.back();
}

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
    Move(seat, t, x, y, z);
    events.back().kind = 3;
    return *this;
}

CReplayWriter& CReplayWriter::NextRound(uint32_t t)
{
    Event(255, 4, t);
    return *this;
}

CReplayWriter& CReplayWriter::Motion(uint8_t seat, uint32_t t, uint8_t position)
{
    SReplayEvent& e = Event(seat, 5, t);
    e.SetWord(28, -1);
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

CReplayWriter& CReplayWriter::MoveUpSegment(uint8_t seat, uint32_t t, int32_t segment, int32_t seekMs, int32_t budgetMs)
{
    SReplayEvent& e = Event(seat, 24, t);
    e.SetWord(28, segment);
    e.SetWord(16, seekMs);
    e.SetWord(20, budgetMs);
    return *this;
}

CReplayWriter& CReplayWriter::Monster(int32_t kind, uint32_t t)
{
    Event(255, kind, t);
    return *this;
}

void CReplayWriter::Install(CReplayRecorder& recorder) const
{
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

} // namespace testsupport
