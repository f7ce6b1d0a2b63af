/*
 * Owns the six pot records from construction to destruction, hands out the newest session through
 * one process-wide pointer, and keeps the resident slots pointing at player records that move or
 * go away.
 */
#include "data/room/CohabitRoomSession.h"

namespace {
CCohabitRoomSession* g_cohabitSession = nullptr;
}

CCohabitRoomSession::CCohabitRoomSession()
{
    for (CohabitPotState*& pot : pots)
        pot = new CohabitPotState();
    g_cohabitSession = this;
}

CCohabitRoomSession::~CCohabitRoomSession()
{
    for (CohabitPotState*& pot : pots) {
        delete pot;
        pot = nullptr;
    }
    residents[0] = residents[1] = nullptr;
    // A session built later has taken the pointer over, so an older one leaves it alone.
    if (g_cohabitSession == this)
        g_cohabitSession = nullptr;
}

CCohabitRoomSession* CCohabitRoomSession::Get()
{
    return g_cohabitSession;
}

void CCohabitRoomSession::OnRecordMoved(const CPlayerInfo* gone, CPlayerInfo* now)
{
    for (CPlayerInfo*& resident : residents)
        if (resident == gone)
            resident = now;
}

void CCohabitRoomSession::ResetPots()
{
    for (CohabitPotState* pot : pots)
        if (pot)
            *pot = CohabitPotState();
}
