#pragma once
// The event desk's three lists as the server sends them: the matches (61003), the bettors of a
// match (61008) and the player's own flower gifts (61010). At most 128 entries are kept per list
// (the rest are read and dropped); names are kept to 127 bytes.
#include <cstdint>
#include <string>
#include <vector>

class CMsg;

namespace eventdesk {

constexpr size_t kMaxEntries = 128;
constexpr size_t kNameSize = 128; // 127 bytes and the terminator

struct SMatch {
    int32_t id = 0;
    std::string contestant1, contestant2, third, winner;
    int32_t start = 0;
    int32_t state = 0; // 0 not started, 1 running, other finished
    int32_t flowers1 = 0, flowers2 = 0;
};

struct SBettor {
    int32_t value = 0; // the first field, kept apart from the match ids
    std::string supported, bettor;
    int32_t flowers = 0;
};

struct SGift {
    std::string first, winner, supported;
    uint8_t state = 0; // 0 not begun, 1 playing, 2 finished
    int32_t flowers = 0;
};

struct SMatchList {
    int32_t signUpSeconds = 0;
    std::vector<SMatch> matches; // the first match of the message last
    int64_t flowerTotal = 0;     // all flowers of all matches
};

enum class EMatchRead { Ok, NothingFollows, NobodyPlays, Damaged };

// 61003. On Ok the list replaces `out`; otherwise `out` is kept.
EMatchRead ReadMatchList(CMsg& msg, SMatchList& out);
// 61008 and 61010; false (and `out` kept) for a non-zero result or a damaged body.
bool ReadBettors(CMsg& msg, int32_t& flowerTotal, std::vector<SBettor>& out);
bool ReadGifts(CMsg& msg, std::vector<SGift>& out);

} // namespace eventdesk
