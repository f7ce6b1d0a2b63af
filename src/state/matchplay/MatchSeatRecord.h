#pragma once
// The per-seat replay record of a match round: seat, segment, the note track's record kind, the
// time value (float), score, life and the round (where the recorder files it).
#include <cstdint>

#include "note/replay/ReplayTypes.h"

namespace matchplay {

SReplaySeatRecord SeatRecord(uint8_t seat, uint32_t segment, uint32_t kind, float value, int32_t score, int32_t life,
                             uint32_t round);

} // namespace matchplay
