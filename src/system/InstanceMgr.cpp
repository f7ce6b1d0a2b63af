/*
 * Owns the game timer, local clock and network client and publishes itself through one global
 * slot. Construction hands the timer to the network library before registering the message ids.
 * Replacing the timer or destroying the manager first takes the old timer away from the library,
 * then deletes it.
 */
#include "system/InstanceMgr.h"

#include "net/NetHandler.h"
#include "platform/clock/LocalTime.h"
#include "platform/clock/NormalTimer.h"

// Has external linkage because the default constructor, in a source file of its own, fills the
// same slot.
extern CInstanceMgr* g_instanceMgr;
CInstanceMgr* g_instanceMgr = nullptr;

// The log-in and server-selection family, the option messages 2039, 2041 and 2066 and the probe
// answer 10001.
const uint16_t CInstanceMgr::kEncMsgIds[kEncMsgIdCount] = {1000, 1002, 1009, 1004, 10001, 2041,
                                                           2039, 2066, 1011, 1013, 1015, 1006};

CInstanceMgr::CInstanceMgr(INormalTimer* timer, ILocalTime* localTime, INetHandler* net)
    : m_normalTimer(timer), m_localTime(localTime), m_netHandler(net)
{
    g_instanceMgr = this;
    SetNormalTime(m_normalTimer);
    RegisterMsgIds();
}

void CInstanceMgr::RegisterMsgIds()
{
    SetEncMsgId(kEncMsgIds, kEncMsgIdCount);
    SetUnansweredMsgIds({kKeepAliveId, kProbeAnswerId});
}

CInstanceMgr::~CInstanceMgr()
{
    // The network library keeps the timer: it must not hold it past its deletion.
    if (GetNormalTime() == m_normalTimer)
        SetNormalTime(nullptr);
    delete m_normalTimer;
    m_normalTimer = nullptr;
    delete m_localTime;
    m_localTime = nullptr;
    delete m_netHandler;
    m_netHandler = nullptr;
    // A manager made later may hold the slot by now, and then it keeps it.
    if (g_instanceMgr == this)
        g_instanceMgr = nullptr;
}

void CInstanceMgr::SetNormalTimer(INormalTimer* timer)
{
    // Without this test, passing the current timer again would delete the object that stays in
    // use.
    if (timer == m_normalTimer)
        return;
    INormalTimer* old = m_normalTimer;
    m_normalTimer = timer;
    SetNormalTime(m_normalTimer);
    delete old;
}

CInstanceMgr* CInstanceMgr::Get()
{
    return g_instanceMgr;
}
