/*
 * Supplies the broadcast code with its clock, state number and call switch. Each reader first
 * tries its entry in one shared context and calls it if set; otherwise it asks the client's own
 * service, giving time 0 or a switch that is off when that service does not exist.
 */
#include "dialog/notice/NoticeContext.h"

#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/StateMgrAccess.h"
#include "system/options/GameOption.h"

SNoticeContext& NoticeContext()
{
    static SNoticeContext context;
    return context;
}

uint32_t NoticeNow()
{
    if (const auto& now = NoticeContext().now)
        return now();
    CInstanceMgr* inst = CInstanceMgr::Get();
    ILocalTime* clock = inst ? inst->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

int NoticeCurrentState()
{
    if (const auto& state = NoticeContext().currentState)
        return state();
    return GetCurrentStateNumber();
}

bool NoticeCallSwitch()
{
    if (const auto& on = NoticeContext().callSwitch)
        return on();
    const CGameOption* options = CGameOption::Get();
    return options && options->GetCallOpen();
}
