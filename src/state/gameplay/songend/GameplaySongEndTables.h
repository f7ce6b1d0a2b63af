#pragma once
// The fixed tables of the song's end: the challenges, the couple poses, the team centres, the
// pair pose's base and offsets, and the award stage's rows and pair layouts. Every lookup is
// bounded: an index past a table gives false or the fallback named.
#include <cstdint>

#include "platform/math/Vector.h"

namespace gameplay {

// What a challenge needs; -1 fields are not tested. `special`: 1 the room's centre-seat switch,
// 2 the first information counter >= 1, 3 the second >= 4, 4 a PK or family song.
struct SChallengeRow {
    int16_t number;
    int16_t level;
    int16_t combo;
    int16_t maxMisses;
    int16_t hitRatio;
    int16_t topRatio;
    int16_t roomValue;
    int16_t keyStyle;
    int16_t gameMode;
    int16_t special;
};
constexpr int kChallengeCount = 27;
extern const SChallengeRow kChallenges[kChallengeCount];
// The row of a challenge number (null: the number is not in the table and counts as met).
const SChallengeRow* FindChallenge(uint16_t number);

// What the challenge rows compare.
struct SChallengePlay {
    int level = 0;
    uint32_t combo = 0;
    uint32_t misses = 0;
    float hitRatio = 0.0f;
    float topRatio = 0.0f;
    int roomValue = 0;
    int keyStyle = 0;
    int gameMode = 0;
    bool centreSwitch = false;
    int32_t counters[2] = {};
};
bool ChallengeMet(uint16_t number, const SChallengePlay& play);

// Couple poses: position of pair j's first (second = false) or second dancer with k pairs.
bool CouplePosePosition(int pairs, int pair, bool second, plat::math::Vector3& out);
// Centre of team index 0..2 of team layout 1..3; false outside.
bool TeamCentrePosition(int teamLayout, int team, plat::math::Vector3& out);
// The pair pose's base with show time: count 0 (-25, 0, 0), counts 1..6 (-15, 0, -25).
plat::math::Vector3 ShowTimePairBase(int dancers);
// The loser's offset from the base by the two sex bytes (loser, winner).
plat::math::Vector3 PairPoseOffset(uint8_t loserMale, uint8_t winnerMale);

// Award placement: position and heading (degrees).
struct SAwardSpot {
    float x, y, z, heading;
};
struct SAwardRow {
    int count;
    SAwardSpot spots[6];
};
struct SAwardPairLayout {
    SAwardSpot single;
    int count;
    SAwardSpot pair[5];
};
constexpr int kAwardRowCount = 6;
constexpr int kAwardPairLayoutCount = 11;
extern const SAwardRow kAwardRows[kAwardRowCount];
extern const SAwardPairLayout kAwardPairs[kAwardPairLayoutCount];
// Entry `entry` of award row `row`; false past the table.
bool AwardRowSpot(int row, int entry, SAwardSpot& out);
// The single spot (entry -1) or pair entry of a pair layout; false past the table.
bool AwardPairSpot(int layout, int entry, SAwardSpot& out);

} // namespace gameplay
