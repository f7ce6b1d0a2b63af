#include "data/player/PartnerTeamMgr.h"

#include "data/DataNet.h"
#include "net/Msg.h"

namespace {
CPartnerTeamMgr* g_partnerTeam = nullptr;
constexpr char kSource[] = ".\\data\\PartnerTeamMgr";
} // namespace

CPartnerTeamMgr::CPartnerTeamMgr()
{
    g_partnerTeam = this;
}

CPartnerTeamMgr::~CPartnerTeamMgr()
{
    if (g_partnerTeam == this)
        g_partnerTeam = nullptr;
}

CPartnerTeamMgr* CPartnerTeamMgr::Get()
{
    return g_partnerTeam;
}

const char* CPartnerTeamMgr::CancelResultText(int32_t result)
{
    switch (result) {
    case -1: return "您还没有搭档队伍！";
    case -2: return "您不是队长或者还没有拥有一支队伍！";
    default: return "";
    }
}

void CPartnerTeamMgr::OnNetMsg(CMsg* msg)
{
    if (!msg || msg->GetID() != kMsgCancelSignUpAck)
        return;
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError()) {
        DataLogWarning(kSource, "CPartnerTeamMgr::OnNetMsg", "a sign-up cancel answer without its result is dropped");
        return;
    }
    m_result = result;
    m_resultText = CancelResultText(result);
    if (result == 0)
        m_signedUp = false;
}

void CPartnerTeamMgr::CancelSignUp()
{
    DataNetSend(CMsg(kMsgCancelSignUp), 1);
}

void CPartnerTeamMgr::ClearItemFlags()
{
    for (uint8_t& flag : m_itemFlags)
        flag = 0;
}

void CPartnerTeamMgr::SetItemFlag(int32_t item)
{
    const int64_t index = int64_t(item) - kFirstItem;
    if (index >= 0 && index < kItemCount)
        m_itemFlags[index] = 1;
}
