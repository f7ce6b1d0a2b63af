#pragma once
// The current room's session: one process-wide instance that outlives every game state. This
// holds the fields the stage scenes, the key map and the lobbies read so far; the room messages
// that fill them arrive with the room states.
#include <cstdint>

class CRoomSession {
public:
    CRoomSession();
    ~CRoomSession();
    CRoomSession(const CRoomSession&) = delete;
    CRoomSession& operator=(const CRoomSession&) = delete;

    // The instance in the process-wide slot, or null.
    static CRoomSession* Get();

    uint16_t lineKind = 0;         // server kind: 5, 6 and 7 are the match-lobby servers
    uint16_t channelNumber = 0;
    uint16_t requestedLine = 0;
    uint16_t requestedChannel = 0;
    char lineName[20] = {};
    char channelName[20] = {};
    uint8_t keyStyle = 0;          // EKeyStyle; read by the input thread without a lock
    uint8_t inGame = 0;            // 1 while a gameplay state runs
    int32_t localPlayerId = -1;    // -1 when no player is known
    uint8_t sceneByte = 0;         // travels with the scene; 1 keeps stage 12 instead of 13
    uint8_t roomKind = 3;          // 3 outside songs, 0 during a song; 1 turns stage 52 into 53
    uint8_t houseRoom = 0;
    uint8_t houseByteA = 0;
    uint8_t houseByteB = 0;        // house style 1..3 of a house room (3 is the two-part style)
    int32_t houseValueA = 0;       // floor item of a house room (0 none; 400201..400205)
    int32_t houseValueB = 0;       // wallpaper item of a house room (0 none; 400101 and up)
    uint16_t modeValue = 0;        // 6 selects mask3.msk and keeps the platform of stages 52/53
};
