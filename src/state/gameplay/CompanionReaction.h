#pragma once
// A companion's reaction at the end of a team or couple song: the pet of the player's record plays
// a random motion of a pet situation (a growth pet its own fixed motion), else the baby a random
// motion of a baby situation. The PK ending and the couple song-end dance share it.
#include <cstdint>

class CDancer;
class CPlayerInfo;

namespace gameplay {

void PlayCompanionReaction(CDancer* dancer, const CPlayerInfo* player, uint32_t petSituation, uint32_t babySituation,
                           bool loop, uint32_t fixedMotion = 0);

} // namespace gameplay
