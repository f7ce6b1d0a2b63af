#pragma once
// The local clock and the sound effects as the results dialogs use them.
#include <cstdint>

// The local clock's time (0 without an instance manager).
uint32_t StatisNow();
// ILocalTime::IsElapsed on the local clock (false without one).
bool StatisElapsed(uint32_t* stamp, uint32_t ms, bool reset);
// A sound effect through the state services (nothing without the sound module).
void StatisSound(int effect);
// A warning about bad input in the run-time log.
void StatisWarn(const char* function, const char* message);
