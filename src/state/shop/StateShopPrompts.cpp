// The prompts the shop answers itself: lover and close-friend applications and their results,
// the couple ring change, promoters and pupils, the invitation to a stage, and the love house
// (the invitation, its answer and the way in). Names from the server are arguments of the fixed
// texts, never a format, and are cut to their fields on a whole character.
#include <cstring>
#include <string>

#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/CohabitRoomSession.h"
#include "dialog/popups/ApprenticeApplyError.h"
#include "net/Msg.h"
#include "state/CohabitReplyTexts.h"
#include "state/CoupleTexts.h"
#include "state/StateMgr.h"
#include "state/StageEntry.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/RelationTexts.h"
#include "state/shop/StateShop.h"
#include "system/base/LogMgr.h"
#include "system/base/TextCopy.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace shop_prompts {

constexpr int kAnswerOk = 1, kAnswerYes = 3, kAnswerNo = 4;
constexpr int kStateCohabitHouse = 26;
constexpr int kHallChoiceCohabit = 16;

void Warn(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateShop::kSource, __LINE__, function, text);
}

// False (and logged) when the message ended before its fields.
bool Complete(const CMsg& msg, const char* function)
{
    if (!msg.HasError())
        return true;
    Warn(function, "the message is shorter than its fields: ignored");
    return false;
}

// Reads a text into its fixed field; a longer one is cut on a whole character and logged.
template <size_t N>
void ReadField(CMsg& msg, char (&field)[N], const char* function)
{
    std::string raw;
    msg.ReadString(raw);
    CopyTextCut(field, N, raw.c_str());
    if (raw.size() >= N)
        Warn(function, "a name longer than its field is cut");
}

CPlayerInfo* Own()
{
    CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
    return players ? players->GetOwnInfo() : nullptr;
}

void MarkHouseEntry()
{
    if (CCohabitRoomSession* house = CCohabitRoomSession::Get())
        house->entry = 1;
}

void Send(uint16_t id, int flag)
{
    StateNetSend(CMsg(id), flag);
}

const char* RelationResultText(uint8_t kind, uint8_t answer, int32_t result)
{
    const bool lovers = kind == 0;
    if (result == 1) {
        if (answer == 1 || answer == 0)
            return coupletexts::ApplyAnsweredText(lovers, answer == 1);
        return "";
    }
    if (lovers)
        return relationtexts::LoverApplyText(result);
    const char* text = coupletexts::FriendApplyRefusal(result);
    return text ? text : coupletexts::kUnknownError;
}

} // namespace shop_prompts

bool CStateShop::OnPromptMsg(CMsg* msg)
{
    switch (msg->GetID()) {
    case 2058: OnStageInvitation(msg); break;
    case 3003: OnEnterRoomAck(msg); break;
    case 4504: OnPromoterInvitation(msg); break;
    case 4506:
        if (m_promoterAnswer == 0) {
            if (CPlayerInfo* own = shop_prompts::Own())
                own->m_listByte1 = 1; // now a pupil of the promoter
            m_promoterAnswer = 255;
        }
        lobbyui::Notice(1, "回复消息已经向推广员传递");
        break;
    case 4507: OnPupilReply(msg); break;
    case 4514: OnPupilApplication(msg); break;
    case 4516: lobbyui::Notice(1, "回复消息已经向学员传递"); break;
    case 4517: OnPromoterReply(msg); break;
    case 6501: OnRelationApplyRequest(msg); break;
    case 6505: OnRelationApplyResult(msg); break;
    case 6507: OnRingChangeRequest(msg); break;
    case 6511: OnRingChangeResult(msg); break;
    case 13001: OnCohabitInviteResult(msg); break;
    case 13002: OnCohabitInvitation(msg); break;
    case 13006: OnLoveHouseEnterAck(msg); break;
    case 13056: OnLoveHouseJoinAck(msg); break;
    default: return false;
    }
    return true;
}

void CStateShop::OnStageInvitation(CMsg* msg)
{
    std::string inviter;
    uint8_t room = 0, extra = 0;
    msg->ReadString(inviter).Read(room).Read(extra);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnStageInvitation") || room == stageentry::kNoRoom || m_wait)
        return;
    m_stageRoom = room;
    m_stageExtra = extra;
    lobbyui::Notice(3, "玩家" + inviter + "邀请你进入舞台" + std::to_string(room) + "游戏，是否同意？");
    lobbyui::OnNoticeResult([this](int answer) { OnStageInviteAnswer(answer); });
}

void CStateShop::OnStageInviteAnswer(int answer)
{
    if (answer != shop_prompts::kAnswerOk)
        return;
    stageentry::SendJoin(m_stageRoom);
    m_stageRoom = stageentry::kNoRoom;
    m_stageExtra = 0;
}

void CStateShop::OnEnterRoomAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnEnterRoomAck"))
        return;
    if (result == 0) {
        LeaveWith(-1, stageentry::kStateRoom, false);
        return;
    }
    int32_t reason = 0;
    msg->Read(reason);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnEnterRoomAck"))
        return;
    if (const char* text = stageentry::RefusalText(reason))
        lobbyui::Notice(1, text);
}

void CStateShop::OnPromoterInvitation(CMsg* msg)
{
    std::string name;
    uint32_t id = 0;
    msg->ReadString(name).Read(id);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnPromoterInvitation"))
        return;
    m_promoterName = name;
    m_promoterId = id;
    lobbyui::Notice(6, lobbyui::Format("推广员%s邀请您成为其学员,是否同意\n(学员可以从推广员处获得学习点数以强化属性)", name.c_str()));
    lobbyui::OnNoticeResult([this](int answer) { OnPromoterInviteAnswer(answer); });
}

void CStateShop::OnPromoterInviteAnswer(int answer)
{
    m_promoterAnswer = answer == shop_prompts::kAnswerYes ? 0 : 1;
    CMsg reply(4505);
    reply.Write(m_promoterAnswer).WriteString(m_promoterName).Write(m_promoterId);
    StateNetSend(reply, 0);
}

void CStateShop::OnPupilReply(CMsg* msg)
{
    std::string name;
    uint8_t refused = 0, reason = 0;
    msg->ReadString(name).Read(refused);
    if (refused == 0)
        msg->Read(reason);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnPupilReply"))
        return;
    lobbyui::Notice(1, "");
    if (refused == 1)
        lobbyui::Notice(1, lobbyui::Format("玩家%s已经拒绝您的请求", name.c_str()));
    else if (refused == 0 && reason == 0)
        lobbyui::Notice(1, lobbyui::Format("玩家%s已经接受您的请求，已经成为您的学员", name.c_str()));
    else if (refused == 0)
        ShowApprenticeApplyError(reason);
}

void CStateShop::OnPupilApplication(CMsg* msg)
{
    std::string name;
    msg->ReadString(name);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnPupilApplication"))
        return;
    m_pupilName = name;
    lobbyui::Notice(6, lobbyui::Format("学员%s想您成为您的学员", name.c_str()));
    lobbyui::OnNoticeResult([this](int answer) { OnPupilApplyAnswer(answer); });
}

void CStateShop::OnPupilApplyAnswer(int answer)
{
    CMsg reply(4515);
    reply.Write(uint8_t(answer == shop_prompts::kAnswerYes ? 0 : 1)).WriteString(m_pupilName);
    StateNetSend(reply, 0);
}

void CStateShop::OnPromoterReply(CMsg* msg)
{
    std::string name;
    uint8_t refused = 0, reason = 0;
    msg->ReadString(name).Read(refused);
    if (refused == 0)
        msg->Read(reason);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnPromoterReply"))
        return;
    if (refused == 1) {
        lobbyui::Notice(1, lobbyui::Format("推广员%s已经拒绝您的请求", name.c_str()));
    } else if (refused == 0 && reason == 0) {
        if (CPlayerInfo* own = shop_prompts::Own())
            own->m_listByte1 = 1;
        lobbyui::Notice(1, lobbyui::Format("推广员%s已经接受您的请求", name.c_str()));
    } else if (refused == 0) {
        // Into the box on screen: no new one opens.
        ShowApprenticeApplyError(reason);
    }
}

void CStateShop::OnRelationApplyRequest(CMsg* msg)
{
    uint8_t kind = 0;
    int32_t flag = 0;
    msg->Read(kind).Read(flag);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnRelationApplyRequest"))
        return;
    m_relationKind = kind;
    if (flag != 1 || kind > 1)
        return;
    char name[sizeof m_applicant] = {}, text[sizeof m_applicationText] = {};
    uint8_t extra = 0;
    shop_prompts::ReadField(*msg, name, "CStateShop::OnRelationApplyRequest");
    msg->Read(extra);
    shop_prompts::ReadField(*msg, text, "CStateShop::OnRelationApplyRequest");
    if (!shop_prompts::Complete(*msg, "CStateShop::OnRelationApplyRequest"))
        return;
    std::memcpy(m_applicant, name, sizeof name);
    std::memcpy(m_applicationText, text, sizeof text);
    m_relationExtra = extra;
    lobbyui::Notice(6, lobbyui::Format(coupletexts::ApplyQuestion(kind == 0), m_applicant, m_applicationText));
    lobbyui::OnNoticeResult([this](int answer) { OnRelationApplyAnswer(answer); });
}

void CStateShop::OnRelationApplyAnswer(int answer)
{
    if (answer != shop_prompts::kAnswerYes && answer != shop_prompts::kAnswerNo)
        return;
    CMsg reply(6504);
    reply.Write(uint8_t(answer == shop_prompts::kAnswerYes ? 1 : 0)).WriteString(m_applicant).Write(m_relationExtra);
    reply.Write(m_relationKind).WriteString(m_applicationText);
    StateNetSend(reply, 1);
}

void CStateShop::OnRelationApplyResult(CMsg* msg)
{
    uint8_t answer = 0, kind = 0;
    int32_t result = 0;
    std::string partner;
    msg->Read(answer).Read(kind).Read(result);
    if (result == 1)
        msg->ReadString(partner);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnRelationApplyResult"))
        return;
    if (result != 0 && kind <= 1) {
        const char* text = shop_prompts::RelationResultText(kind, answer, result);
        lobbyui::Notice(1, result == 1 && *text ? lobbyui::Format(text, partner.c_str()) : std::string(text));
    }
    shop_prompts::Send(kMsgOwnInfoRequest, 1);
}

void CStateShop::FillRingNames(bool lovers, bool friends)
{
    for (int entry = 1; entry < kRingEntries; ++entry) {
        const bool loverEntry = entry <= coupletexts::kHouseLoverRings;
        if ((loverEntry && lovers) || (!loverEntry && friends))
            m_ringNames[size_t(entry)] = coupletexts::HouseRingName(entry);
    }
}

const std::string& CStateShop::RingNameAt(int entry) const
{
    static const std::string kNone;
    return entry >= 0 && entry < kRingEntries ? m_ringNames[size_t(entry)] : kNone;
}

void CStateShop::OnRingChangeRequest(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (result != 1)
        return;
    uint8_t kind = 0, ring = 0;
    msg->Read(kind).Read(ring);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnRingChangeRequest"))
        return;
    m_relationKind = kind;
    m_ringNumber = ring;
    FillRingNames(kind == 0, kind != 0);
    lobbyui::Notice(6, lobbyui::Format(coupletexts::kRingChangeQuestion, RingNameAt(ring).c_str()));
    lobbyui::OnNoticeResult([this](int answer) { OnRingChangeAnswer(answer); });
}

void CStateShop::OnRingChangeAnswer(int answer)
{
    if (answer != shop_prompts::kAnswerYes && answer != shop_prompts::kAnswerNo)
        return;
    CMsg reply(6510);
    reply.Write(uint8_t(answer == shop_prompts::kAnswerYes ? 1 : 0)).Write(m_ringNumber).Write(m_relationKind);
    StateNetSend(reply, 1);
}

void CStateShop::OnRingChangeResult(CMsg* msg)
{
    uint8_t kind = 0, answer = 0, ring = 0;
    int32_t result = 0;
    msg->Read(kind).Read(answer).Read(result);
    if (result == 1)
        msg->Read(ring);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnRingChangeResult"))
        return;
    m_relationKind = kind;
    FillRingNames(true, true);
    const bool lovers = kind == 0;
    if (result == -1) {
        lobbyui::Notice(1, coupletexts::RingChangeApartText(lovers));
    } else if (result == 1 && answer == 1) {
        const int entry = lovers ? ring : ring + coupletexts::kFriendOffset;
        lobbyui::Notice(1, lobbyui::Format(coupletexts::RingChangedText(lovers), RingNameAt(entry).c_str()));
        if (!lovers)
            if (CPlayerInfo* own = shop_prompts::Own())
                own->m_closeFriendRing = ring;
    } else if (result == 1 && answer == 0) {
        lobbyui::Notice(1, coupletexts::kRingChangeRefused);
    } else if (result != 0) {
        lobbyui::Notice(1, coupletexts::kUnknownError);
    }
    shop_prompts::Send(kMsgOwnInfoRequest, 0);
}

void CStateShop::OnCohabitInviteResult(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnCohabitInviteResult"))
        return;
    if (result != 0 && result != 1) {
        lobbyui::Notice(1, CohabitReplyRefusalText(result));
        return;
    }
    std::string name;
    msg->ReadString(name);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnCohabitInviteResult"))
        return;
    if (result == 1) {
        lobbyui::Notice(1, lobbyui::Format("十分遗憾，%s拒绝与您同住。", name.c_str()));
        return;
    }
    lobbyui::Notice(6, lobbyui::Format("%s已经同意与您同住，现在就去你们的新家看看吧。", name.c_str()));
    lobbyui::OnNoticeResult([this](int answer) { OnCohabitAcceptedOk(answer); });
}

void CStateShop::OnCohabitAcceptedOk(int answer)
{
    if (answer != shop_prompts::kAnswerYes)
        return;
    shop_prompts::Send(13005, 1);
    shop_prompts::MarkHouseEntry();
}

void CStateShop::OnCohabitInvitation(CMsg* msg)
{
    char inviter[sizeof m_cohabitInviter] = {};
    uint8_t house = 0;
    shop_prompts::ReadField(*msg, inviter, "CStateShop::OnCohabitInvitation");
    msg->Read(house);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnCohabitInvitation"))
        return;
    std::memcpy(m_cohabitInviter, inviter, sizeof inviter);
    m_cohabitHouse = house;
    lobbyui::Notice(6, lobbyui::Format("%s邀请您与他一起同住爱的小屋，您是否愿意呢？如果您愿意的话，你们将会直接进入你们的新家哦",
                                       m_cohabitInviter));
    lobbyui::OnNoticeResult([this](int answer) { OnCohabitInviteAnswer(answer); });
}

void CStateShop::OnCohabitInviteAnswer(int answer)
{
    if (answer != shop_prompts::kAnswerYes && answer != shop_prompts::kAnswerNo)
        return;
    CMsg reply(13003);
    reply.Write(uint8_t(answer == shop_prompts::kAnswerYes ? 1 : 0)).WriteString(m_cohabitInviter).Write(m_cohabitHouse);
    StateNetSend(reply, 1);
    if (answer == shop_prompts::kAnswerYes)
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->SetFlag(0);
}

void CStateShop::OnLoveHouseEnterAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnLoveHouseEnterAck"))
        return;
    switch (result) {
    case 0:
        // The leaving sets the hall choice and the hall-first flag and clears the box (kind 0).
        LeaveWith(shop_prompts::kHallChoiceCohabit, shop_prompts::kStateCohabitHouse, true);
        shop_prompts::Send(13020, 1);
        break;
    case -1: lobbyui::Notice(1, "没有爱的小屋"); break;
    case -2: lobbyui::Notice(1, "不在等待状态"); break;
    default: lobbyui::Notice(1, "未知错误"); break;
    }
}

void CStateShop::OnLoveHouseJoinAck(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (!shop_prompts::Complete(*msg, "CStateShop::OnLoveHouseJoinAck"))
        return;
    if (result == 0) {
        shop_prompts::Send(13005, 1);
        shop_prompts::MarkHouseEntry();
    } else if (result == -1) {
        lobbyui::Notice(1, "对不起，邀请者已经和别人同住爱的小屋了！");
    }
}
