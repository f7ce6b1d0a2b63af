#pragma once
// The room values the song state reads that the room session does not carry yet (the room's
// centre seat, the plimo settings, the play-option value, the chart and gem values and a few
// flags). The room state fills them before it requests state 10; until then they keep these
// defaults, which play a plain room. The rest comes from the room session itself.
#include <cstdint>
#include <vector>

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
    // Song end: the room's values the ceremony, the challenge check and the results read.
    uint8_t centreSwitch = 0;     // the room's centre-seat switch (challenge 5)
    uint8_t challengeValue = 0;   // the room's challenge value byte (challenges 29..98)
    uint8_t pairPose = 0;         // the winner and the last-placed dancer pose together
    uint8_t fullSize = 0;         // 1: shrunk dancers keep their full size (the pair pose sets it)
    // The second play style's song: a hall room leaves for the hall when nobody sits; the song
    // marks the end of the game; the results ask to return to the room.
    uint8_t hallRoom = 0;
    uint8_t endOfGame = 0;
    uint8_t returnToRoom = 0;
    uint8_t awardKind = 0;        // 0 and 3: the results rows carry the award byte
    uint8_t awardByte = 255;      // the local row's award byte (255 none)
    uint8_t resultByte = 0;       // the results message's room result byte
    uint8_t resultMarks[2] = {};  // cleared when the results arrive; the second set once read
    uint8_t coupleResult = 0;     // the couple code's result byte for the results dialog
    uint8_t fixedCamera = 0;      // the options' fixed-camera choice
    int32_t infoCounters[2] = {}; // the player information's two challenge counters (7, 9)
    uint8_t turnPlateMark = 0;    // the room's turn-plate event: a PK match ends on the turn plate
    // The couple game: the item each room team (0..3) brought; 100892..100894 give the finale's
    // item poses.
    int32_t coupleItems[4] = {};
    uint8_t shrinkOff = 0;        // set by the couple song-end dance: item 14 no longer shrinks
    // What the note engine reads of the room: the two item switches, the move-up stop switch
    // and the item battle's item tables (rows of `itemTableWidth` bytes each).
    static constexpr int kItemTables = 4;
    uint8_t itemSwitches[2] = {};
    uint8_t moveUpStop = 0;
    uint8_t itemTableWidth = 0;
    std::vector<uint8_t> itemTables[kItemTables];
};

// The process-wide values (reset by nothing: the room state writes what it knows).
SGameplayRoomValues& GameplayRoomValues();
