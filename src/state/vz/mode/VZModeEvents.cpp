#include "state/vz/mode/VZModeEvents.h"

#include <algorithm>

void DeletePtrVector(VZListenerList& list)
{
    while (!list.empty()) {
        delete list.back();
        list.pop_back();
    }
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
