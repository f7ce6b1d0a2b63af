// The rows of the results message 4018 (see GameplayResultRows.h).
#include "state/gameplay/songend/GameplayResultRows.h"

#include <cstring>
#include <utility>

#include "data/player/PlayerInfo.h"
#include "net/Msg.h"

namespace gameplay {

namespace {

// Lowest degree points of degree levels 0..10.
constexpr uint32_t kDegreeFloors[11] = {0, 20, 80, 320, 960, 4800, 7680, 11520, 15360, 20160, 28800};

// Lower ranks come first and, within a rank, higher points. Two rows equal in both are not before
// each other, so sorting never swaps them directly.
bool Before(const SResultRow& a, const SResultRow& b)
{
    return a.m_byRank < b.m_byRank || (a.m_byRank == b.m_byRank && a.m_nPoints > b.m_nPoints);
}

// The counts, points, rank and the two 16-bit gains every row carries after its first byte(s).
void ReadCounts(CMsg& msg, SResultRow& r)
{
    msg.Read(r.m_nPerfectCount)
        .Read(r.m_nCoolCount)
        .Read(r.m_nBadCount)
        .Read(r.m_nMissCount)
        .Read(r.m_nMaxCombo)
        .Read(r.m_nPoints)
        .Read(r.m_byRank)
        .Read(r.m_wGainA)
        .Read(r.m_wGainB);
}

} // namespace

// The byte count has to mirror ReadResultRow field by field; a change in one needs the same change
// in the other. With no option set it is 30 + 14 + 13 + 1 + 1 = 59.
size_t ResultRowSize(const SResultLayout& l)
{
    // Seat, five counts and the points at four bytes each, the rank, and two 16-bit gains: 30
    // bytes.
    size_t n = 1 + 6 * 4 + 1 + 2 * 2;
    if (l.petMode)
        n += 4 + 4 + 1 + 4 + 4 + 1;
    else
        n += 4 + (l.gainsDE ? 8 : 0) + 4 + 1 + 4 + 1;
    if (l.showTime)
        n += 5 + 4;
    if (l.itemBattle)
        n += 2;
    n += 1 + 4 + 4 + (l.petMode ? 0 : 4);
    if (l.moveUp)
        n += 5 * 4;
    n += 1;
    if (l.hunt)
        n += 4 + 1;
    if (l.degree)
        n += 4;
    if (l.partner)
        n += 2;
    n += 1;
    if (l.award && !l.petMode)
        n += 1;
    return n;
}

bool ReadResultRow(CMsg& msg, const SResultLayout& l, SResultRow& r)
{
    // Starting from a fresh row gives the fields this layout does not carry their defaults, even
    // when the caller reuses the row.
    r = SResultRow{};
    msg.Read(r.m_bySeat);
    ReadCounts(msg, r);
    if (l.petMode) {
        msg.Read(r.m_nPetValueA).Read(r.m_nGainF).Read(r.m_byPetFlag).Read(r.m_nPetValueB).Read(r.m_nPetValueC);
        msg.Read(r.m_byPetByte);
    } else {
        msg.Read(r.m_nGainC);
        if (l.gainsDE)
            msg.Read(r.m_nGainD).Read(r.m_nGainE);
        msg.Read(r.m_nGainF).Read(r.m_bySongBonus).Read(r.m_nGainG).Read(r.m_byGainH);
    }
    if (l.showTime) {
        for (uint8_t& b : r.m_byShowTime)
            msg.Read(b);
        msg.Read(r.m_nShowTimeValue);
    }
    if (l.itemBattle)
        msg.Read(r.m_wItemValue);
    msg.Read(r.m_byExtra).Read(r.m_nExtraA).Read(r.m_nExtraB);
    if (!l.petMode)
        msg.Read(r.m_nExtraC);
    if (l.moveUp)
        for (uint32_t& v : r.m_nMoveUp)
            msg.Read(v);
    msg.Read(r.m_byTail);
    if (l.hunt)
        msg.Read(r.m_nHuntValue).Read(r.m_byHuntFlag);
    if (l.degree)
        msg.Read(r.m_nDegreeDelta);
    if (l.partner)
        msg.Read(r.m_wPartnerValue);
    msg.Read(r.m_byTokens);
    if (l.award && !l.petMode)
        msg.Read(r.m_byAward);
    // Errors are looked at once, after all reads, so on false the row may be partly filled and
    // should be dropped.
    return !msg.HasError();
}

// The degree form takes no layout: its fields are fixed, and a pass flag sits between the seat and
// the counts.
bool ReadDegreeRow(CMsg& msg, SResultRow& r)
{
    r = SResultRow{};
    msg.Read(r.m_bySeat).Read(r.m_byPassFlag);
    ReadCounts(msg, r);
    msg.Read(r.m_nGainC)
        .Read(r.m_nGainF)
        .Read(r.m_bySongBonus)
        .Read(r.m_nGainG)
        .Read(r.m_byGainH);
    return !msg.HasError();
}

// Rewrites a row as a player record. Name, team, shown hunt value, degree points and level, and
// pet level are not set by the two readers above, so they must be filled in before this call.
void ToResultRecord(const SResultRow& r, CPlayerInfo& p)
{
    p.Reset();
    std::memcpy(p.m_name, r.m_szName, sizeof r.m_szName);
    // The copy is sized by the row's name, so the last byte is set to end the text whatever was
    // copied.
    p.m_name[sizeof p.m_name - 1] = '\0';
    p.m_seat = r.m_bySeat;
    p.m_roomTeam = r.m_byTeam;
    p.m_profileByte2 = r.m_byRank;
    // Combo, score, perfect, cool, bad, good, miss, two hit counts, two further misses.
    p.m_statValues[0] = int32_t(r.m_nMaxCombo);
    p.m_statValues[1] = int32_t(r.m_nPoints);
    p.m_statValues[2] = int32_t(r.m_nPerfectCount);
    p.m_statValues[3] = int32_t(r.m_nCoolCount);
    p.m_statValues[4] = int32_t(r.m_nBadCount);
    p.m_statValues[5] = int32_t(r.m_nMoveUp[0]);
    p.m_statValues[6] = int32_t(r.m_nMissCount);
    p.m_statValues[7] = int32_t(r.m_nMoveUp[1]);
    p.m_statValues[8] = int32_t(r.m_nMoveUp[2]);
    p.m_statValues[9] = int32_t(r.m_nMoveUp[3]);
    p.m_statValues[10] = int32_t(r.m_nMoveUp[4]);
    p.m_resultShorts[0] = int16_t(r.m_wGainA);
    p.m_resultShorts[1] = int16_t(r.m_wGainB);
    p.m_experience = int32_t(r.m_nGainC);
    p.m_extraValues3[0] = int32_t(r.m_nGainD);
    p.m_extraValues3[1] = int32_t(r.m_nGainE);
    p.m_profileValue2 = int32_t(r.m_nGainF);
    // In a result record the last worn slot holds this gain, not an item.
    p.m_wornItems[CPlayerInfo::kWornSlots - 1] = int32_t(r.m_nGainG);
    p.m_profileByte1 = r.m_byGainH;
    std::memcpy(p.m_explosionBytes, r.m_byShowTime, sizeof p.m_explosionBytes);
    p.m_showTimeBonus = int32_t(r.m_nShowTimeValue);
    p.m_luckyCount = int16_t(r.m_wItemValue);
    p.m_levelTaskFlag = r.m_byExtra;
    p.m_wornExtra = int32_t(r.m_nExtraA);
    p.m_miscValues1[0] = int32_t(r.m_nExtraB);
    p.m_miscValues1[1] = int32_t(r.m_nExtraC);
    p.m_statBytes[0] = r.m_byTail;
    p.m_statBytes[1] = r.m_byAward;
    p.m_hunterPoints = r.m_nHuntShown;
    p.m_tailByte3 = r.m_byHuntFlag;
    p.m_angelPoints = int32_t(r.m_nDegreePoints);
    p.m_angelLevel = r.m_byDegreeLevel;
    p.m_tailByte1 = r.m_byPassFlag;
    p.m_tailShort = r.m_wPartnerValue;
    p.m_miscValues2[2] = int32_t(r.m_nPetValueA);
    p.m_miscByte1 = r.m_byPetFlag;
    p.m_miscValues3[0] = int32_t(r.m_nPetValueB);
    p.m_flagsValue = int32_t(r.m_nPetValueC);
    // A pet level of 0 counts as not set, and the byte from the message is used: level 0 with byte
    // 3 gives 3, level 5 with byte 3 gives 5.
    p.m_miscByte2 = r.m_byPetLevel ? r.m_byPetLevel : r.m_byPetByte;
    p.m_onlineTimeHidden = 1;
}

void SortResultRows(std::vector<SResultRow>& rows)
{
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (Before(rows[j], rows[i]))
                std::swap(rows[i], rows[j]);
}

// Sorts each team in place before taking addresses, and returns pointers into those lists. They
// hold only as long as the caller keeps the lists alive and does not change them.
std::vector<const SResultRow*> OrderTeamRows(std::vector<SResultRow> (&teams)[4])
{
    for (auto& list : teams)
        SortResultRows(list);
    std::vector<const SResultRow*> order;
    bool moved[4] = {true, false, false, false};
    for (const SResultRow& r : teams[0])
        order.push_back(&r);
    // List 0 leads, then the teams whose best row has rank 1, then those with rank 2. Best ranks
    // 2, 1, 3 for teams 1 to 3 give the order 0, 2, 1, 3; teams sharing a rank keep their index
    // order.
    for (uint8_t rank = 1; rank <= 2; ++rank)
        for (int t = 1; t <= 3; ++t) {
            // An empty team gets 255, which matches neither rank, and front() is not called on an
            // empty list.
            const uint8_t best = teams[t].empty() ? 255 : teams[t].front().m_byRank;
            if (!moved[t] && best == rank) {
                for (const SResultRow& r : teams[t])
                    order.push_back(&r);
                moved[t] = true;
            }
        }
    // Teams with any other best rank follow in index order.
    for (int t = 1; t <= 3; ++t)
        if (!moved[t])
            for (const SResultRow& r : teams[t])
                order.push_back(&r);
    return order;
}

uint32_t DegreeFloor(uint32_t level)
{
    // Levels above 10 use the floor of level 10.
    return kDegreeFloors[level < 11 ? level : 10];
}

uint32_t ApplyDegreeDelta(uint32_t points, uint32_t delta, uint32_t level)
{
    // A loss arrives as a wrapped unsigned number, and the addition wraps back: 100 points with
    // 0xFFFFFFF6 give 90. At level 2 a loss of 30 would give 70, which the floor lifts to 80.
    uint32_t p = points + delta;
    if (p < DegreeFloor(level))
        p = DegreeFloor(level);
    // A sum just below zero wraps to a huge number and passes the floor test: 0 points losing 1 at
    // level 0 give 0xFFFFFFFF, which becomes 0 here.
    if (p == 0xFFFFFFFFu || p == 0xFFFFFFFEu)
        p = 0;
    return p;
}

} // namespace gameplay
