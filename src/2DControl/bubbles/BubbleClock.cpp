/*
 * Reaches the local clock through the instance manager and lets that clock test and restart the
 * caller's timer.
 */
#include "2DControl/bubbles/BubbleClock.h"

#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"

namespace Ctl2D {

bool LocalElapsed(uint32_t* last, uint32_t interval) {
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock && clock->IsElapsed(last, interval, true);
}

} // namespace Ctl2D
