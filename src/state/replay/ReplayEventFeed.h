#pragma once
// A read file's events go back into the recorder through the calls that recorded them, so the
// recorder keeps exactly what it would have kept while recording: nothing after the song end
// (kind 7) and no seat outside the ones an event may name.
#include <vector>

#include "note/replay/ReplayTypes.h"

class CReplayRecorder;

namespace replayevents {

// Starts the recorder's recording state and hands it every event in file order.
void Feed(CReplayRecorder& recorder, const std::vector<SReplayEvent>& events);

} // namespace replayevents
