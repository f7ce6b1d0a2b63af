#pragma once
// The fixed tables and small rules of the match: show-time thresholds by note count, the beat
// length, the arrangement table's size. Pure functions, so tests, the fuzz target and the
// benchmark reach them without a running state.
#include <cstddef>
#include <cstdint>

#include "platform/math/Vector.h"

namespace matchplay {

// Entries of one round's arrangement table (4068, 4069): sixty u16 values, 120 bytes.
constexpr size_t kArrangementEntries = 60;

// The three show-time gauge thresholds of a round with `noteCount` notes (bands of 200 notes,
// the last from 1200 on).
void ShowTimeThresholds(uint32_t noteCount, int32_t out[3]);

// Milliseconds per dance beat: song time (s) x 1000 / (measures x units per measure), truncated;
// 0 when the chart has no measures or the dance no units (the dance clock then stays off).
int32_t MsPerBeat(uint32_t songSeconds, uint32_t measures, uint32_t unitsPerMeasure);

// The hand items the match stage replaces by the record's base hand item (117 ids).
bool IsMatchHandItem(int32_t item);
size_t MatchHandItemCount();

// The solo formation: entry `entry` (0 the lead seat) of the row for `players` (1..6) seated
// players; false outside the table.
bool SoloPosition(int players, int entry, plat::math::Vector3& out);
// Member `member` (0 the front) of area `area` (0..2, A..C) of team kind 1..3; false when the area
// has no such member (kind 2 has no area C).
bool TeamAreaPosition(int teamKind, int area, int member, plat::math::Vector3& out);
int TeamAreaSize(int teamKind, int area);
// Where a team's dancer past its area's places stands: 50 behind the area's last place.
plat::math::Vector3 OverflowPosition(int teamKind, int area, int member);

// The show-time solo durations of levels 0..2 (ms).
constexpr int32_t kShowTimeDurations[3] = {8000, 12000, 18000};

} // namespace matchplay
