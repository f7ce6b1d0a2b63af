#pragma once
// The fixed tables and small calculations of the results dialogs: grades, bars, prices, award
// items, name colours and the level-task lines. Every index from a record or the server is
// bounded here, so the dialogs can pass values through unchecked.
#include <cstdint>

namespace statis {

constexpr int kRows = 6;
constexpr int kGradeFrames = 21;
constexpr int kPetLevels = 40;
constexpr int kDegreeLevels = 11;

// Hit rate in percent of perfect and cool among the four judged counts; 0 without any. The sum
// is taken in 64 bits so that counts near the 32-bit limit neither wrap nor divide by zero; the
// rate is kept within 0..100.
float HitRate(int32_t perfect, int32_t cool, int32_t bad, int32_t miss);
// A sum of record values kept within 32 bits (a damaged record must not overflow).
int32_t ClampI32(int64_t value);

// Frame of the grade strip: 0 at exactly 100, 1..19 by the thresholds, 20 below 10.
int GradeFrame(float rate);
// The grade thresholds 95 ... 10 (19 entries).
const float* GradeThresholds();

// Experience the pet level needs; levels past the table take its last entry.
int32_t PetExpNeed(int level);
// Bar value 0..100 of a pet's experience; a level with no need shows a full bar.
int32_t PetBarValue(int level, int32_t exp);
// Degree points needed to enter a level (0..10); levels past the table take its last entry.
int32_t DegreeLevelStart(int level);
// Bar value 0..100 of the degree points at a level; the last level (no next start) is full.
int32_t DegreeBarValue(int level, int32_t points);
// Bar value 0..100 of hunter points against the points needed; 0 needed shows a full bar.
int32_t HunterBarValue(int32_t points, int32_t needed);

// Price of the rose and drop events: index 0..3, kind 0..2; 0 outside the table.
int32_t EventPrice(int index, int kind);
// Award item of an award kind 1..4; 0 for any other kind.
int32_t AwardItem(int kind);
// Name colour of a team 0..3; 0 for a team that keeps the label's colour.
uint32_t TeamNameColour(int team);
// The first and second level-task lines of a level; false when the level has no entry. A null
// line leaves the label as it is.
bool LevelTask(int level, const char** first, const char** second);

// The 1-based row digit of a button name at `pos` ('1'..'6'); -1 when absent or out of range.
int RowDigit(const char* name, int pos);
// The digit that ends a name, as a 0-based row; -1 when absent or out of range.
int LastRowDigit(const char* name);

} // namespace statis
