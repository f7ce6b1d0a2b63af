/*
 * Passes the server time and delay of a time-sample answer on to the normal timer, and drops an
 * answer that lacks either value.
 */
#include "state/matchlobby/LobbyTimeSample.h"

#include "net/Msg.h"
#include "platform/clock/NormalTimer.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"

void HandleTimeSampleAck(CMsg* msg)
{
    if (!msg)
        return;
    int32_t serverTime = 0;
    int32_t delay = 0;
    msg->Read(serverTime).Read(delay);
    if (msg->HasError()) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, ".\\state\\StateMatchLobby", __LINE__, "HandleTimeSampleAck",
                       "a time sample without its two values is dropped");
        return;
    }
    // With no instance manager or no timer the sample is quietly ignored.
    CInstanceMgr* instance = CInstanceMgr::Get();
    if (INormalTimer* timer = instance ? instance->GetNormalTimer() : nullptr)
        timer->CheckTimeSample(serverTime, delay);
}
