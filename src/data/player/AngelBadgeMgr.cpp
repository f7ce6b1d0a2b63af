#include "data/player/AngelBadgeMgr.h"

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"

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

bool CAngelBadgeMgr::LoadBadges()
{
    m_smallBadges.clear();
    m_bigBadges.clear();
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!pics)
        return false;
    SetCurrentPackage("Datas\\UI.bin");
    pics->GetPic("AngelBadge\\Angel_Badge_Small.an", &m_smallBadges);
    pics->GetPic("AngelBadge\\Angel_Badge_Big.an", &m_bigBadges);
    return m_smallBadges.size() == kBadgeFrames && m_bigBadges.size() == kBadgeFrames;
}

bool CAngelBadgeMgr::CanRankUp() const
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!own)
        return false;
    constexpr int kLast = int(sizeof(kRankPoints) / sizeof(kRankPoints[0])) - 1;
    const int next = own->m_angelLevel + 1;
    return own->m_angelPoints >= kRankPoints[next > kLast ? kLast : next];
}
