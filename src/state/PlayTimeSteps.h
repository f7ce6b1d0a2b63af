#pragma once
// The quarter-hour rules of the play-time reminder, shared by the router's online-time message
// and the results dialogs, so that a level is announced once whichever sees it first.
#include <cstdint>

// The reminder text (0..4) for a new quarter-hour step `q` after the last shown step `last`
// (q > last), or -1 when this step is not announced.
int PlayTimeReminderKind(uint32_t q, uint32_t last);
