#pragma once
// A row of the results message 4018 in the team games (PK, family and couple games), read into
// a player record.
#include <cstdint>

class CMsg;
class CPlayerInfo;

namespace gameplay {

// The optional fields of a team game's row.
struct STeamRowLayout {
    bool family = false;   // the two 16-bit values go to `m_resultShorts` 0 and 1 (else 2 and 3)
    bool petGains = false; // the pet's gains in place of experience, coins, level up and money
    bool showTime = false; // five explosion bytes and the show-time bonus
    bool moveUp = false;   // the five move-up counts (key style 3)
    bool partner = false;  // the partner-team level (u16)
};
// The two bytes that close a row: the results counter's step and the own-result byte.
struct STeamRowTail {
    uint8_t counterStep = 0;
    uint8_t ownResult = 0;
};
void ReadTeamResultRow(CMsg& msg, CPlayerInfo& record, const STeamRowLayout& layout, STeamRowTail& tail);

// Reads one row into the record (the message's error flag tells a cut row): the family game
// keeps the row's two 16-bit values in `m_resultShorts` 0 and 1, the PK game in 2 and 3; the
// show-time block comes in show-time rooms, the five move-up counts in key style 3.
void ReadPkResultRow(CMsg& msg, CPlayerInfo& record, bool family, bool showTime, bool moveUp);

} // namespace gameplay
