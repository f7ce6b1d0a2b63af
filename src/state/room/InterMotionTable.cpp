#include "state/room/InterMotionTable.h"

namespace intermotion {

// Generated from the motion table of the room's design; 20 rows in index order.
const SRow kTable[kRows] = {
#include "state/room/InterMotionRows.inc"
};

int IndexOf(uint32_t card, uint8_t number, int current)
{
    // Each card's rows start at its first row's index: the motion number counts from 1.
    for (int i = 0; i < kRows; ++i)
        if (kTable[i].card == card)
            return i + int(number) - 1;
    return current;
}

int FindRow(uint32_t card, uint8_t number)
{
    for (int i = 0; i < kRows; ++i)
        if (kTable[i].card == card && kTable[i].number == number)
            return i;
    return -1;
}

} // namespace intermotion
