#include "data/player/AngelBadgeMgr.h"

namespace {
CAngelBadgeMgr* g_pAngelBadgeMgr = nullptr;
}

CAngelBadgeMgr::CAngelBadgeMgr()
{
    g_pAngelBadgeMgr = this;
}

CAngelBadgeMgr::~CAngelBadgeMgr()
{
    if (g_pAngelBadgeMgr == this)
        g_pAngelBadgeMgr = nullptr;
}

CAngelBadgeMgr* CAngelBadgeMgr::Get()
{
    return g_pAngelBadgeMgr;
}

bool CAngelBadgeMgr::CheckTask(int32_t kind, int32_t value, int32_t value2) const
{
    for (const SAngelTask& task : m_tasks) {
        if (task.done || task.kind != kind)
            continue;
        const bool first = task.atMost ? value <= task.target : value >= task.target;
        const bool second = task.target2 < 0 || value2 >= task.target2;
        return first && second;
    }
    return false;
}
