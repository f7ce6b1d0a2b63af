#pragma once
// The rows of the results message 4018: their fields in message order, which fields a room's
// modes carry, the reading of one row, the copy into the player record the results dialog
// shows, the order of the team lists and the degree floors. Pure functions, so the tests, the
// fuzz target and the benchmark reach them without a running state.
#include <cstddef>
#include <cstdint>
#include <vector>

class CMsg;
class CPlayerInfo;

namespace gameplay {

// Which optional fields a room's rows carry.
struct SResultLayout {
    bool petMode = false;      // game mode 6: pet values in place of the gains C..H
    bool gainsDE = false;      // game mode 11 without special mode
    bool showTime = false;     // 5 x u8 and a u32
    bool itemBattle = false;   // game mode 5: u16
    bool moveUp = false;       // key style 3: 5 x u32
    bool hunt = false;         // special mode 2: u32, u8
    bool degree = false;       // special mode 1: u32
    bool partner = false;      // the room's partner flag: u16
    bool award = false;        // outside pet mode with award kind 0 or 3: u8
};

struct SResultRow {
    uint8_t m_bySeat = 0;
    uint32_t m_nPerfectCount = 0, m_nCoolCount = 0, m_nBadCount = 0, m_nMissCount = 0;
    uint32_t m_nMaxCombo = 0;
    uint32_t m_nPoints = 0;
    uint8_t m_byRank = 255;
    uint16_t m_wGainA = 0, m_wGainB = 0;
    uint32_t m_nGainC = 0, m_nGainD = 0, m_nGainE = 0, m_nGainF = 0;
    uint8_t m_bySongBonus = 0;
    uint32_t m_nGainG = 0;
    uint8_t m_byGainH = 0;
    uint8_t m_byShowTime[5] = {};
    uint32_t m_nShowTimeValue = 0;
    uint16_t m_wItemValue = 0;
    uint8_t m_byExtra = 0;
    uint32_t m_nExtraA = 0, m_nExtraB = 0, m_nExtraC = 0;
    uint32_t m_nMoveUp[5] = {};
    uint8_t m_byTail = 0;
    uint32_t m_nHuntValue = 0;
    uint8_t m_byHuntFlag = 0;
    uint32_t m_nDegreeDelta = 0;
    uint16_t m_wPartnerValue = 0;
    uint8_t m_byTokens = 0;
    uint8_t m_byAward = 0;
    uint32_t m_nPetValueA = 0, m_nPetValueB = 0, m_nPetValueC = 0;
    uint8_t m_byPetFlag = 0;
    uint8_t m_byPetByte = 0;
    // Set by the state while it places the row.
    uint8_t m_byTeam = 0;
    uint8_t m_bySecondTeam = 255;
    uint8_t m_byPassFlag = 0;       // degree test only
    uint8_t m_byPetLevel = 0;       // pet mode: the seat record's pet
    int32_t m_nHuntShown = 0;       // monster hunt: the local row shows the gain
    uint32_t m_nDegreePoints = 0;   // special mode 1 and the degree test: the own points
    uint8_t m_byDegreeLevel = 0;
    char m_szName[17] = {};
};

// Bytes of one row in a room of this layout.
size_t ResultRowSize(const SResultLayout& layout);
// Reads one row; false (the row is to be dropped) when the body ends inside it.
bool ReadResultRow(CMsg& msg, const SResultLayout& layout, SResultRow& row);
// The degree test's single row (seat, pass flag, counts, rank, gains); false when short.
bool ReadDegreeRow(CMsg& msg, SResultRow& row);

// The row as the record the results dialog fills its row from.
void ToResultRecord(const SResultRow& row, CPlayerInfo& record);

// Rank ascending, on equal ranks points descending (an exchange sort: stable for equal keys).
void SortResultRows(std::vector<SResultRow>& rows);
// The order the rows of the four team lists are shown in (sorts the lists): team 0, then the
// teams 1..3 whose best rank is 1, then those whose best rank is 2, then the rest in team order.
std::vector<const SResultRow*> OrderTeamRows(std::vector<SResultRow> (&teams)[4]);

// The lowest degree points of a degree level (levels past the table take its last floor).
uint32_t DegreeFloor(uint32_t level);
// The own degree points after a row's delta: raised to the level's floor (unsigned), and -1
// and -2 read as 0.
uint32_t ApplyDegreeDelta(uint32_t points, uint32_t delta, uint32_t level);

} // namespace gameplay
