/*
 * Builds the bytes of answer 2085 from a spec whose defaults describe a valid two-player room, so
 * a test sets only the fields it cares about.
 */
#pragma once
// A room information answer 2085 written field by field as the server sends it.
#include <cstdint>
#include <string>
#include <vector>

#include "dialog/lobby/LobbyDlgFixture.h"

namespace LobbyDlgTest {

struct SRoomInfoPlayerSpec {
    int sex;
    std::string name;
    int level;
};

struct SRoomInfoSpec {
    int32_t result = 0;
    std::string name = "新手乐园";
    int state = 1, kind = 0;
    bool secondName = false;
    std::string second;
    int gameMode = 0, keyStyle = 0;
    int players = -1; // -1: the number of player records
    int limit = 6, audience = 1, audienceLimit = 4;
    int64_t song = 101 + 16777215;
    int difficulty = 1, songChoice = 255;
    std::vector<SRoomInfoPlayerSpec> records = {{1, "阿杰", 30}, {0, "小舞", 12}};
};

inline std::vector<uint8_t> RoomInfoBody(const SRoomInfoSpec& s)
{
    std::vector<uint8_t> b;
    I32(b, s.result);
    // A failed result is the whole body: four bytes and nothing after them.
    if (s.result != 0)
        return b;
    Str(b, s.name);
    U8(b, s.state);
    U8(b, s.kind);
    U8(b, s.secondName ? 1 : 0);
    if (s.secondName) {
        U8(b, 9);
        Str(b, s.second);
    }
    // The count byte can be set apart from the records, which allows a body whose count and
    // records disagree; left at -1 it follows them.
    for (int v : {s.gameMode, s.keyStyle, s.players < 0 ? int(s.records.size()) : s.players, s.limit, s.audience,
                  s.audienceLimit})
        U8(b, v);
    I32(b, s.song);
    U8(b, s.difficulty);
    U8(b, s.songChoice);
    for (const SRoomInfoPlayerSpec& p : s.records) {
        U8(b, p.sex);
        Str(b, p.name);
        // Levels take two bytes, so 65535 is the highest.
        U16(b, p.level);
    }
    return b;
}

} // namespace LobbyDlgTest
