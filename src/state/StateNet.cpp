/*
 * Looks the network client up through the instance manager on every call and keeps no pointer of
 * its own, so a client that appears later is picked up by the next call.
 */
#include "state/StateNet.h"

#include "net/Msg.h"
#include "net/NetHandler.h"
#include "state/StateMgr.h"
#include "system/InstanceMgr.h"

namespace {
INetHandler* Net()
{
    CInstanceMgr* instance = CInstanceMgr::Get();
    return instance ? instance->GetNetHandler() : nullptr;
}
} // namespace

INetHandler* StateNetHandler()
{
    return Net();
}

bool StateNetSend(const CMsg& msg, int flag)
{
    INetHandler* net = Net();
    return net && net->Send(msg, flag, 0);
}

bool StateNetIsConnected()
{
    INetHandler* net = Net();
    return net && net->IsConnected();
}

void StateNetSendEmpty(uint16_t id)
{
    if (INetHandler* net = Net()) {
        CMsg msg;
        msg.ID(id);
        net->Send(msg, 0, 0);
    }
}

void StateNetAttach(CStateMgr* mgr)
{
    if (INetHandler* net = Net())
        net->AddListener(MakeNetDelegate(mgr, &CStateMgr::OnNetMsg));
}

void StateNetDetach(CStateMgr* mgr)
{
    // Built from the same manager and method as in StateNetAttach, because that pair identifies
    // the listener to remove.
    if (INetHandler* net = Net())
        net->RemoveListener(MakeNetDelegate(mgr, &CStateMgr::OnNetMsg));
}
