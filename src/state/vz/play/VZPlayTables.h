#pragma once
// The fixed choices of the second play style's song state (state 13), as pure functions so that
// tests read them without a running state: the loading picture, the camera lists of a stage, the
// picture folders, layouts and logo of a mode, the song time text, and the replay room block.
#include <cstdint>
#include <string>
#include <vector>

#include "state/gameplay/replay/ReplayRoomBlock.h"

namespace vzplay {

constexpr int kModes = 10;

// The mode byte as this state uses it: bytes above 9 play as the normal mode (0).
uint8_t EffectiveMode(uint8_t modeByte);
bool IsPetMode(uint8_t modeByte);
bool IsCrazyMode(uint8_t modeByte);

// "Loading_%d.png": 2 + ((r >> 17) mod 16), r the shared generator's next value.
int LoadingPictureNumber(uint32_t r);

// The camera-list number of a scene for `seated` players.
uint32_t CameraListNumber(int32_t scene, uint32_t seated);
// One load of the camera manager: a camera list, or the pet opening's cameras of a list.
struct SCameraLoad {
    bool petOpening = false;
    uint32_t list = 0;
    bool operator==(const SCameraLoad& o) const { return petOpening == o.petOpening && list == o.list; }
};
// The loads of a song's stage in order; the last is 76 + the stage variant (the couple finish).
std::vector<SCameraLoad> CameraLoads(uint8_t modeByte, int32_t scene, uint32_t seated, uint32_t stageVariant);

// "GamePlay_VZ\VZ_Normal\" ... of a mode, and its statistics folder.
const char* ModeFolder(uint8_t modeByte);
const char* StatisticsFolder(uint8_t modeByte);
// Every UI picture folder the state registers, in order: the mode's, the chat's, the statistics
// folder, the festive one for event kinds 1 and 2, "PlayingExp\".
std::vector<std::string> PicFolders(uint8_t modeByte, int eventKind);
// The screen layout, the player window layout (a "%d" for the seat) and the logo of a mode.
const char* ScreenLayout(uint8_t modeByte);
const char* PlayerWindowLayout(uint8_t modeByte);
const char* LogoName(uint8_t modeByte);

// "%d : %02d    %d : %02d" of the remaining time and the length (ms, whole seconds shown), or
// "-- : --    -- : --" without a game song.
std::string SongTimeText(bool hasSong, int32_t remainingMs, uint32_t lengthMs);

// The wait from the server's start value to the start of play: 1000 ms in the pet modes.
uint32_t StartWaitMs(uint8_t modeByte);

// What the room block of a song carries beyond the common block: the mode byte, the team
// layout, the date and time, the word after the mode byte and, in the family mode, its teams.
struct SVZRoomBlockInput {
    uint32_t random = 0;
    int32_t scene = 0;
    int32_t seated = 0;
    int32_t songId = 0;
    uint8_t localSeat = 255;
    uint8_t modeByte = 0;
    uint8_t teamLayout = 0;
    int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0; // year in two digits
    uint32_t vzValue = 0;
    uint8_t teamA[3] = {255, 255, 255};
    uint8_t teamB[3] = {255, 255, 255};
};
void BuildVZRoomBlock(const SVZRoomBlockInput& in, int32_t (&out)[gameplay::kRoomBlockWords]);

} // namespace vzplay
