/*
 * Keeps the latest constructed game manager in one slot, which only that object clears.
 */
#include "system/GameMgr.h"

namespace {
IGameMgr* g_pGameMgr = nullptr;
}

IGameMgr::IGameMgr()
{
    g_pGameMgr = this;
}

IGameMgr::~IGameMgr()
{
    if (g_pGameMgr == this)
        g_pGameMgr = nullptr;
}

IGameMgr* IGameMgr::Get()
{
    return g_pGameMgr;
}
