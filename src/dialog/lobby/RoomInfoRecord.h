#pragma once
// The room record of the room information answer 2085 and the texts the room information
// dialog shows of it: state, mode and song.
#include <cstdint>
#include <string>

class CMsg;

struct SRoomInfoPlayer {
    uint8_t sex = 0; // 1 male, 0 female
    char name[260] = {};
    uint16_t level = 0; // 65535: no level
};

struct SRoomInfoRecord {
    static constexpr int kPlayers = 6;
    static constexpr uint16_t kNoLevel = 65535;
    static constexpr int32_t kSongBase = 16777215;

    int32_t result = -1; // 0: the room was found
    char name[25] = {};
    uint8_t state = 0; // 1 waiting, 2 playing
    uint8_t kind = 0;  // room special mode: 0 none, 1 sky dance, 2 hunting, 3 colourful
    uint8_t secondNameFlag = 0;
    uint8_t secondNameByte = 0;
    char secondName[51] = {};
    uint8_t gameMode = 0, keyStyle = 0;
    uint8_t players = 0, playerLimit = 0, audience = 0, audienceLimit = 0;
    int32_t song = 0; // song number + kSongBase
    uint8_t difficulty = 0;
    uint8_t songChoice = 0; // 255: the song above; any other value: random
    int playerCount = 0;    // player records kept (at most kPlayers)
    SRoomInfoPlayer playerRecords[kPlayers];
};

// Reads a 2085 body. False, with the record left as it was, when the result is not 0 or the
// body ends inside the room's fields; names longer than their fields are cut at a character,
// players past six are read and dropped, and a player cut short ends the list (each logged).
bool ReadRoomInfo(CMsg& msg, SRoomInfoRecord& record);

// "(满员)", "(等待)", "(游戏)"; null for a state that leaves the label as it is.
const char* RoomInfoStateText(const SRoomInfoRecord& record);
// The mode text; null where the label keeps its text, "" for a game mode without a name.
const char* RoomInfoModeText(const SRoomInfoRecord& record);
// "随机" for a random song, else "<name> (<level>级)" of the room's song in the song list that
// fits the room; "" (logged) when the song or its level is unknown.
std::string RoomInfoSongText(const SRoomInfoRecord& record);

// The game modes by number.
extern const char* const kGameModeNames[12];
