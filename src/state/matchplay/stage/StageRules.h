#pragma once
// The rules of a stage match that need no state: the local player's stage score, the computer
// dancer's running score, the two progress bars with their marker, the round schedule's next
// panel effect, the round's winners and the final flag of the stage dialog. The stage state
// (state 12) calls them every judgement and frame.
#include <cstdint>
#include <vector>

namespace stage {

constexpr int32_t kOutLife = -150;

// The grade counters of the local dancer this round and its stored maximum combo.
struct SGradeCounts {
    int32_t grade4 = 0, grade3 = 0, grade2 = 0, badOrMiss = 0;
    int32_t maxCombo = 0;
};

// 50 x grade 4 + 40 x grade 3 + 20 x grade 2 - 10 x bad or miss + 18 x max combo, 0 when the
// sum is negative; summed in 64 bits and kept within i32.
int32_t StageScore(const SGradeCounts& counts);

// target x judged / notes in floating point, truncated towards zero; a round without notes or
// with a negative target counts 0.
int32_t ComputerScore(int32_t target, int32_t judged, int32_t notes);

// What the three progress controls show: bar A (the player leads or is level) or bar B (the
// computer dancer leads), each with its range 0..range and position, and the marker's x.
struct SStageBars {
    bool showA = false, showB = false;
    int64_t range = 0;
    int64_t position = 0; // clamped to 0..range, as the bar clamps it
    int32_t share = 0;    // the marker's share of bar A's width, 0..100
    float markerX = 0.0f;
};
// `notes` N, `target` T, `stageScore` S, `computerScore` K; `outOfLife`: the local dancer's life
// is at the floor; `barLeft` and `barWidth` W of bar A, `markerWidth` of the marker.
SStageBars StageBars(int32_t notes, int32_t target, int32_t stageScore, int32_t computerScore, bool outOfLife,
                     float barLeft, float barWidth, float markerWidth);

// A panel effect the server scheduled: {round, effect, remaining seconds}.
struct SScheduleEntry {
    uint8_t round = 0;
    uint8_t effect = 0;
    uint32_t remainingSeconds = 0;
};
// The effect of the current round's first entry that is due (`remaining` at or below its
// remaining seconds), removed from the list; entries of past rounds are dropped on the way.
// -1 when none is due. At most one effect a call.
int TakeScheduledEffect(std::vector<SScheduleEntry>& schedule, uint8_t round, uint32_t remaining);

// A human dancer wins the round when its score reaches the target; the computer dancer wins
// unless a human dancer does.
bool HumanWins(int32_t score, int32_t target);
bool ComputerWins(const std::vector<int32_t>& humanScores, int32_t target);

// The stage dialog shows the final table once the match is over, after the last round, or once
// the final ranking has come.
bool FinalDialog(bool matchOver, uint8_t round, bool rankingShown);

} // namespace stage
