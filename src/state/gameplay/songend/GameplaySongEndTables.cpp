// The fixed tables of the song's end (see GameplaySongEndTables.h).
#include "state/gameplay/songend/GameplaySongEndTables.h"

namespace gameplay {

using plat::math::Vector3;

// number, level, combo, misses at most, hit ratio, top ratio, room value, key style, game mode,
// special.
const SChallengeRow kChallenges[kChallengeCount] = {
    {3, 3, 50, -1, -1, -1, -1, -1, -1, 0},
    {5, -1, 50, -1, -1, -1, -1, -1, 0, 1},
    {7, -1, -1, -1, -1, -1, -1, -1, 2, 2},
    {9, -1, -1, -1, -1, -1, -1, -1, -1, 3},
    {11, 5, 100, -1, -1, -1, -1, -1, -1, 0},
    {13, -1, -1, -1, -1, -1, -1, -1, -1, 4},
    {15, -1, -1, -1, 80, -1, -1, 5, -1, 0},
    {17, 6, 100, -1, -1, -1, -1, -1, -1, 0},
    {19, 7, -1, 20, -1, -1, -1, -1, -1, 0},
    {22, 3, 50, -1, -1, -1, -1, 2, -1, 0},
    {24, 8, 200, -1, -1, -1, -1, -1, -1, 0},
    {29, 5, -1, -1, -1, -1, 5, -1, -1, 0},
    {34, 6, -1, -1, -1, -1, 5, -1, -1, 0},
    {39, 7, -1, -1, -1, -1, 0, -1, -1, 0},
    {41, 6, -1, 3, -1, -1, -1, -1, -1, 0},
    {44, 7, -1, -1, 98, -1, -1, -1, -1, 0},
    {49, 8, -1, -1, -1, 90, -1, -1, -1, 0},
    {54, 9, -1, -1, -1, 90, -1, -1, -1, 0},
    {59, 10, 400, -1, -1, -1, -1, -1, -1, 0},
    {64, 11, 600, -1, -1, -1, -1, -1, -1, 0},
    {69, 11, -1, -1, -1, -1, 6, -1, -1, 0},
    {74, 12, -1, -1, -1, -1, 6, -1, -1, 0},
    {79, 9, -1, -1, 100, -1, 7, -1, -1, 0},
    {84, 10, -1, -1, 100, -1, 7, -1, -1, 0},
    {89, 11, -1, -1, 100, -1, 7, -1, -1, 0},
    {94, 12, -1, -1, 100, -1, 7, -1, -1, 0},
    {98, 13, -1, -1, 100, -1, 7, -1, -1, 0},
};

// Award row table: per row the positions (x, y, z) and headings in placement order.
const SAwardRow kAwardRows[kAwardRowCount] = {
    {1, {{0, 0, 60, 0}}},
    {2, {{-55, 0, 55, 335}, {55, 0, 55, 25}}},
    {3, {{-80, 0, 25, 315}, {0, 0, 60, 0}, {85, 0, 25, 45}}},
    {4, {{-90, 0, -15, 310}, {-40, 0, 40, 325}, {40, 0, 40, 35}, {90, 0, -15, 50}}},
    {5, {{-75, 0, -15, 315}, {-45, 0, 30, 325}, {0, 0, 60, 0}, {45, 0, 30, 35}, {75, 0, -15, 45}}},
    {6, {{8, 0, 123, 0}, {-17, 0, 70, 0}, {26, 0, 29, 0}, {105, 0, 123, 0}, {135, 0, 80, 0}, {105, 0, 30, 0}}},
};
// Single positions and pair entries of the award pair layouts.
const SAwardPairLayout kAwardPairs[kAwardPairLayoutCount] = {
    {{0, 0, 15, 180}, 5, {{0, 0, 30, 180}, {-15, 0, 35, 210}, {15, 0, 35, 150}, {-30, 0, 45, 250}, {30, 0, 45, 110}}},
    {{-38, 0, 17, 150}, 4, {{-75, 0, 20, 220}, {-50, 0, 20, 180}, {-15, 0, 50, 155}, {-30, 0, 30, 135}}},
    {{38, 0, 17, 205}, 4, {{50, 0, 20, 180}, {75, 0, 20, 170}, {15, 0, 50, 205}, {30, 0, 30, 225}}},
    {{-55, 0, -5, 135}, 3, {{-55, 0, 0, 225}, {-75, 0, -10, 245}, {-45, 0, 20, 195}}},
    {{0, 0, 20, 180}, 3, {{0, 0, 25, 180}, {-20, 0, 30, 200}, {20, 0, 30, 145}}},
    {{60, 0, -5, 225}, 3, {{60, 0, 0, 135}, {45, 0, 15, 105}, {80, 0, -15, 160}}},
    {{-65, 0, -40, 130}, 2, {{-55, 0, -20, 210}, {-85, 0, -50, 240}}},
    {{-18, 0, 10, 145}, 2, {{-5, 0, 30, 200}, {-35, 0, 5, 240}}},
    {{25, 0, 10, 215}, 2, {{45, 0, 5, 120}, {10, 0, 30, 180}}},
    {{62, 0, -31, 230}, 2, {{80, 0, -48, 100}, {55, 0, -20, 165}}},
    {{0, 0, 20, 180}, 5, {{0, 0, 30, 180}, {30, 0, 8, 145}, {-30, 0, 8, 215}, {-55, 0, -35, 225}, {55, 0, -35, 135}}},
};

// Challenge numbers have gaps, so the table is searched and not indexed. The result points into
// the constant table and stays valid for the whole program.
const SChallengeRow* FindChallenge(uint16_t number)
{
    for (const SChallengeRow& r : kChallenges)
        if (r.number == number)
            return &r;
    return nullptr;
}

// Every condition set in the row must hold, and the first one that fails decides. Challenge 22,
// for example, needs level 3 or more, a combo of 50 or more and key style 2.
bool ChallengeMet(uint16_t number, const SChallengePlay& p)
{
    const SChallengeRow* r = FindChallenge(number);
    if (!r)
        return true;
    if (r->level >= 0 && p.level < r->level)
        return false;
    // The test for a negative value must come before the cast: -1 as an unsigned number is
    // 4294967295, which no combo would reach.
    if (r->combo >= 0 && p.combo < uint32_t(r->combo))
        return false;
    // This is an upper limit and includes its own value: challenge 41 is met with 3 misses and
    // fails with 4.
    if (r->maxMisses >= 0 && p.misses > uint32_t(r->maxMisses))
        return false;
    // The ratios are on a scale of 100 and are not rounded, so challenge 79 with its 100 fails at
    // 99.9.
    if (r->hitRatio >= 0 && p.hitRatio < float(r->hitRatio))
        return false;
    if (r->topRatio >= 0 && p.topRatio < float(r->topRatio))
        return false;
    // From here on values must be equal, not just high enough. 0 is a real requirement, as in
    // challenge 39, so only negative fields are skipped.
    if (r->roomValue >= 0 && p.roomValue != r->roomValue)
        return false;
    if (r->keyStyle >= 0 && p.keyStyle != r->keyStyle)
        return false;
    if (r->gameMode >= 0 && p.gameMode != r->gameMode)
        return false;
    // The special condition comes on top of the columns: challenge 5 needs game mode 0 as well as
    // the centre switch. Rows with special 0 have passed by now.
    switch (r->special) {
    case 1: return p.centreSwitch;
    case 2: return p.counters[0] >= 1;
    case 3: return p.counters[1] >= 4;
    case 4: return p.gameMode == 1 || p.gameMode == 7;
    default: return true;
    }
}

bool CouplePosePosition(int pairs, int pair, bool second, Vector3& out)
{
    // Indexed by pair count less one, pair, and dancer. The places for pairs that a smaller count
    // lacks are filled with zeros by the language.
    static const float kPoses[3][3][2][3] = {
        {{{-18, 0, -50}, {22, 0, -50}}},
        {{{-73, 0, -38}, {-33, 0, -38}}, {{37, 0, -38}, {77, 0, -38}}},
        {{{-18, 0, -62}, {22, 0, -62}}, {{-90, 0, -38}, {-50, 0, -38}}, {{55, 0, -38}, {95, 0, -38}}},
    };
    // Testing the pair against the pair count keeps those zero places from being returned as
    // positions. On false, out is left as it was.
    if (pairs < 1 || pairs > 3 || pair < 0 || pair >= pairs)
        return false;
    // Two pairs, pair 1, second dancer reads (77, 0, -38).
    const float* p = kPoses[pairs - 1][pair][second ? 1 : 0];
    out = Vector3(p[0], p[1], p[2]);
    return true;
}

bool TeamCentrePosition(int teamLayout, int team, Vector3& out)
{
    // Only x differs between the teams. The third value of the first two layouts is a filler,
    // since those layouts have two teams.
    static const float kCentres[3][3] = {{-25, 25, 0}, {-60, 60, 0}, {-45, 15, 75}};
    // The limit depends on the layout: team 2 gives x 75 in layout 3 but false in layouts 1 and 2.
    const int teams = teamLayout == 3 ? 3 : 2;
    if (teamLayout < 1 || teamLayout > 3 || team < 0 || team >= teams)
        return false;
    out = Vector3(kCentres[teamLayout - 1][team], 0.0f, 0.0f);
    return true;
}

Vector3 ShowTimePairBase(int dancers)
{
    return dancers == 0 ? Vector3(-25.0f, 0.0f, 0.0f) : Vector3(-15.0f, 0.0f, -25.0f);
}

// Any byte other than 0 selects the second entry, so the index stays within the table. The two
// stored numbers are x and z: loser 0 with winner 1 gives (20.569, 0, -11.525).
Vector3 PairPoseOffset(uint8_t loserMale, uint8_t winnerMale)
{
    static const float kOffsets[2][2][2] = {{{23.695f, -20.783f}, {20.569f, -11.525f}},
                                            {{22.693f, -19.14f}, {19.567f, -9.882f}}};
    const float* o = kOffsets[loserMale ? 1 : 0][winnerMale ? 1 : 0];
    return Vector3(o[0], 0.0f, o[1]);
}

bool AwardRowSpot(int row, int entry, SAwardSpot& out)
{
    // The row is tested before its count is read. Row index r holds r + 1 spots, so row 2 accepts
    // entries 0 to 2.
    if (row < 0 || row >= kAwardRowCount || entry < 0 || entry >= kAwardRows[row].count)
        return false;
    out = kAwardRows[row].spots[entry];
    return true;
}

bool AwardPairSpot(int layout, int entry, SAwardSpot& out)
{
    // The pair array always has five places, but only the first count of them are filled, so the
    // entry is tested against the count. Layout 6 gives its single spot for -1, has pair entries 0
    // and 1, and returns false for 2.
    if (layout < 0 || layout >= kAwardPairLayoutCount || entry < -1 || entry >= kAwardPairs[layout].count)
        return false;
    out = entry < 0 ? kAwardPairs[layout].single : kAwardPairs[layout].pair[entry];
    return true;
}

} // namespace gameplay
