#pragma once
// The room values the song state reads that the room session does not carry yet (the room's
// centre seat, the plimo settings, the play-option value, the chart and gem values and a few
// flags). The room state fills them before it requests state 10; until then they keep these
// defaults, which play a plain room. The rest comes from the room session itself.
#include <cstdint>

struct SGameplayRoomValues {
    uint8_t centreSeat = 255;     // 255: the host's seat
    uint8_t plimoFlag = 0;        // 2: a seven-lane room
    uint8_t plimoModeByte = 0;
    int32_t plimoSongId = 0;
    int32_t playOption = 0;       // game-over picture, 3D panels (11), lane layout (1)
    int32_t chartValue = 0;
    int32_t extraChartValue = 0;
    int32_t gemValue = 0;
    uint8_t partnerGame = 0;
    uint8_t teamFlag = 0;
    uint8_t firstResultFlag = 1;
    uint8_t petDanceIndex = 0;
    uint8_t eventValue = 0;       // the options' event value (hongbao pictures for 1..3)
    uint8_t fullSize = 0;         // 1: shrunk players' dancers keep their full size
};

// The process-wide values (reset by nothing: the room state writes what it knows).
SGameplayRoomValues& GameplayRoomValues();
