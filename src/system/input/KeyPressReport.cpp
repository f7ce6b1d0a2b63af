/*
 * Reads the key map's press counter into a message, passes it to the network handler, then clears
 * the counter.
 */
#include "system/input/KeyPressReport.h"

#include <algorithm>

#include "net/Msg.h"
#include "net/NetHandler.h"
#include "system/InstanceMgr.h"
#include "system/input/KeyMap.h"

CMsg BuildKeyPressCountMsg()
{
    CKeyMap* map = CKeyMap::Get();
    uint16_t count = map ? std::min<uint16_t>(map->GetPressCount(), 60000) : 0;
    CMsg msg(4076);
    msg.Write(count);
    return msg;
}

void SendKeyPressCount()
{
    CMsg msg = BuildKeyPressCountMsg();
    CInstanceMgr* inst = CInstanceMgr::Get();
    if (inst && inst->GetNetHandler())
        inst->GetNetHandler()->Send(msg, 0, 0);
    // Runs whether or not a handler was there, so presses from an unsent report are dropped.
    if (CKeyMap* map = CKeyMap::Get())
        map->SetPressCount(0);
}
