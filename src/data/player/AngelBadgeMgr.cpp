/*
 * Answers whether a song's values meet an angel task or a challenge condition and whether the own
 * player can rank up, and loads the badge pictures. CreateChallenge stores the id beside the
 * challenge object, and CheckCondition finds the table row by that id alone, so its answers
 * outlast DeleteChallenge. ShowSmallBadge goes through LoadBadges on each call, which empties and
 * refills the shared picture lists.
 */
#include "data/player/AngelBadgeMgr.h"

#include "2DControl/CtlStatic.h"
#include "data/DataNet.h"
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
    // The search ends at the first open task of the kind, met or not; a later one is not looked at
    // until this one is marked done.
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
    m_badgesLoaded = false;
    CUIPicMgr* pics = CUIPicMgr::Get();
    if (!pics)
        return false;
    SetCurrentPackage("Datas\\UI.bin");
    pics->GetPic("AngelBadge\\Angel_Badge_Small.an", &m_smallBadges);
    pics->GetPic("AngelBadge\\Angel_Badge_Big.an", &m_bigBadges);
    // A list may hold frames although the answer is false, because one wrong count fails both.
    m_badgesLoaded = m_smallBadges.size() == kBadgeFrames && m_bigBadges.size() == kBadgeFrames;
    return m_badgesLoaded;
}

bool CAngelBadgeMgr::ShowSmallBadge(int rank, Ctl2D::CCtlStatic* picture)
{
    if (!LoadBadges())
        return false;
    if (rank < 1 || rank > 10 || !picture)
        return false;
    picture->SetPicture(m_smallBadges[size_t(rank - 1)]);
    return true;
}

bool CAngelBadgeMgr::CanRankUp() const
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    const CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr;
    if (!own)
        return false;
    constexpr int kRanks = int(sizeof(kRankPoints) / sizeof(kRankPoints[0]));
    const int next = own->m_angelLevel + 1;
    if (next >= kRanks) {
        DataLogWarning("AngelBadgeMgr.cpp", "CAngelBadgeMgr::CanRankUp",
                       "angel rank " + std::to_string(own->m_angelLevel) + " has no points for a next rank");
        return false;
    }
    // From rank 1 the entry read is kRankPoints[2], 320 points; from rank 8 it is the last one,
    // 28800.
    return own->m_angelPoints >= kRankPoints[next];
}

CAngelChallenge& CAngelBadgeMgr::CreateChallenge(uint8_t id)
{
    m_challengeId = id;
    m_challenge = std::make_unique<CAngelChallenge>(); // the former one is freed, not forgotten
    m_challenge->SetId(id);
    return *m_challenge;
}

bool CAngelBadgeMgr::CheckCondition(uint8_t kind, int32_t a, int32_t b) const
{
    using namespace angel;
    const SChallengeRow* row = ChallengeRow(m_challengeId);
    if (!row)
        return false;
    // A column of -1 lets every value from -1 up pass the >= tests, while MISS compares for
    // equality. For id 9, 2 COOL with 2 BAD pass kCool, but 5 COOL with 1 BAD fail.
    switch (kind) {
    case kCombo: return a == kAllCombo || a >= row->combo;
    case kScore: return a >= row->score;
    case kCool: return a >= row->cool && b >= row->bad;
    case kMiss: return a == row->miss;
    case kHitRate: return a >= row->hitRate;
    default: return false;
    }
}
