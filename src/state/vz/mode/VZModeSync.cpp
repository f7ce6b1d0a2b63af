/*
 * Picks the start level and the two ladder numbers by mode byte, then leaves the judging to
 * JudgeLadder.
 */
#include "state/vz/mode/VZModeSync.h"

CVZSequencer* CVZModeSync::Init(uint8_t mode, int32_t seed) { return InitGroup(mode, seed, mode == 4 ? 6 : 1); }

void CVZModeSync::Judge(int32_t)
{
    if (modeByte == 4)
        JudgeSyncEight();
    else
        JudgeSync();
}

void CVZModeSync::JudgeSync() { JudgeLadder({6, 5}); }

void CVZModeSync::JudgeSyncEight() { JudgeLadder({7, 6}); }
