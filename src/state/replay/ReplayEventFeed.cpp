/*
 * Hands a file's events back to the recorder, choosing by event kind which recorder call to make
 * and which bytes and words of the event it takes. Recording is started before the first event,
 * and kinds without a case of their own go through AddEvent.
 */
#include "state/replay/ReplayEventFeed.h"

#include "note/replay/ReplayRecorder.h"

namespace replayevents {

void Feed(CReplayRecorder& recorder, const std::vector<SReplayEvent>& events)
{
    recorder.StartRecording();
    for (const SReplayEvent& e : events) {
        const int seat = e.seat;
        switch (e.kind) {
        case 5:
        case 13:
            recorder.AddSeatEvent2(seat, e.kind, e.time, e.Byte(33), e.Byte(34));
            break;
        case 8:
        case 9:
            recorder.AddSeatEvent(seat, e.kind, e.time, e.Byte(32), e.Word(16), e.Word(20), e.Word(24));
            break;
        case 22:
        case 23:
            // The song state keeps a break's lengths in the three values as well.
            recorder.AddGameEventOfKind(seat, e.kind, e.time, e.Byte(32), e.Byte(33), e.Word(28), e.Word(16),
                                        e.Word(20), e.Word(24));
            break;
        case 24:
            // Word 28 goes first here but last in the default call, so arguments can't be copied
            // between cases.
            recorder.AddGameEvent2(seat, e.time, e.Word(28), e.Word(16), e.Word(20));
            break;
        default:
            recorder.AddEvent(seat, e.kind, e.time, e.Word(16), e.Word(20), e.Word(24), e.Word(28));
            break;
        }
    }
}

} // namespace replayevents
