#pragma once
// The events of a second-style replay file back into the recorder, each through the call that
// records its kind; which kinds have their own call depends on the file's version.
#include <vector>

#include "note/replay/ReplayTypes.h"

class CReplayRecorder;

namespace vzreplayevents {

// Puts the recorder into its recording state and re-adds the events in file order. Kind 27 is
// not kept; the recorder itself drops what comes after the song's end (kind 7) but kind 13.
void Feed(CReplayRecorder& recorder, int tag, const std::vector<SReplayEvent>& events);

} // namespace vzreplayevents
