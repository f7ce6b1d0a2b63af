#pragma once
// Builds what a song's replay holds, for playback tests: the 376-byte room block (mode, level,
// input device, seated count, PK round songs, couples, the recorded players' seats in order),
// the segment lists of each round and seat, and timed events of every kind with their payloads
// laid out as the recorder writes them. Nothing is checked: hostile values go in as given.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "note/replay/ReplayTypes.h"

class CReplayRecorder;

namespace testsupport {

class CByteWriter;

class CReplayWriter {
public:
    static constexpr size_t kBlockSize = 376;

    CReplayWriter();

    // Room block.
    CReplayWriter& Mode(uint8_t gameMode);
    CReplayWriter& Keyboard(uint8_t flag);
    CReplayWriter& Level(uint8_t level);
    CReplayWriter& Seated(int32_t n);
    CReplayWriter& RoundSong(int round, int32_t songId);
    CReplayWriter& Pair(int pair, uint8_t first, uint8_t second);
    // Appends a recorded player by its seat word (any value, at most six players).
    CReplayWriter& Player(int32_t seat);
    CReplayWriter& StartOffset(uint32_t ms);

    // A segment list entry: round, seat, the segment index and its budget in seconds.
    CReplayWriter& Segment(int round, uint8_t seat, int32_t segment, float budget);

    // Events (seat byte, time in ms); the payload as each kind's recording call lays it out.
    SReplayEvent& Event(uint8_t seat, int32_t kind, uint32_t time);
    CReplayWriter& Leave(uint8_t seat, uint32_t t);
    CReplayWriter& Move(uint8_t seat, uint32_t t, int32_t x, int32_t y, int32_t z);
    CReplayWriter& MoveOut(uint8_t seat, uint32_t t, int32_t x, int32_t y, int32_t z);
    CReplayWriter& NextRound(uint32_t t);
    CReplayWriter& Motion(uint8_t seat, uint32_t t, uint8_t position);
    CReplayWriter& Judge(uint8_t seat, uint32_t t, int32_t grade);
    CReplayWriter& SongEnd(uint32_t t);
    CReplayWriter& Walk(uint8_t seat, uint32_t t, int32_t x, int32_t y, int32_t z, uint8_t direction);
    CReplayWriter& Turn(uint8_t seat, uint32_t t, int32_t x, int32_t y, int32_t z, uint8_t direction);
    CReplayWriter& RoundChange(uint32_t t);
    CReplayWriter& Hearts(uint8_t seatByte, uint32_t t);
    CReplayWriter& Pose(uint8_t seat, uint32_t t, uint8_t kind, uint8_t side);
    CReplayWriter& CoupleCamera(uint32_t t);
    CReplayWriter& Photo(uint8_t pair, uint32_t t);
    CReplayWriter& PhotoCamera(uint32_t t);
    CReplayWriter& PhotoFrame(uint32_t t, int32_t value);
    CReplayWriter& Break(uint8_t seat, uint32_t t, uint8_t level, uint8_t index, int32_t lengthMs);
    CReplayWriter& BreakEnd(uint8_t seat, uint32_t t);
    CReplayWriter& MoveUpSegment(uint8_t seat, uint32_t t, int32_t segment, int32_t seekMs, int32_t budgetMs);
    CReplayWriter& Monster(int32_t kind, uint32_t t);

    // Hands everything to a recorder as a read replay file does: the players (their count), the
    // segment lists, then the block and the events. The recorder is left ready for
    // StartPlayback.
    void Install(CReplayRecorder& recorder) const;

    // ---- the file of an older version ------------------------------------------------------
    // A player block of the file: its seat word (any value) and its fields.
    struct SFilePlayer {
        int32_t seat = 0;
        SReplayPlayer player;
    };
    CReplayWriter& FilePlayer(int32_t seat, const SReplayPlayer& player);
    // The bytes of a file of version `tag` (1..12) as that version laid them out: the tag, the
    // room block (the old 364-byte one where the version and the date had it), `fileRounds`,
    // the segment lists grouped by round and by the seats of the file players (as many groups
    // as the block's player count), the events, the monster (tags 9..12) and the player blocks.
    // `fileDate` picks the layouts that changed under one tag. Version 13 files come from
    // CReplayRecorder::BuildFile.
    std::vector<uint8_t> FileBytes(int tag, int fileDate) const;
    // The same for a replay of the second play style (tags 5..12): the 376-byte block always;
    // with play style 1 (or 2 from tag 8 on) the sequence lists in place of the seat records;
    // 13 pet items and no pet dance byte in every version.
    std::vector<uint8_t> VZFileBytes(int tag, int fileDate) const;
    std::vector<std::vector<SReplayStepRecord>> stepLists;
    std::vector<SReplayStepRecord> stepList;

    uint8_t block[kBlockSize] = {};
    std::vector<SReplayEvent> events;
    std::vector<SReplaySeatRecord> records;
    int players = 0;
    std::vector<SFilePlayer> filePlayers;
    uint32_t fileRounds = 1;
    uint8_t petDanceIndex = 0;
    SReplayPet monster;

private:
    void WriteSeatGroups(CByteWriter& w) const;
};

} // namespace testsupport
