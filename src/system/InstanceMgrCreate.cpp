// The program's own construction of the instance manager: the objects come from the libraries'
// factories. Kept apart so that tests that hand in their own objects need no network client.
#include "system/InstanceMgr.h"

#include "net/NetHandler.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"

extern CInstanceMgr* g_instanceMgr;

CInstanceMgr::CInstanceMgr()
{
    g_instanceMgr = this;
    m_normalTimer = CreateNormalTimer();
    m_localTime = CreateLocalTime();
    SetNormalTime(m_normalTimer);
    m_netHandler = CreateQN();
    RegisterMsgIds();
}

