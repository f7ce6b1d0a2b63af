// Break dances (see BreakDance.h).
#include "state/gameplay/BreakDance.h"

#include "avatar/Dancer.h"
#include "system/motion/DanceSeq.h"

namespace gameplay {

// Turns down a bad level before it touches the dancer; a missing sequence or segment skips only
// the dance, and 2999 ms counts as 2 seconds.
bool StartBreakDance(CDancer& d, int level, int32_t lengthMs)
{
    if (level < 0 || level > 2)
        return false;
    const CDanceSeq* seq = d.m_pBreakSeq[level].get();
    if (const CDanceSeq::SSegment* seg = seq ? seq->GetSegment(0) : nullptr) {
        d.SetDanceSequence(seg, float(lengthMs / 1000));
        d.PlayNextDanceStep();
    }
    d.StartBreakEffect();
    return true;
}

} // namespace gameplay
