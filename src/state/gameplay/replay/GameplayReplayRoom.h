#pragma once
// Where replay playback reads the recorder's 376-byte room block: the song's own 188 bytes
// (seated count, level, input device, game mode, couples) and the recorder's part after them
// (the song id of each PK round, the recorded players' seats in order).
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace gameplay {

constexpr size_t kReplaySeatedAt = 20;      // u32: 6 plays three PK rounds, else two
constexpr size_t kReplayLevelAt = 40;       // u8: the level played (0..2)
constexpr size_t kReplayKeyboardAt = 41;    // u8: 1 keyboard, else dance mat
constexpr size_t kReplayModeAt = 42;        // u8: game mode
constexpr size_t kReplayPairsAt = 180;      // 3 first seats, then 3 second seats (255 none)
constexpr size_t kReplayRoundSongsAt = 192; // 5 x i32 song ids (-1 none)
constexpr size_t kReplaySeatOrderAt = 212;  // 6 x i32 seats in recording order

inline int32_t ReplayRoomWord(const uint8_t* block, size_t at)
{
    int32_t v;
    std::memcpy(&v, block + at, 4);
    return v;
}

} // namespace gameplay
