#pragma once
// Reads the bytes of a replay file of the second play style (versions 5 to 13) into what the
// replay state 19 keeps: tag, the 376-byte room block, the round count, the engine's sequence
// lists, the events and the recorded players. Files come from anybody: a file that could hurt
// the screen (a tag outside the nine versions, a mode without a layout, more than six players)
// is refused whole and the replay opens empty; a file that ends early is read as far as it goes
// (counts cut to the bytes left, what was read before the cut kept); a player block of a seat
// outside 0..5 is logged and dropped.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "note/replay/ReplayFileLayout.h"
#include "note/replay/ReplayTypes.h"

class CPlayerInfo;

struct SVZReplayFileData {
    static constexpr int kSeats = 6;

    SVZReplayFileData();
    ~SVZReplayFileData();
    SVZReplayFileData(const SVZReplayFileData&) = delete;
    SVZReplayFileData& operator=(const SVZReplayFileData&) = delete;
    // Back to an empty replay: no tag, a zero room block (the normal mode), nothing else.
    void Clear();

    char tag[replayfile::kTagSize + 1] = {};
    int tagNumber = 0;
    uint8_t room[replayfile::kRoomBlockSize] = {};
    uint32_t roundCount = 0;
    bool hasStepLists = false;
    std::vector<std::vector<SReplayStepRecord>> stepLists; // the engine's list of sequence lists
    std::vector<SReplayStepRecord> stepList;               // the engine's single sequence list
    std::vector<SReplayEvent> events;
    std::unique_ptr<CPlayerInfo> players[kSeats];

    uint32_t RoomWord(size_t at) const;
    uint8_t Mode() const { return room[42]; }
    uint8_t CameraStyle() const { return room[43]; }
    uint32_t PlayerCount() const { return RoomWord(20); }
    uint8_t PlayStyle() const { return room[144]; }
    uint32_t ModeParameter() const { return RoomWord(152); }
    uint32_t StartOffset() const { return RoomWord(316); }
};

namespace vzreplayfile {

constexpr int kFirstTag = 5;
constexpr int kLastTag = 13;
constexpr uint8_t kLastMode = 9;
constexpr size_t kStepRecordSize = sizeof(SReplayStepRecord);
constexpr size_t kSeatRecordSize = sizeof(SReplaySeatRecord);

enum EReadResult { READ_OK = 0, READ_NOT_OPENED = 1, READ_UNKNOWN_TAG = 3, READ_REFUSED = 4 };

// 5..13 for the nine accepted tags, 0 for any other 12 bytes.
int AcceptedTag(const char* tag12);
// Whether a file keeps the engine's sequence lists (else the normal style's seat records): play
// style 1, or from version 8 on 1 or 2.
bool HasStepLists(int tag, uint8_t playStyle);
// The player block of a version: the normal style's widths, but always 13 pet items, field 16
// as read and the pet not marked out.
replayfile::SPlayerBlockLayout PlayerBlockLayout(int tag, int fileDate);

// Reads a whole file image. Anything but READ_OK leaves `out` empty (Clear).
int ReadBytes(const uint8_t* data, size_t size, int fileDate, SVZReplayFileData& out);

} // namespace vzreplayfile
