#pragma once
// The play mode's event lists: each list holds owned listeners that receive the event's
// arguments as pointers (up to three; unused ones are null), called in list order.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "note/replay/ReplayTypes.h"
#include "state/vz/mode/VZStep.h"

class IVZModeListener {
public:
    virtual ~IVZModeListener() = default;
    virtual void OnEvent(const void* a, const void* b, const void* c) = 0;
};

// A listener made of a callable (the state binds its member operations through it).
class CVZModeListener final : public IVZModeListener {
public:
    using Callback = std::function<void(const void*, const void*, const void*)>;
    explicit CVZModeListener(Callback callback) : m_callback(std::move(callback)) {}
    void OnEvent(const void* a, const void* b, const void* c) override
    {
        if (m_callback)
            m_callback(a, b, c);
    }

private:
    Callback m_callback;
};

using VZListenerList = std::vector<IVZModeListener*>;

// Deletes every listener, last first, and frees the list's storage.
void DeletePtrVector(VZListenerList& list);
void NotifyListeners(const VZListenerList& list, const void* a, const void* b = nullptr, const void* c = nullptr);

enum EVZModeEvent {
    VZEV_JUDGED = 0,         // grade (int32), perfect streak (uint8), typed count x 256 + typed row (int32)
    VZEV_CHANCE_STARTED = 1, // chance kind + 1 (uint8)
    VZEV_FINISH_MOVE = 2,    // finish ready before the judgement (bool)
    VZEV_CRAZY_FINALE_JUDGED = 3, // finale flag (bool), grade (int32)
    VZEV_NONE = 4,
    VZEV_SONG_OVER = 5,      // bool 0
    VZEV_LEVEL_CHANGED = 6,  // level (uint8), chance active x 256 + finish ready (int32), gauge (float)
    // The crazy finale's countdown, each with int32 0: the ready picture shows (7), the start
    // picture (8), the digits (9), the digits end as the finale's bar begins (10).
    VZEV_CRAZY_STAGE_0 = 7,
    VZEV_CRAZY_STAGE_1 = 8,
    VZEV_CRAZY_STAGE_2 = 9,
    VZEV_CRAZY_STAGE_3 = 10,
    VZEV_CRAZY_SKIPPED = 11,     // the skip flag (bool): the finale's bar was a skipped report
    VZEV_PET_ROUND_NEXT = 12,    // level (uint8), pet round (bool)
    VZEV_PET_ROUND_JUDGED = 13,  // as VZEV_JUDGED
    VZEV_LIST_COUNT = 14
};

// One entry of the sequence and input histories (the replay's step record, 136 bytes).
struct SVZSequenceSummary {
    uint32_t position = 0; // smoothed music position (ms) of the change
    uint8_t count = 0;
    uint8_t keys[VZStep::kMaxKeys] = {};
    int32_t times[VZStep::kMaxKeys] = {};
    int32_t spare = 0;
    uint32_t reverseMask = 0;
    uint8_t matched = 0;
    uint32_t hardPetMask = 0;
    uint32_t petMask = 0;

    static SVZSequenceSummary From(const VZStep& step, uint32_t position);
    // The entry as the replay file keeps it (its bytes as they are, padding zeroed).
    SReplayStepRecord ToRecord() const;
};
static_assert(sizeof(SVZSequenceSummary) == 136, "a summary is one replay step record");
