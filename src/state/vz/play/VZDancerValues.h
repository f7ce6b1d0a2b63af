#pragma once
// What a new stage dancer of the second play style takes from its player's record, shared by the
// song state and its replay.
#include <cstdint>

class CDancerVZ;
class CPlayerInfo;

namespace vzplay {

// Name, costume flags, life 1000 / 1000, gauge 400, record value 5, the hand trail of the
// stage's seven trail items, the body bones, the name colour, the companion's species and the
// appearance byte.
void TakePlayerValues(CDancerVZ& dancer, const CPlayerInfo& player, uint8_t colour);

} // namespace vzplay
