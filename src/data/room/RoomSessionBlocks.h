#pragma once
// The blocks of the room messages, read whole before anything is applied: the settings
// header, the house block and the player block.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/BodyReader.h"
#include "data/room/CohabitRoomSession.h"
#include "data/player/PlayerInfo.h"

struct SRoomSettingsHeader {
    uint8_t roomNumber = 0;
    uint8_t localSeat = 0;
    uint8_t localTeam = 0;
    char roomName[25] = {};
    uint8_t roomStyle = 0;
    int32_t songId = 0, vzSongId = 0, hunterSongId = 0, colorfulSongId = 0;
    int32_t sceneId = 0;
    uint32_t stageValue = 0;
    uint8_t roomClass = 0, vzMode = 0, gameMode = 0, hunterByte = 0, keyStyle = 0, difficulty = 0;
    uint8_t hostSeat = 0, levelBand = 0, vzTempoBand = 0, hunterLevelBand = 0;
};

struct SHouseSeatEntry {
    uint8_t seat = 0; // 1..6
    uint8_t firstByte = 0, lastByte = 0;
    int32_t value = 0;
    uint8_t bytes[4] = {};
};

struct SRoomHouseBlock {
    uint8_t houseByte = 0;
    bool hasHouseId = true;
    int32_t houseId = 0;
    uint8_t byteA = 0, byteB = 0;
    int32_t valueA = 0, valueB = 0;
    char password[50] = {};
    std::vector<SHouseSeatEntry> seats;
    SHousePhoto photo; // present 1 when the block carried one
};

struct SRoomPlayerBlock {
    CPlayerInfo fields; // every field of the block that has a record field lands there
    std::vector<int32_t> worn;
    int32_t petId = -1;
    CPetInfo pet;
    int32_t babyId = -1;
    CBabyInfo baby;
    std::vector<std::pair<int32_t, uint8_t>> kinds;
};

// Each returns false with the reason when the body cannot hold the block.
bool ReadRoomHeader(CBodyReader& r, SRoomSettingsHeader& h, bool withRoomNumber, std::string& why);
bool ReadRoomHouseBlock(CBodyReader& r, CMsg& msg, SRoomHouseBlock& b, bool withHouseId, std::string& why);
// `withValue10` reads the value only the room refresh carries.
bool ReadRoomPlayerBlock(CBodyReader& r, SRoomPlayerBlock& b, bool withValue10, std::string& why);
// A worn-item count and its ids; false with the reason when the body cannot hold them.
bool ReadWornList(CBodyReader& r, std::vector<int32_t>& worn, std::string& why);
// A pet id with its pet block unless -1, then a baby id with its baby block unless -1.
void ReadPetAndBaby(CBodyReader& r, int32_t& petId, CPetInfo& pet, int32_t& babyId, CBabyInfo& baby);
// What the room's player block and the house's resident block share, from the family byte to
// the byte after the baby; a cut family text is logged under `function`.
bool ReadPlayerBlockCommon(CBodyReader& r, SRoomPlayerBlock& b, const char* function, std::string& why);
// A count and that many pot entries {number 1..6, kind, stage, value, four condition bytes}.
bool ReadHouseSeats(CBodyReader& r, std::vector<SHouseSeatEntry>& seats, std::string& why);
bool ReadKindValues(CBodyReader& r, std::vector<std::pair<int32_t, uint8_t>>& kinds, std::string& why);
void ReadSeatValues(CBodyReader& r, SSeatValues& seat);

// Copies fields 2.. of the block into a stored record (worn items, pet, baby and kind values
// included). `keepPets` leaves the record's pets as they are (the local player's own).
void ApplyRoomPlayerBlock(CPlayerInfo& d, const SRoomPlayerBlock& b, bool withValue10, bool keepPets);
void ApplyKindValues(CPlayerInfo& d, const std::vector<std::pair<int32_t, uint8_t>>& kinds);
// The new pet becomes the record's shown pet. The local record keeps its other pets: the pet
// replaces the one of the same id, else takes a free place; another record holds just this one.
void SetRoomPet(CPlayerInfo& d, int32_t petId, const CPetInfo& pet, bool ownRecord);
// Fills the shared-house session's pot states from the house seat entries.
void ApplyHouseSeats(const SRoomHouseBlock& b);
// Empties the session's six pots, then fills the one each entry names; a number outside 1..6
// is logged under `function` and names no pot.
void ApplyHousePots(CCohabitRoomSession& house, const std::vector<SHouseSeatEntry>& seats, const char* function);

// A warning of the room message readers in the run-time log.
void LogRoomMsg(const char* function, const std::string& text);
// Asks for the intimacy list (58003, no body).
void SendIntimacyRequest();
