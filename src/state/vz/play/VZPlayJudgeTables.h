#pragma once
// Pure tables of the judgements of the second play style's song screen: the crazy gauge's points,
// levels, letters and line, the judgement burst's places, the combo digits, the judgement
// sounds, the expression pictures and the order in which the results' rows are shown.
#include <cstdint>
#include <vector>

namespace vzplay {

constexpr int kGradePerfect = 0, kGradeGreat = 1, kGradeCool = 2, kGradeBad = 3, kGradeMiss = 4;
// The judgement burst: at most this many effect instances (one per key typed).
constexpr int kBurstInstances = 11;

// Adds a score gain, stopping at the ends of the range rather than wrapping (gains come from the
// server or a replay file).
void AddScore(int32_t& score, int32_t gain);

// Gauge points of a grade of the local player (0 for a miss or a grade outside the table).
int32_t GaugePoints(int grade);
// The gauge level of a value: 1 above 5999, 2 above 11999, 3 above 19399, else 0.
int32_t GaugeLevel(int32_t value);
// How many of the five letters show (3000, 6700, 10600, 14500, 18100 and up).
int GaugeLetters(int32_t value);
// The gauge line's target: value x 0.0045454544 truncated, at most 99; 0 for 0 and below.
int32_t GaugeLineTarget(int32_t value);

struct SBurstPlace {
    float x = 0, y = 0;
};
// The places of a burst: a miss is one place at (-128, base); other grades one place per key
// typed (at most 11): x = 21 - 17k + 34i, y = base - 52c. The song's base is -152, its replay's
// -162.
constexpr float kBurstBaseY = -152.0f;
std::vector<SBurstPlace> BurstPlaces(int grade, int keys, int candidate, float baseY = kBurstBaseY);

// The combo display of a streak of perfects: hidden below 2; streak - 1 in the first digit up to
// a streak of 10, as tens and units in the second and third up to 100; above 100 the digits stay.
struct SComboShow {
    bool visible = false;
    bool setDigits = false; // false: leave the digits as they are
    bool single = false;    // the value is in the first digit alone
    int32_t first = 0, tens = 0, units = 0;
};
SComboShow ComboShow(uint8_t streak);

// The sound numbers of a judgement in order (216 miss ... 220 perfect; 223 then 222 for a streak
// of perfects); empty for a grade outside the table.
std::vector<int> JudgeSounds(int grade, uint8_t streak);

// The expression picture of 4085's byte (1 laugh, 2 cry, 3 happy, 4 surprise), else null.
const char* ExpressionPicture(uint8_t expression);

// One result row as the order needs it: its bucket (team byte, 0 no team), place and score.
struct SResultKey {
    int bucket = 0;
    uint8_t place = 0;
    int32_t score = 0;
};
// The order in which rows are shown: each bucket sorted by place, then falling score; bucket 0
// whole when it has rows, else the teams whose first row is placed 1, then placed 2 (bucket
// order), then the rest bucket by bucket. Returns indexes into `rows`.
std::vector<int> ResultOrder(const std::vector<SResultKey>& rows);

} // namespace vzplay
