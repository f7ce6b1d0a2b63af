#pragma once
// A show-time break dance on a dancer: the first segment of the dancer's break sequence of a
// level (0..2, loaded one per level with the dancer) danced for the whole seconds of a length,
// and the break effect around it. The song and match states start their own and the other
// players' break dances this way.
#include <cstdint>

class CDancer;

namespace gameplay {

// False (and nothing started) for a level outside 0..2.
bool StartBreakDance(CDancer& d, int level, int32_t lengthMs);

} // namespace gameplay
