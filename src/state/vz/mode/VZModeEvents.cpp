/*
 * Releases and calls the play mode's listener lists, and packs a step into the fixed record that
 * the replay keeps, by way of a summary stamped with the song position.
 */
#include "state/vz/mode/VZModeEvents.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

void DeletePtrVector(VZListenerList& list)
{
    while (!list.empty()) {
        delete list.back();
        list.pop_back();
    }
    // Popping keeps the capacity; swapping with an empty temporary gives the memory back.
    VZListenerList().swap(list);
}

void NotifyListeners(const VZListenerList& list, const void* a, const void* b, const void* c)
{
    // By index: a listener may add another to the list it is called from.
    for (size_t i = 0; i < list.size(); ++i)
        list[i]->OnEvent(a, b, c);
}

SVZSequenceSummary SVZSequenceSummary::From(const VZStep& step, uint32_t position)
{
    SVZSequenceSummary s;
    s.position = position;
    // Count and keys are cut to their low 8 bits.
    s.count = static_cast<uint8_t>(step.count);
    for (int k = 0; k < VZStep::kMaxKeys; ++k) {
        s.keys[k] = static_cast<uint8_t>(step.keys[k]);
        s.times[k] = static_cast<int32_t>(step.times[k]);
    }
    s.spare = step.spare;
    s.reverseMask = step.reverseMask;
    s.matched = step.matched;
    s.hardPetMask = step.hardPetMask;
    s.petMask = step.petMask;
    return s;
}

SReplayStepRecord SVZSequenceSummary::ToRecord() const
{
    // Field by field, so that the padding bytes are zero whatever the summary's memory held.
    SReplayStepRecord r;
    uint8_t* b = r.bytes;
    std::memcpy(b + offsetof(SVZSequenceSummary, position), &position, 4);
    b[offsetof(SVZSequenceSummary, count)] = count;
    std::memcpy(b + offsetof(SVZSequenceSummary, keys), keys, sizeof keys);
    std::memcpy(b + offsetof(SVZSequenceSummary, times), times, sizeof times);
    std::memcpy(b + offsetof(SVZSequenceSummary, spare), &spare, 4);
    std::memcpy(b + offsetof(SVZSequenceSummary, reverseMask), &reverseMask, 4);
    b[offsetof(SVZSequenceSummary, matched)] = matched;
    std::memcpy(b + offsetof(SVZSequenceSummary, hardPetMask), &hardPetMask, 4);
    std::memcpy(b + offsetof(SVZSequenceSummary, petMask), &petMask, 4);
    return r;
}
