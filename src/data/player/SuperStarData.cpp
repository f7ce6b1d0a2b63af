/*
 * Keeps a map from player name to star count behind a process-wide pointer, and sends the two
 * empty requests of the star agency. The constructor fills the pointer and the destructor empties
 * it, so `Get` returns null outside the object's life and callers must test it.
 */
#include "data/player/SuperStarData.h"

#include "data/DataNet.h"
#include "net/Msg.h"

namespace {
CSuperStarData* g_pSuperStarData = nullptr;
constexpr uint16_t kMsgStarsRequest = 63003;
constexpr uint16_t kMsgAgencyRequest = 63005;
} // namespace

CSuperStarData::CSuperStarData()
{
    g_pSuperStarData = this;
}

CSuperStarData::~CSuperStarData()
{
    // An instance that no longer holds the slot must not empty it for the one that does.
    if (g_pSuperStarData == this)
        g_pSuperStarData = nullptr;
}

CSuperStarData* CSuperStarData::Get()
{
    return g_pSuperStarData;
}

void CSuperStarData::ClearStars()
{
    m_stars.clear();
}

void CSuperStarData::RequestStars()
{
    DataNetSend(CMsg(kMsgStarsRequest), 0);
}

void CSuperStarData::RequestAgency()
{
    DataNetSend(CMsg(kMsgAgencyRequest), 0);
}

void CSuperStarData::OnStarList(CMsg* msg)
{
    if (msg)
        DataLogWarning(".\\data\\SuperStarData", "CSuperStarData::OnStarList",
                       "star list 63004 left unread: the star-agency game is not part of this client");
}

int CSuperStarData::OnAgency(CMsg* msg)
{
    if (msg)
        DataLogWarning(".\\data\\SuperStarData", "CSuperStarData::OnAgency",
                       "star agency 63006 left unread: the star-agency game is not part of this client");
    return 0;
}

int CSuperStarData::FindByName(const std::string& name) const
{
    // `find` rather than `[]`, which would insert an entry for each unknown name and raise
    // `GetStarOwnerCount`.
    auto it = m_stars.find(name);
    return it == m_stars.end() ? 0 : it->second;
}
