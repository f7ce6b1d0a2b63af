#pragma once
// How each version of the replay file lays out its bytes: the file date that some versions
// depend on, the old 364-byte room block and its move into the 376-byte one, and the widths of
// the player block's fields by tag. The recorder writes the newest version (tag 13); files of
// every older version stay readable.
#include <cstddef>
#include <cstdint>

namespace replayfile {

constexpr int kFirstTag = 1;
constexpr int kLastTag = 13;
constexpr size_t kTagSize = 12;
constexpr size_t kOldRoomBlockSize = 364;
constexpr size_t kRoomBlockSize = 376;

// The recording date that starts a file name ("081218..." gives 81218): the leading decimal
// digits of the first six characters; 0 when the name does not start with a digit.
int FileDate(const char* fileName);

// 1..13 for "REPLAY000001".."REPLAY000013" (12 bytes, no terminator needed); 0 otherwise.
int TagNumber(const char* tag12);

// True when the file's room block has the old 364-byte layout.
bool HasOldRoomBlock(int tag, int fileDate);

// Copies an old block into the current layout: bytes 0..363 as they are, then the fields of
// old offsets 176..363 to 188..375 one by one; the pads at 315, 326 and 327 keep the copy's
// bytes and so do 176..187.
void MoveOldRoomBlock(const uint8_t (&old)[kOldRoomBlockSize], uint8_t (&block)[kRoomBlockSize]);

// The player block of one tag (and file date): field numbers as in the current layout.
struct SPlayerBlockLayout {
    bool wideProfileValue = false; // field 4: 4 bytes instead of u16
    bool wideProfileByte = false;  // field 6: 4 bytes instead of u8
    int bodyItems = 21;            // field 9
    bool hasPet = true;            // fields 10, 11
    bool petGrowthByte = true;     // field 11's growth stage
    int petItems = 13;             // field 11's item ids
    bool hasBaby = true;           // fields 13, 14
    bool wideField16 = false;      // field 16: 4 bytes, the low byte kept
    bool clampField16 = false;     // field 16 above 4 reads as 0
    bool wideField18 = false;      // field 18: 4 + 4 + 4 bytes
    bool byteField21 = false;      // field 21: one byte per value
    bool hasField22 = true;        // hand-trail item
    bool hasField23 = true;
    bool hasField25 = true;        // costume and dancer flags
    bool petOutFlag = true;        // the read pet becomes the one that is out
};

// The layout of tags 1..13; tags outside give the current layout.
SPlayerBlockLayout PlayerBlockLayout(int tag, int fileDate);

// What comes between the events and the player blocks, and when a plimo file asks for its
// charts.
inline bool HasMonsterRecord(int tag) { return tag >= 9; }
inline bool AsksForPlimoCharts(int tag) { return tag >= 8; }

} // namespace replayfile
