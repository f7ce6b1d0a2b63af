#pragma once
// The state manager's use of the network client held by the instance manager. Without an
// instance manager or network client these report "not connected" and send nothing.
#include <cstdint>

class CMsg;
class CStateMgr;
class INetHandler;

// The network client of the instance manager, or null.
INetHandler* StateNetHandler();
// Sends with the given send flag; false without a network client or when the send fails.
bool StateNetSend(const CMsg& msg, int flag);

bool StateNetIsConnected();
// Sends a message with an empty body (keep-alive, probe answer) with send flag 0.
void StateNetSendEmpty(uint16_t id);
// Registers and removes the state manager's router as the network client's listener.
void StateNetAttach(CStateMgr* mgr);
void StateNetDetach(CStateMgr* mgr);
