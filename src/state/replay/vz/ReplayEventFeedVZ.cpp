/*
 * Walks the stored events once, in order, and turns each back into a recorder call. A
 * version-dependent test splits them: kinds without a call of their own go through the general
 * AddEvent with four words, the rest through a switch that picks out the bytes and words their
 * call takes. Nothing is returned; the result is the recorder's state.
 */
#include "state/replay/vz/ReplayEventFeedVZ.h"

#include "note/replay/ReplayRecorder.h"

namespace vzreplayevents {

namespace {

constexpr int kFirstTag = 5;
constexpr int kSecondTag = 6;
constexpr int kDroppedKind = 27;

// Kinds 32..35 have their own calls from version 6 on; kind 36 only in version 6.
bool OwnCall(int tag, int kind)
{
    if (kind == 13 || (kind >= 25 && kind <= 31))
        return true;
    // In a version 5 file these kinds go through AddEvent, which gets the words at 16 to 28 and
    // none of the fields from 32 on.
    if (kind >= 32 && kind <= 35)
        return tag != kFirstTag;
    if (kind == 36)
        return tag == kSecondTag;
    return false;
}

} // namespace

void Feed(CReplayRecorder& recorder, int tag, const std::vector<SReplayEvent>& events)
{
    recorder.StartRecording();
    for (const SReplayEvent& e : events) {
        const int seat = e.seat;
        const uint32_t t = e.time;
        // Tested before OwnCall, which would accept 27 as part of 25..31.
        if (e.kind == kDroppedKind)
            continue;
        if (!OwnCall(tag, e.kind)) {
            recorder.AddEvent(seat, e.kind, t, e.Word(16), e.Word(20), e.Word(24), e.Word(28));
            continue;
        }
        switch (e.kind) {
        case 13:
            recorder.AddSeatEvent2(seat, 13, t, e.Byte(33), e.Byte(34));
            break;
        case 25:
        case 26:
            recorder.AddByteEvent(e.kind, t, e.Byte(32));
            break;
        case 28:
            recorder.AddEventKind28(seat, t, e.Byte(32), e.Byte(33));
            break;
        case 29:
            recorder.AddEventKind29(seat, t, e.Word(28), e.Word(36), e.Byte(32), e.Byte(33), e.Word(40), e.Word(16),
                                    e.Byte(34));
            break;
        case 30:
            recorder.AddEventKind30(seat, t, e.Word(28), e.Byte(32), e.Byte(33), e.Byte(34));
            break;
        case 31:
            recorder.AddEventKind31(seat, t, e.Byte(32), e.Byte(33), e.Byte(34), e.Word(16));
            break;
        case 32:
            recorder.AddEventKind32(seat, t, e.Byte(32), e.Byte(33) != 0);
            break;
        case 33:
            recorder.AddVZEvent(seat, t, e.Word(28), e.Word(36), e.Byte(32), e.Byte(33), e.Word(40), e.Word(16));
            break;
        case 34:
            recorder.AddVZEvent2(seat, t, e.Word(28), e.Byte(32), e.Byte(33), e.Byte(34));
            break;
        case 35:
            recorder.AddEventKind35(seat, t);
            break;
        case 36:
            recorder.AddVZEvent3(seat, t);
            break;
        // A kind that OwnCall accepts but that has no case here would be lost silently, so the two
        // must change together.
        default:
            break;
        }
    }
}

} // namespace vzreplayevents
