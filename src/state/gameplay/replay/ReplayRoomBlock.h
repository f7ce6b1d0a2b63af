#pragma once
// The 188-byte room block a song's replay file starts with: what the room played, who sat where
// and when. Built from plain values so that its bytes can be checked without a room.
#include <cstdint>

namespace gameplay {

struct SRoomBlockInput {
    uint32_t random = 0;
    int32_t scene = 0;
    int32_t seated = 0;
    int32_t songId = 0;
    uint8_t localSeat = 255;
    uint32_t playTime = 0;
    int32_t songValue = 0;
    uint8_t level = 0;
    uint8_t keyboard = 1;
    uint8_t gameMode = 0;   // 4 for show time
    uint8_t teamLayout = 0;
    char roomName[64] = {};
    uint8_t scrollSpeed = 0;
    int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0; // year in two digits
    int32_t msPerBeat = 0;
    uint8_t plimo = 0;      // 2 in plimo rooms (the second play style: 1)
    uint8_t specialMode = 0;
    uint32_t vzValue = 0;   // the second play style: the room's word after its mode byte
    uint8_t pairFirst[3] = {255, 255, 255};
    uint8_t pairSecond[3] = {255, 255, 255};
};

constexpr int kRoomBlockWords = 47;
constexpr uint32_t kRoomBlockSize = 188;

// Fills the 47 words of the block (the recorder writes the tag at 4 and the zero byte at 8).
void BuildRoomBlock(const SRoomBlockInput& in, int32_t (&out)[kRoomBlockWords]);

} // namespace gameplay
