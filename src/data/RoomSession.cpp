/*
 * A newer session takes over the slot, and destroying an older one does not empty it.
 */
#include "data/RoomSession.h"

namespace {
CRoomSession* g_roomSession = nullptr;
}

CRoomSession::CRoomSession()
{
    g_roomSession = this;
}

CRoomSession::~CRoomSession()
{
    if (g_roomSession == this)
        g_roomSession = nullptr;
}

CRoomSession* CRoomSession::Get()
{
    return g_roomSession;
}
