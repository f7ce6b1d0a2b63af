#pragma once
// Builds the bodies of the room messages (room created 2005, into-room 3003, player entered
// 3004, room refresh 3014 and the small ones) for tests, benchmarks and fuzz seeds.
#include <climits>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/Msg.h"
#include "support/PlayerMsgWriter.h"

struct SRoomHeaderSpec {
    uint8_t roomNumber = 7;
    uint8_t localSeat = 0;
    uint8_t localTeam = 1;
    std::string roomName = "room";
    uint8_t roomStyle = 0;
    int32_t songId = 5, vzSongId = 0, hunterSongId = 0, colorfulSongId = 0;
    int32_t sceneId = 3;
    uint32_t stageValue = 2;
    uint8_t roomClass = 0, vzMode = 0, gameMode = 0, hunterByte = 0, keyStyle = 0, difficulty = 1;
    uint8_t hostSeat = 0, levelBand = 255, vzTempoBand = 255, hunterLevelBand = 255;
};

struct SHouseSeatSpec {
    uint8_t seat = 1, first = 0, last = 0;
    int32_t value = 0;
    uint8_t bytes[4] = {};
};

struct SRoomHouseSpec {
    uint8_t houseByte = 1;
    int32_t houseId = 77; // not written in 2005
    uint8_t byteA = 0, byteB = 2;
    int32_t valueA = 400201, valueB = 400101;
    std::string password = "pw";
    std::vector<SHouseSeatSpec> seats;
    bool photo = false; // writes a presence byte 0 when false
};

struct SRoomPlayerSpec {
    std::string name = "p";
    uint16_t level = 10;
    uint8_t b1 = 0, sex = 1, keyboard = 1, team = 0, ready = 0, b3 = 0, b4 = 0, presetOutfit = 255;
    uint8_t walkDirection = 0, walking = 1;
    float x = 0, y = 0, z = 0;
    uint8_t familyFlag = 0;
    std::string familyName;
    uint16_t familyEmblem = 0xFFFF;
    uint8_t emblemEffect = 0;
    int32_t headSticker = INT_MAX, v2 = 0, extraItem = 0;
    uint8_t title = 0;
    int32_t fame = 0, v4 = 0, v5 = 0, bodySize = 0;
    uint8_t aura = 0, b8 = 0;
    int32_t v6to9[4] = {};
    std::vector<int32_t> worn;
    int32_t petId = -1;
    SPetBlock pet;
    int32_t babyId = -1;
    SBabyBlock baby;
    uint8_t b9 = 0, b10to12[3] = {};
    std::vector<std::pair<int32_t, uint8_t>> kinds;
    int32_t v10 = 0; // 3014 only
    int32_t v11 = 0, v12 = 0, v13 = 0;
};

struct SRoomSeatSpec {
    uint8_t seat = 0;
    int32_t state = 0;
    SRoomPlayerSpec player; // written for state 1
};

void WriteRoomHeader(CMsg& m, const SRoomHeaderSpec& h, bool withRoomNumber);
void WriteRoomHouse(CMsg& m, const SRoomHouseSpec& h, bool withHouseId);
void WriteRoomPlayer(CMsg& m, const SRoomPlayerSpec& p, bool withValue10);
// The pet block of the room messages: the 2001 pet block from the name to the dress ids.
void WriteRoomPet(CMsg& m, const SPetBlock& p);
// Sixteen seat entries; seats not listed are open.
void WriteRoomSeats(CMsg& m, const std::vector<SRoomSeatSpec>& seats, bool withValue10);

struct SCreateRoomSpec {
    int32_t result = 0;
    SRoomHeaderSpec header;
    uint8_t walkDirection = 0, walking = 1;
    float x = 0, y = 0, z = 0;
    uint8_t houseRoom = 0;
    SRoomHouseSpec house;
    std::vector<std::pair<int32_t, uint8_t>> kinds;
    int32_t v11 = 0, v12 = 0, v13 = 0, v4 = 0;
    uint8_t b10 = 0, b11 = 0, b12 = 0;
};
CMsg MakeCreateRoomAck(const SCreateRoomSpec& s);

struct SIntoRoomSpec {
    int32_t result = 0;
    SRoomHeaderSpec header;
    uint8_t sceneByte = 0;
    int32_t ring1 = 0, ring2 = 0, ringValue = 0;
    uint8_t houseRoom = 0;
    SRoomHouseSpec house;
    std::vector<SRoomSeatSpec> seats;
};
CMsg MakeIntoRoomAck(const SIntoRoomSpec& s);

struct SRoomRefreshSpec {
    SRoomHeaderSpec header;
    uint8_t sceneByte = 0;
    uint8_t houseRoom = 0;
    SRoomHouseSpec house;
    std::vector<SRoomSeatSpec> seats;
    uint8_t x = 0, option = 4, trailer = 9;
};
CMsg MakeRoomRefresh(const SRoomRefreshSpec& s);

CMsg MakePlayerEntered(uint8_t hostSeat, uint8_t seat, const SRoomPlayerSpec& p);
CMsg MakeIntimacyList(uint8_t count, const std::vector<std::pair<std::string, int32_t>>& entries);
// Any message of bytes and 32-bit values: a small builder for the short room messages.
CMsg MakeBytes(uint16_t id, const std::vector<uint8_t>& bytes);
