/*
 * Small stateless helpers for playback: easing a dancer towards a move's target, splitting a heart
 * code into its parts, and picking two fields out of a seat record. StepDancer wraps Step, writing
 * the position back and clearing the move on arrival.
 */
#include "state/replay/ReplayGlide.h"

#include <cstring>

#include "avatar/Dancer.h"
#include "note/replay/ReplayTypes.h"

namespace replayglide {

bool Step(const SReplayMove& move, float (&pos)[3], uint32_t now)
{
    // Unsigned subtraction keeps the elapsed time right when the clock wraps. The share is taken
    // per call, so the number of calls shapes the path.
    if (now - move.start < kMoveMs) {
        for (int k = 0; k < 3; ++k)
            pos[k] = pos[k] * (1.0f - kShare) + move.target[k] * kShare;
        return false;
    }
    for (int k = 0; k < 3; ++k)
        pos[k] = move.target[k];
    return true;
}

bool StepDancer(SReplayMove& move, CDancer* d, uint32_t now)
{
    if (!d) {
        move = SReplayMove{};
        return false;
    }
    float pos[3] = {d->m_vBasePos.x, d->m_vBasePos.y, d->m_vBasePos.z};
    const bool arrived = Step(move, pos, now);
    d->m_vBasePos = {pos[0], pos[1], pos[2]};
    if (arrived)
        move = SReplayMove{};
    return arrived;
}

} // namespace replayglide

namespace replayhearts {

SHeartHit Decode(uint8_t code)
{
    SHeartHit hit;
    // Low codes pack couple and side: 1 is couple 0, side 1. From 224 the low four bits are the
    // couple, so 240 is couple 0's high mark.
    if (code < 2 * kCouples) {
        hit.what = HEART_COUNT;
        hit.couple = code / 2;
        hit.side = code & 1;
    } else if (code >= 224 && (code & 15) < kCouples) {
        hit.what = code < 240 ? HEART_LOW_MARK : HEART_HIGH_MARK;
        hit.couple = code & 15;
    }
    return hit;
}

void Raise(uint8_t& count)
{
    if (count < kMostHearts)
        ++count;
}

} // namespace replayhearts

namespace replaysteps {

SStep Read(const SReplaySeatRecord& record)
{
    SStep step;
    std::memcpy(&step.segment, record.bytes + 4, 4);
    std::memcpy(&step.parameter, record.bytes + 12, 4);
    return step;
}

} // namespace replaysteps
