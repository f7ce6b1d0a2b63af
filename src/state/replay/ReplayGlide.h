#pragma once
// What the song state's replay player and the replay state share about the recorded players:
// the glide of a dancer (or a couple's heart billboard) towards a recorded place, how a heart
// event's seat byte names a couple and what it raises, and what a recorded dance step holds. Both states keep their own
// billboards and tables; only these rules are one.
#include <cstdint>

class CDancer;
struct SReplaySeatRecord;

// A glide towards a recorded place: 10 % of the way every frame, on the target once 1000 ms
// have passed since it started.
struct SReplayMove {
    int32_t active = 0;
    int32_t seat = -1;
    float target[3] = {};
    uint32_t start = 0;
};

namespace replayglide {

constexpr uint32_t kMoveMs = 1000;
constexpr float kShare = 0.1f;

// One frame of the glide of `pos` at time `now`; true once the glide has arrived (pos is then
// exactly the target and the caller clears the move).
bool Step(const SReplayMove& move, float (&pos)[3], uint32_t now);
// One frame of a dancer's glide: its base position moves, and the move is cleared once it has
// arrived (true) or when the dancer is gone (null; false).
bool StepDancer(SReplayMove& move, CDancer* d, uint32_t now);

} // namespace replayglide

namespace replayhearts {

constexpr int kCouples = 3;
constexpr uint8_t kMostHearts = 20;

enum EHeartHit { HEART_NONE, HEART_COUNT, HEART_LOW_MARK, HEART_HIGH_MARK };

// What a heart event (kind 12) of seat byte `code` does: seats 0..5 raise side (seat mod 2) of
// couple seat / 2; codes 224..239 set the low mark and 240.. the high mark of couple code mod 16.
// Anything else, or a couple past the third, is HEART_NONE.
struct SHeartHit {
    EHeartHit what = HEART_NONE;
    int couple = -1;
    int side = 0;
};
SHeartHit Decode(uint8_t code);

// A couple's counter grows by one and stops at twenty.
void Raise(uint8_t& count);

} // namespace replayhearts

namespace replaysteps {

// A recorded dance step of a seat list: the segment index (offset 4) and its parameter, the
// seconds the segment is danced in (offset 12).
struct SStep {
    int32_t segment = 0;
    float parameter = 0.0f;
};
SStep Read(const SReplaySeatRecord& record);

} // namespace replaysteps
