/*
 * Gives the stage code its time and game state number, asking the instance manager for its clock
 * on each call.
 */
#include "system/stage/StageClock.h"

#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/StateMgrAccess.h"

namespace {
ILocalTime* Clock()
{
    CInstanceMgr* mgr = CInstanceMgr::Get();
    return mgr ? mgr->GetLocalTime() : nullptr;
}
} // namespace

uint32_t StageNow()
{
    ILocalTime* clock = Clock();
    return clock ? clock->GetTime() : 0;
}

bool StageElapsed(uint32_t* stamp, uint32_t interval)
{
    ILocalTime* clock = Clock();
    // Without a clock this is false and the stamp stays untouched, so timed shows stand still.
    return clock && clock->IsElapsed(stamp, interval, true);
}

namespace {
StageStateSource g_stateSource = nullptr;
}

int StageCurrentState()
{
    return g_stateSource ? g_stateSource() : GetCurrentStateNumber();
}

void SetStageStateSource(StageStateSource source)
{
    g_stateSource = source;
}
