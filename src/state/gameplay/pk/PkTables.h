#pragma once
// The fixed rules of the PK and family stage and rounds: the spots and headings of the stage
// rows, the wings the stage replaces, the name colours, the rounds a seated count plays, the
// beat length of a round and the share of a segment the local duellist earned.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/math/Vector.h"

namespace gameplay {

// A row of the stage: rows 0..5 stand six players, 6..9 four; 10 and 11 are the centre.
struct SPkSpot {
    plat::math::Vector3 position;
    float heading = 0.0f;
};
constexpr int kPkSpotRows = 12;
// Row `row` (0 for a row outside the table).
const SPkSpot& PkSpot(int row);
// The row of stage place `place` (seat or end spot) for `seated` players: six stand on rows 0..5,
// every other count on rows 6 and up.
int PkSpotRow(int place, int seated);

// A worn wings item that the stage replaces by the player's base wings.
bool IsPkWingsItem(int32_t item);
size_t PkWingsCount();

// Name colour of a room team byte (0..7; a byte without a colour takes team 0's).
uint32_t PkTeamColour(uint8_t team);

// Rounds of a match of `seated` players: 2 for four, 3 for six, 0 for any other count.
int PkRoundCount(int seated);

// Milliseconds a beat of a round's dance: play time (s) x 1000 / (measures x beats a measure), as
// a 32-bit integer; 0 when the chart has no measures or the dance no beats.
int32_t PkBeatLength(uint32_t playTime, uint32_t measures, uint32_t beats);

// The local duellist's share of a segment from its counts since the last report (class 4, 3, 2
// and misses): (first + third) / all, 1 without judgements.
float PkSegmentRatio(const uint16_t (&counts)[4]);

// The play update's rules: the idle category of a player's side value (side 0's for one
// past the table), the wrap-safe test of the round's start on the game clock, the time label
// "%d : %02d    %d : %02d" of two second counts, and the key-style-6 countdown (the song time
// again when it would be negative).
uint32_t PkSideIdleCategory(uint8_t side);
bool PkStartReached(uint32_t now, uint32_t start);
std::string PkTimeText(int first, int second);
int PkCountdown(int songSeconds, uint32_t elapsedMs);

} // namespace gameplay
