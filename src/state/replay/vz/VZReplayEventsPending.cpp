// Stand-ins for the recorded events' handlers until they are built: each logs once that the
// recorded events are not played yet, so a replay shows its screen and dancers without them.
#include "state/replay/vz/StateReplayVZ.h"

void CStateReplay_VZ::DispatchDueEvents() { LogNotYet(0, "the recorded events are not played yet"); }

void CStateReplay_VZ::ApplyDueSequences() { LogNotYet(3, "the recorded arrow sequences are not played yet"); }

void CStateReplay_VZ::PlayDueMoves() { LogNotYet(4, "the recorded dance moves are not played yet"); }
