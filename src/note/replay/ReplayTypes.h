#pragma once
// Records of the replay file: the 56-byte seat record, the 44-byte event record, the 136-byte
// step record of the second play style, and the player block copied from a seat's player.
#include <cstdint>

struct SReplaySeatRecord {
    uint8_t bytes[56] = {};
    uint8_t Seat() const { return bytes[0]; }
    int32_t Stage() const
    {
        return static_cast<int32_t>(bytes[24] | bytes[25] << 8 | bytes[26] << 16 | static_cast<uint32_t>(bytes[27]) << 24);
    }
};
static_assert(sizeof(SReplaySeatRecord) == 56);

struct SReplayStepRecord {
    uint8_t bytes[136] = {};
};
static_assert(sizeof(SReplayStepRecord) == 136);

// Status byte of an event record.
enum EReplayEventStatus : uint8_t { REPLAY_PENDING = 1, REPLAY_DUE = 2, REPLAY_TAKEN = 3, REPLAY_DONE = 4 };

#pragma pack(push, 1)
struct SReplayEvent {
    uint8_t seat = 255;
    uint8_t reserved1[3] = {};
    int32_t kind = 0;
    uint32_t time = 0; // ms since the song's start
    uint8_t status = REPLAY_PENDING;
    uint8_t reserved2[3] = {};
    uint8_t payload[28] = {}; // record offsets 16..43

    int32_t Word(int offset) const;     // a 32-bit field at a record offset (16..40)
    uint8_t Byte(int offset) const;     // a byte at a record offset (16..43)
    void SetWord(int offset, int32_t v);
    void SetByte(int offset, uint8_t v);
};
#pragma pack(pop)
static_assert(sizeof(SReplayEvent) == 44);

// What the replay keeps of a seat's player record, in the order the file holds it. Texts are
// zero-terminated within their fields.
struct SReplayPlayer {
    char name[17] = {};
    uint8_t gender = 0;
    uint8_t bytes1[2] = {};
    uint8_t bytes2[8] = {};
    uint16_t level = 0;
    uint32_t experience = 0;
    uint32_t values1[4] = {};
    uint8_t byte3 = 0;
    uint32_t values2[7] = {};
    uint32_t values3[7] = {};
    char text1[260] = {};
    char text2[260] = {};
    uint32_t items[21] = {};
    int32_t petIndex = -1;
    uint32_t petId = 0;
    char petName[13] = {};
    uint8_t petByte = 0;
    uint32_t petValues[13] = {};
    int32_t babyIndex = -1;
    uint32_t babyValue = 0;
    char babyName[17] = {};
    uint32_t babyValues[13] = {};
    uint32_t values4[2] = {};
    uint8_t byte4 = 0;
    uint32_t values5[2] = {};
    uint8_t byte5 = 0;
    uint32_t value6 = 0;
    uint8_t byte6 = 0;
    char shortName1[13] = {};
    char shortName2[13] = {};
    char text3[401] = {};
    uint8_t bytes7[7] = {};
    uint8_t bytes8[2] = {};
    uint16_t words9[2] = {};
    uint32_t values10[2] = {};
    uint16_t word11 = 0;
    uint32_t values12[2] = {};
    uint8_t bytes13[2] = {};
};

// The pet of a player as the shared pet record keeps it.
struct SReplayPet {
    uint32_t petId = 0;
    uint8_t petByte = 0;
};
