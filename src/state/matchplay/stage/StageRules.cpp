/*
 * Works out a stage round's scores, bars, due effects and winners from plain values, with no state
 * kept between calls. The two scores feed StageBars, which picks the leader's bar and places the
 * marker, while the win rules compare a dancer's score with the round's target. The schedule is
 * the one argument changed: a due effect is removed as it is returned.
 */
#include "state/matchplay/stage/StageRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stage {

namespace {

int32_t ClampI32(int64_t v)
{
    return int32_t(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

int32_t StageScore(const SGradeCounts& c)
{
    // Ten of grade 4, five of grade 3, two of grade 2, one miss and a maximum combo of 12 give 500
    // + 200 + 40 - 10 + 216 = 946.
    const int64_t sum = 50 * int64_t(c.grade4) + 40 * int64_t(c.grade3) + 20 * int64_t(c.grade2) -
                        10 * int64_t(c.badOrMiss) + 18 * int64_t(c.maxCombo);
    return sum < 0 ? 0 : ClampI32(sum);
}

int32_t ComputerScore(int32_t target, int32_t judged, int32_t notes)
{
    if (notes <= 0 || target <= 0)
        return 0;
    const double value = double(target) * double(judged) / double(notes);
    return ClampI32(int64_t(std::trunc(value)));
}

SStageBars StageBars(int32_t notes, int32_t target, int32_t stageScore, int32_t computerScore, bool outOfLife,
                     float barLeft, float barWidth, float markerWidth)
{
    SStageBars bars;
    // Puts the marker's centre, not its left edge, on the bar's left end.
    const float x0 = barLeft - markerWidth / 2.0f;
    if (outOfLife) {
        bars.showB = true;
        bars.range = 1;
        bars.markerX = x0;
        return bars;
    }
    // A negative target counts as none; the sums run in 64 bits.
    const int64_t t = std::max<int32_t>(target, 0);
    const int64_t n = std::max<int32_t>(notes, 0);
    const int64_t s = stageScore;
    const int64_t k = computerScore;
    int64_t share = 0;
    if (s >= k) {
        bars.showA = true;
        // 68 is the 50 of grade 4 plus 18 of combo, so room is how far a perfect round can pass
        // the target.
        const int64_t room = 68 * n - t;
        if (room <= 0) {
            // A target at or past 68 per note leaves the bar no range: the player's lead is
            // shown whole, the marker at the right end.
            bars.range = 1;
            bars.position = 1;
            share = 100;
        } else {
            // With 100 notes and a target of 2000, room is 4800 and the range 19200; level scores
            // sit at 9600, share 50.
            bars.range = 4 * room;
            const int64_t p = 2 * room + (s - k);
            bars.position = std::clamp<int64_t>(p, 0, bars.range);
            share = t + s == 0 ? 0 : p * 100 / bars.range;
        }
    } else {
        bars.showB = true;
        // A level score would again be the middle: target 2000, player 300 and computer 500 give
        // 1800 of 4000, share 45.
        bars.range = 2 * t;
        const int64_t p = t + s - k;
        bars.position = std::clamp<int64_t>(p, 0, bars.range);
        share = k == 0 || bars.range == 0 ? 0 : p * 100 / bars.range;
    }
    bars.share = int32_t(std::clamp<int64_t>(share, 0, 100));
    bars.markerX = x0 + float(bars.share) * barWidth / 100.0f;
    return bars;
}

int TakeScheduledEffect(std::vector<SScheduleEntry>& schedule, uint8_t round, uint32_t remaining)
{
    // Entries of rounds already over can never be shown: dropped, so that they hold nothing back.
    schedule.erase(std::remove_if(schedule.begin(), schedule.end(),
                                  [round](const SScheduleEntry& e) { return e.round < round; }),
                   schedule.end());
    for (auto it = schedule.begin(); it != schedule.end(); ++it) {
        if (it->round != round)
            continue;
        // The first entry of this round decides alone; a later one waits behind it even if due.
        if (remaining > it->remainingSeconds)
            return -1;
        const int effect = it->effect;
        schedule.erase(it);
        return effect;
    }
    return -1;
}

bool HumanWins(int32_t score, int32_t target)
{
    return score >= target;
}

bool ComputerWins(const std::vector<int32_t>& humanScores, int32_t target)
{
    // An empty list yields true.
    return std::none_of(humanScores.begin(), humanScores.end(), [target](int32_t s) { return HumanWins(s, target); });
}

bool FinalDialog(bool matchOver, uint8_t round, bool rankingShown)
{
    return matchOver || round > 3 || rankingShown;
}

} // namespace stage
