#pragma once
// Reads the bytes of a replay file of any version into what the replay state keeps: tag, room
// block in the current layout, rounds, seat records by round and seat, events, the monster of
// the hunt and the recorded players as player records. Files come from anybody: every count is
// bounded by the bytes left and by the model (5 rounds, seats 0..5), reads past the end give
// zeros, and whatever is dropped is logged.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "note/replay/ReplayFileLayout.h"
#include "note/replay/ReplayTypes.h"

class CPlayerInfo;

struct SReplayFileData {
    static constexpr int kRounds = 5;
    static constexpr int kSeats = 6;

    SReplayFileData();
    ~SReplayFileData();
    SReplayFileData(const SReplayFileData&) = delete;
    SReplayFileData& operator=(const SReplayFileData&) = delete;

    char tag[replayfile::kTagSize + 1] = {};
    int tagNumber = 0;
    uint8_t room[replayfile::kRoomBlockSize] = {};
    uint32_t roundCount = 0; // at most kRounds
    std::vector<SReplaySeatRecord> seatLists[kRounds][kSeats];
    std::vector<SReplayEvent> events;
    SReplayPet monster;      // species id and growth stage (tags 9..13)
    std::unique_ptr<CPlayerInfo> players[kSeats];
    uint8_t petDanceIndex = 0; // as read; the pet dance files know 0..2

    // Room block fields the replay reads.
    uint32_t RoomWord(size_t at) const;
    uint8_t GameMode() const { return room[42]; }
    uint8_t PlayStyle() const { return room[144]; }
    int32_t RoundSongId(int round) const;
};

namespace replayfile {

enum EReadResult { READ_OK = 0, READ_NOT_OPENED = 1, READ_UNKNOWN_TAG = 3 };

// Called once the room block and the round count are in, before the seat records.
using AfterRoundCount = std::function<void(const SReplayFileData&)>;

// Reads a whole file image; READ_OK or READ_UNKNOWN_TAG (then only the tag is read).
int ReadBytes(const uint8_t* data, size_t size, int fileDate, SReplayFileData& out,
              const AfterRoundCount& afterRoundCount = {});

// The file name inside the record folder is opened only when it is a bare name: no folder
// separator, no "..", not empty.
bool IsBareFileName(const char* name);

class CByteCursor;
// One player block after its seat word, in the widths of `layout`; `petDanceByte`: the block
// holds the pet dance index after the pet (the normal style's pet game).
void ReadPlayerBlock(CByteCursor& in, const SPlayerBlockLayout& layout, bool petDanceByte, SReplayPlayer& player,
                     uint8_t& petDanceIndex);
// The fields of a fresh record, for the blocks of versions that hold fewer of them.
const SReplayPlayer& FreshPlayerBlock();

} // namespace replayfile
