// The match's fixed tables (see MatchTables.h).
#include "state/matchplay/MatchTables.h"

namespace matchplay {

namespace {

// Answers lookups from constant tables and computes the beat length, keeping no state between
// calls. Solo lookups check their own ranges, while the team lookups rely on TeamAreaSize, which
// gives 0 for an unknown kind or area. OverflowPosition builds on the same tables to place the
// members TeamAreaPosition turns down for lack of places.
constexpr int32_t kThresholdBands[7][3] = {
    {60, 92, 160},   {120, 184, 320}, {180, 276, 480}, {240, 368, 640},
    {300, 460, 800}, {360, 552, 960}, {420, 644, 1120},
};

const int32_t kHandItems[] = {
    17379, 17380, 17537, 17538, 17697, 17698, 21141, 21142, 21743, 21744, 22434, 22435,
    22964, 22965, 23268, 23269, 23314, 23315, 23877, 23878, 23982, 23983, 25247, 25248,
    25249, 25250, 25347, 25348, 26207, 26208, 26843, 26844, 27030, 27031, 27683, 27684,
    27737, 27738, 27910, 27911, 28196, 28197, 28198, 28199, 28349, 28350, 28351, 28352,
    28353, 28354, 28355, 28356, 28357, 28358, 28463, 28464, 28465, 28466, 28473, 28474,
    28475, 28476, 28477, 28478, 28479, 28480, 28932, 28933, 28934, 28935, 28936, 28937,
    28938, 28939, 28940, 28941, 28942, 28943, 28944, 28945, 28946, 28947, 28948, 28949,
    29156, 29157, 29630, 29631, 29632, 29633, 29973, 29974, 30253, 30254, 30255, 30256,
    30257, 30258, 30576, 30577, 30578, 30579, 30815, 30816, 30817, 30818, 31135, 31136,
    31137, 31138, 31139, 31140, 31349, 31351, 31352, 910100, 910101,
};

using plat::math::Vector3;

// Row players - 1 holds that many places. The rest of a row is zero-filled, so only SoloPosition's
// bound on entry keeps the origin from passing for a place.
const Vector3 kSolo[6][6] = {
    {{-25, 0, 0}},
    {{-25, 0, 0}, {-50, 0, 50}},
    {{-25, 0, 0}, {-50, 0, 50}, {50, 0, 50}},
    {{-25, 0, 0}, {-50, 0, 50}, {50, 0, 50}, {0, 0, 50}},
    {{0, 0, 0}, {-100, 0, 50}, {100, 0, 50}, {-50, 0, 50}, {50, 0, 50}},
    {{-25, 0, 0}, {-100, 0, 50}, {100, 0, 50}, {-50, 0, 50}, {50, 0, 50}, {0, 0, 50}},
};

struct SArea {
    int size;
    Vector3 places[3];
};
const SArea kTeamAreas[3][3] = {
    {{2, {{-25, 0, 0}, {-75, 0, 50}}}, {2, {{25, 0, 0}, {75, 0, 50}}}, {2, {{0, 0, 0}, {0, 0, 0}}}},
    {{3, {{-60, 0, 0}, {-90, 0, 50}, {-30, 0, 50}}}, {3, {{60, 0, 0}, {30, 0, 50}, {90, 0, 50}}}, {0, {}}},
    {{2, {{-60, 0, 0}, {-100, 0, 50}}}, {2, {{20, 0, 0}, {-20, 0, 50}}}, {2, {{100, 0, 0}, {60, 0, 50}}}},
};

} // namespace

bool IsMatchHandItem(int32_t item)
{
    for (int32_t id : kHandItems)
        if (id == item)
            return true;
    return false;
}

size_t MatchHandItemCount()
{
    return sizeof kHandItems / sizeof kHandItems[0];
}

// For 3 players, entry 1 reads kSolo[2][1], which is (-50, 0, 50). On false, out keeps its old
// value.
bool SoloPosition(int players, int entry, Vector3& out)
{
    if (players < 1 || players > 6 || entry < 0 || entry >= players)
        return false;
    out = kSolo[players - 1][entry];
    return true;
}

int TeamAreaSize(int teamKind, int area)
{
    if (teamKind < 1 || teamKind > 3 || area < 0 || area > 2)
        return 0;
    return kTeamAreas[teamKind - 1][area].size;
}

bool TeamAreaPosition(int teamKind, int area, int member, Vector3& out)
{
    // Size 0 turns every member down, so this one test also keeps a bad kind or area away from the
    // table.
    if (member < 0 || member >= TeamAreaSize(teamKind, area))
        return false;
    out = kTeamAreas[teamKind - 1][area].places[member];
    return true;
}

Vector3 OverflowPosition(int teamKind, int area, int member)
{
    const int size = TeamAreaSize(teamKind, area);
    if (size == 0)
        return Vector3{0, 0, 50.0f * float(member + 1)};
    // Kind 1, area 0 has 2 places, the last at (-75, 0, 50), so member 2 stands at z 100 and
    // member 3 at z 150.
    Vector3 last = kTeamAreas[teamKind - 1][area].places[size - 1];
    last.z += 50.0f * float(member - size + 1);
    return last;
}

void ShowTimeThresholds(uint32_t noteCount, int32_t out[3])
{
    // 450 notes give band 2, {180, 276, 480}; 5000 notes would give 25 and are held at 6, the last
    // row.
    const uint32_t band = noteCount / 200 < 6 ? noteCount / 200 : 6;
    for (int i = 0; i < 3; ++i)
        out[i] = kThresholdBands[band][i];
}

int32_t MsPerBeat(uint32_t songSeconds, uint32_t measures, uint32_t unitsPerMeasure)
{
    // Widened before multiplying so that large counts can't wrap. 120 s over 60 measures of 8
    // units is 120000 / 480 = 250 ms.
    const uint64_t units = uint64_t(measures) * unitsPerMeasure;
    if (units == 0)
        return 0;
    return int32_t(uint64_t(songSeconds) * 1000u / units);
}

} // namespace matchplay
