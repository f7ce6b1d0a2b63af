/*
 * Compares whole quotients of q and last, so a jump over a boundary still announces.
 */
#include "state/PlayTimeSteps.h"

int PlayTimeReminderKind(uint32_t q, uint32_t last)
{
    if (q >= 20)
        return 0;
    if (q >= 14)
        return q / 2 > last / 2 ? 1 : -1;
    if (q == 12 || q == 13)
        return last != 12 ? 2 : -1;
    if (q / 4 > last / 4)
        return q >= 8 ? 3 : 4;
    return -1;
}
