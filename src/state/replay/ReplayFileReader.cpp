/*
 * Parses a replay image front to back through one cursor: tag, room block, round count, seat
 * records, events, monster, players. The blocks carry no offsets, so each step must consume
 * exactly its own bytes, even for data that is dropped, or everything after it is misread. The tag
 * number and file date choose the layouts, and the room block must come first because its player
 * count and game mode steer the later steps.
 */
#include "state/replay/ReplayFileReader.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "data/player/PlayerInfo.h"
#include "state/replay/ReplayByteCursor.h"
#include "state/replay/ReplayPlayerRecord.h"
#include "system/base/LogMgr.h"

namespace replayfilereader {

constexpr char kLogSource[] = ".\\state\\StateReplay";
constexpr char kFunction[] = "CStateReplay::ReadReplayFile";
// Seat records and events are copied in as raw bytes, so these sizes are both the stride in the
// file and the divisor that bounds the counts.
constexpr size_t kSeatRecordSize = sizeof(SReplaySeatRecord);
constexpr size_t kEventSize = sizeof(SReplayEvent);
constexpr size_t kPlayerCountAt = 20;

void Warn(const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, kLogSource, 0, kFunction, text.c_str());
}

using CCursor = replayfile::CByteCursor;

// The fields of a fresh record, for the blocks of versions that hold fewer of them.

void ReadRoomBlock(CCursor& in, int tag, int fileDate, SReplayFileData& out)
{
    if (replayfile::HasOldRoomBlock(tag, fileDate)) {
        uint8_t old[replayfile::kOldRoomBlockSize];
        in.Bytes(old, sizeof old);
        replayfile::MoveOldRoomBlock(old, out.room);
    } else {
        in.Bytes(out.room, sizeof out.room);
    }
    // Done after the old block has been moved, so the offsets are those of the current layout in
    // either case.
    if (tag == 1) {
        // The first version kept event times from the song's start.
        std::memset(out.room + 316, 0, 4);
        std::memset(out.room + 320, 255, 3);
    }
}

// Each round holds one entry per player: seat, record count, records. `rounds` is the unclamped
// number from the file, since surplus rounds must be read through to reach the events; the AtEnd
// tests stop a huge number once the bytes run out.
void ReadSeatRecords(CCursor& in, uint32_t rounds, uint32_t players, SReplayFileData& out)
{
    // Without players the loops would read nothing, so AtEnd would never turn true and a large
    // round count would spin for nothing.
    if (players == 0)
        return;
    bool warnedSeat = false;
    for (uint32_t r = 0; r < rounds && !in.AtEnd(); ++r) {
        for (uint32_t i = 0; i < players && !in.AtEnd(); ++i) {
            const int32_t seat = in.I32();
            // The count word is consumed before Count measures the bytes left, so the bound covers
            // the records alone.
            const uint32_t n = in.Count(in.U32(), kSeatRecordSize, "seat record");
            const bool kept = r < uint32_t(SReplayFileData::kRounds) && seat >= 0 && seat < SReplayFileData::kSeats;
            // Logged once per file at most; rounds past the fifth are reported by ReadBytes
            // instead.
            if (!kept && !warnedSeat && r < uint32_t(SReplayFileData::kRounds)) {
                Warn("seat records of seat " + std::to_string(seat) + " are read and dropped");
                warnedSeat = true;
            }
            for (uint32_t k = 0; k < n; ++k) {
                SReplaySeatRecord record;
                in.Bytes(record.bytes, sizeof record.bytes);
                if (kept)
                    out.seatLists[r][seat].push_back(record);
            }
        }
    }
}

void ReadEvents(CCursor& in, int tag, SReplayFileData& out)
{
    const uint32_t n = in.Count(in.U32(), kEventSize, "event");
    out.events.resize(n);
    for (SReplayEvent& e : out.events) {
        in.Bytes(&e, kEventSize);
        // Whatever version 1 stored in this byte is replaced; the event feed passes it on for
        // kinds 5 and 13.
        if (tag == 1)
            e.SetByte(34, 255);
    }
}

} // namespace replayfilereader

// The order of reads is the order in the file, and the layout flags say which fields exist and how
// wide they are. Fields that are absent leave `p` untouched, so the caller passes a copy of the
// fresh block to give them their defaults.
void replayfile::ReadPlayerBlock(CByteCursor& in, const SPlayerBlockLayout& l, bool petDanceByte, SReplayPlayer& p,
                                 uint8_t& petDanceIndex)
{
    in.Bytes(p.name, sizeof p.name);
    p.gender = in.U8();
    in.Bytes(p.bytes1, sizeof p.bytes1);
    in.Bytes(p.bytes2, sizeof p.bytes2);
    // The wide form takes four bytes but keeps the low 16 bits: 65537 becomes 1.
    p.level = l.wideProfileValue ? uint16_t(in.U32()) : in.U16();
    p.experience = in.U32();
    in.Words(p.values1, 4);
    p.byte3 = in.Byte(l.wideProfileByte);
    in.Words(p.values2, 7);
    in.Words(p.values3, 7);
    in.Bytes(p.text1, sizeof p.text1);
    in.Bytes(p.text2, sizeof p.text2);
    in.Words(p.items, size_t(l.bodyItems));
    if (l.hasPet) {
        p.petIndex = in.I32();
        // An index of -1 ends the pet part at once, with no id, name or values behind it; the baby
        // part works the same way.
        if (p.petIndex != -1) {
            p.petId = in.U32();
            in.Bytes(p.petName, sizeof p.petName);
            if (l.petGrowthByte)
                p.petByte = in.U8();
            in.Words(p.petValues, size_t(l.petItems));
        }
    }
    // Outside the pet test, so the byte is read for players without a pet too.
    if (petDanceByte)
        petDanceIndex = in.U8();
    if (l.hasBaby) {
        p.babyIndex = in.I32();
        if (p.babyIndex != -1) {
            p.babyValue = in.U32();
            in.Bytes(p.babyName, sizeof p.babyName);
            in.Words(p.babyValues, 13);
        }
    }
    in.Words(p.values4, 2);
    p.byte4 = in.Byte(l.wideField16);
    // Values above 4 fall back to 0 rather than to the limit: 4 stays 4, 5 becomes 0.
    if (l.clampField16 && p.byte4 > 4)
        p.byte4 = 0;
    in.Words(p.values5, 2);
    p.byte5 = in.Byte(l.wideField18);
    p.value6 = in.U32();
    p.byte6 = in.Byte(l.wideField18);
    in.Bytes(p.shortName1, sizeof p.shortName1);
    in.Bytes(p.shortName2, sizeof p.shortName2);
    in.Bytes(p.text3, sizeof p.text3);
    in.Bytes(p.bytes7, sizeof p.bytes7);
    in.Bytes(p.bytes8, sizeof p.bytes8);
    // The narrow form stores one byte per entry, widened here to 16 bits.
    for (uint16_t& w : p.words9)
        w = l.byteField21 ? in.U8() : in.U16();
    if (l.hasField22)
        p.values10[0] = in.U32();
    if (l.hasField23)
        p.values10[1] = in.U32();
    p.word11 = in.U16();
    in.Words(p.values12, 2);
    if (l.hasField25)
        in.Bytes(p.bytes13, sizeof p.bytes13);
}

namespace replayfilereader {

void ReadPlayers(CCursor& in, int tag, int fileDate, SReplayFileData& out)
{
    const replayfile::SPlayerBlockLayout layout = replayfile::PlayerBlockLayout(tag, fileDate);
    const uint32_t count = out.RoomWord(kPlayerCountAt);
    for (uint32_t i = 0; i < count && !in.AtEnd(); ++i) {
        const int32_t seat = in.I32();
        // A new copy for each player, so nothing carries over from the block before.
        SReplayPlayer block = replayfile::FreshPlayerBlock();
        // All players share one petDanceIndex, so the last block read sets it, even if its seat is
        // then dropped.
        replayfile::ReadPlayerBlock(in, layout, out.GameMode() == 6, block, out.petDanceIndex);
        // Tested only after the block is read, which leaves the cursor at the next player.
        if (seat < 0 || seat >= SReplayFileData::kSeats) {
            Warn("the player block of seat " + std::to_string(seat) + " is read and dropped");
            continue;
        }
        auto record = std::make_unique<CPlayerInfo>();
        replayplayer::ToRecord(block, *record, {layout.petOutFlag});
        // If a seat occurs twice, the later block replaces the earlier record.
        out.players[seat] = std::move(record);
    }
}

} // namespace replayfilereader

SReplayFileData::SReplayFileData() = default;
SReplayFileData::~SReplayFileData() = default;

// Copies four bytes in the machine's own byte order, with no need for `at` to be aligned; a word
// that would run past the block gives 0.
uint32_t SReplayFileData::RoomWord(size_t at) const
{
    uint32_t v = 0;
    if (at + 4 <= sizeof room)
        std::memcpy(&v, room + at, 4);
    return v;
}

// Song ids are consecutive words from byte 192, so round 2 is at 200; a round outside 0..4 gives
// -1.
int32_t SReplayFileData::RoundSongId(int round) const
{
    return round >= 0 && round < kRounds ? int32_t(RoomWord(192 + 4 * size_t(round))) : -1;
}

namespace replayfile {

// `out` should be newly made: seat records are appended to its lists, not put in place of old
// ones. A file cut short still returns READ_OK, with zeros for what was missing.
int ReadBytes(const uint8_t* data, size_t size, int fileDate, SReplayFileData& out,
              const AfterRoundCount& afterRoundCount)
{
    replayfilereader::CCursor in(data, size, &replayfilereader::Warn);
    in.Bytes(out.tag, kTagSize);
    out.tag[kTagSize] = 0;
    out.tagNumber = TagNumber(out.tag);
    const int tag = out.tagNumber;
    if (!tag) {
        replayfilereader::Warn("the file's tag is not one of the thirteen replay versions");
        return READ_UNKNOWN_TAG;
    }
    replayfilereader::ReadRoomBlock(in, tag, fileDate, out);
    // A round count that cannot be read is none.
    const uint32_t rounds = in.Left() >= 4 ? in.U32() : 0;
    // The stored count is clamped for users of the data, while ReadSeatRecords gets the raw one.
    out.roundCount = std::min<uint32_t>(rounds, SReplayFileData::kRounds);
    if (rounds > uint32_t(SReplayFileData::kRounds))
        replayfilereader::Warn("round count " + std::to_string(rounds) + ": the rounds past " +
             std::to_string(SReplayFileData::kRounds) + " are read and dropped");
    // At this point `out` holds the tag, room block and round count; seat lists, events and
    // players are not filled yet.
    if (afterRoundCount)
        afterRoundCount(out);
    replayfilereader::ReadSeatRecords(in, rounds, out.RoomWord(replayfilereader::kPlayerCountAt), out);
    replayfilereader::ReadEvents(in, tag, out);
    if (HasMonsterRecord(tag)) {
        out.monster.petId = in.U32();
        out.monster.petByte = in.U8();
    }
    replayfilereader::ReadPlayers(in, tag, fileDate, out);
    return READ_OK;
}

const SReplayPlayer& FreshPlayerBlock()
{
    // Built once, on the first call, from a default player record.
    static const SReplayPlayer fresh = replayplayer::FromRecord(CPlayerInfo{});
    return fresh;
}

bool IsBareFileName(const char* name)
{
    if (!name || !*name)
        return false;
    // Two dots are refused anywhere in the name, so "a..b" fails as well.
    if (std::strchr(name, '/') || std::strchr(name, '\\') || std::strstr(name, ".."))
        return false;
    // A drive letter ("c:x") is a root of its own.
    return !std::strchr(name, ':');
}

} // namespace replayfile
