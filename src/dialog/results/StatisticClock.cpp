/*
 * Wraps the local clock, the sound service and the log so that callers need no null checks of
 * their own; when a service is absent, the call returns 0 or false, or does nothing.
 */
#include "dialog/results/StatisticClock.h"

#include "platform/clock/LocalTime.h"
#include "state/StateServices.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"

namespace {
ILocalTime* Clock()
{
    CInstanceMgr* inst = CInstanceMgr::Get();
    return inst ? inst->GetLocalTime() : nullptr;
}
} // namespace

uint32_t StatisNow()
{
    ILocalTime* clock = Clock();
    return clock ? clock->GetTime() : 0;
}

bool StatisElapsed(uint32_t* stamp, uint32_t ms, bool reset)
{
    ILocalTime* clock = Clock();
    // Without a clock the stamp is not touched, and a caller waiting on it keeps getting false.
    return clock && clock->IsElapsed(stamp, ms, reset);
}

void StatisSound(int effect)
{
    CStateServices& services = GetStateServices();
    if (services.playEffect)
        services.playEffect(effect, 0, 0);
}

void StatisWarn(const char* function, const char* message)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, ".\\dialog\\StatisticDlg", 0, function, message);
}
