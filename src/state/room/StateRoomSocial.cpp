// Friends, blacklist and promoters in the room: the answers to the player's own friend and
// blacklist requests (their texts shared with the lobby, 58003 after each), a promoter's
// invitation and a pupil's request with the player's answer, the answers to the player's own
// invitation and request, and the answer to his invitation to an interaction motion (2129). Names from the server are arguments of the fixed texts, never a
// format.
#include <memory>
#include <string>

#include "data/BodyReader.h"
#include "data/player/FriendAcks.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/popups/ApprenticeApplyError.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"
#include "ui/QelUIMgr.h"

namespace roomsocial {

constexpr uint16_t kMsgIntimacy = 58003;
constexpr uint16_t kMsgPromoterInviteAnswer = 4505;
constexpr uint16_t kMsgPupilRequestAnswer = 4515;
// The names of a promoter and a pupil: at most 19 bytes, cut on a whole character.
constexpr size_t kOfferNameBytes = 19;
constexpr int kAnswerYes = 3;
constexpr uint8_t kSaidYes = 0, kSaidNo = 1;
// 4507 and 4517: 1 refused, 0 answered (an error code follows).
constexpr uint8_t kRefused = 1, kAnswered = 0;

void Warn(const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text);
}

std::string ReadOfferName(CBodyReader& reader)
{
    const std::string raw = reader.Text();
    return raw.substr(0, GbkCutLength(raw.data(), raw.size(), kOfferNameBytes));
}

void Message(const std::string& text)
{
    if (CQelUIMgr* ui = CQelUIMgr::Get()) {
        ui->ShowNotice(1, 0, 0, 0);
        ui->SetNoticeText(text.c_str());
    }
}

} // namespace roomsocial

void CStateRoom::Ask(int style, const std::string& text, void (CStateRoom::*answer)(int))
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    ui->ShowNotice(style, 0, 0, 0);
    ui->SetNoticeText(text.c_str());
    // The question may outlive the room: its answer reaches the room only while it lives.
    lobbyui::OnNoticeResult([this, answer, alive = std::weak_ptr<int>(m_alive)](int code) {
        if (!alive.expired())
            (this->*answer)(code);
    });
}

namespace roomsocial {

// One answer to a friend or blacklist request: its text, then the intimacy values asked for
// again (not after 2062's -1). The player information manager moves the friend count of 2034
// and 2036 itself.
void TellFriendAck(CMsg* msg, const char* function)
{
    SFriendAck ack;
    if (!msg || !ReadFriendAck(*msg, ack)) {
        Warn(function, "the answer ends before its fields: nothing is shown");
        return;
    }
    Message(FriendAckText(ack));
    if (FriendAckAsksIntimacy(ack))
        StateNetSend(CMsg(kMsgIntimacy), 1);
}

} // namespace roomsocial

void CStateRoom::OnAddFriendAck(CMsg* msg)
{
    roomsocial::TellFriendAck(msg, "CStateRoom::OnAddFriendAck");
}

void CStateRoom::OnDelFriendAck(CMsg* msg)
{
    roomsocial::TellFriendAck(msg, "CStateRoom::OnDelFriendAck");
}

void CStateRoom::OnAddBlacklistAck(CMsg* msg)
{
    roomsocial::TellFriendAck(msg, "CStateRoom::OnAddBlacklistAck");
}

void CStateRoom::OnDelBlacklistAck(CMsg* msg)
{
    roomsocial::TellFriendAck(msg, "CStateRoom::OnDelBlacklistAck");
}

void CStateRoom::OnPromoterInvite(CMsg* msg)
{
    CBodyReader reader(*msg);
    const std::string name = roomsocial::ReadOfferName(reader);
    const uint32_t value = reader.Get<uint32_t>();
    if (!reader.Ok()) {
        roomsocial::Warn("CStateRoom::OnPromoterInvite", "the invitation ends before its fields: it is not asked");
        return;
    }
    // Only the last invitation is kept; its question replaces an open one.
    m_promoterName = name;
    m_promoterValue = value;
    Ask(6, "推广员" + name + "邀请您成为其学员,是否同意\n(学员可以从推广员处获得学习点数以强化属性)",
        &CStateRoom::OnPromoterInviteAnswer);
}

void CStateRoom::OnPromoterInviteAnswer(int answer)
{
    m_promoterAnswer = answer == roomsocial::kAnswerYes ? roomsocial::kSaidYes : roomsocial::kSaidNo;
    CMsg reply(roomsocial::kMsgPromoterInviteAnswer);
    reply.Write(m_promoterAnswer).WriteString(m_promoterName).Write(m_promoterValue);
    StateNetSend(reply, 0);
}

void CStateRoom::OnPupilRequest(CMsg* msg)
{
    CBodyReader reader(*msg);
    const std::string name = roomsocial::ReadOfferName(reader);
    if (!reader.Ok()) {
        roomsocial::Warn("CStateRoom::OnPupilRequest", "the request ends before its name: it is not asked");
        return;
    }
    m_pupilName = name;
    Ask(6, "学员" + name + "想您成为您的学员", &CStateRoom::OnPupilRequestAnswer);
}

void CStateRoom::OnPupilRequestAnswer(int answer)
{
    CMsg reply(roomsocial::kMsgPupilRequestAnswer);
    reply.Write(answer == roomsocial::kAnswerYes ? roomsocial::kSaidYes : roomsocial::kSaidNo).WriteString(m_pupilName);
    StateNetSend(reply, 0);
}

namespace roomsocial {

// 4507 and 4517: string name, u8 result, and after a result 0 the u8 error code.
bool ReadOfferAnswer(CMsg* msg, std::string& name, uint8_t& result, uint8_t& code, const char* function)
{
    CBodyReader reader(*msg);
    char field[sizeof(CPlayerInfo::m_name)] = {};
    reader.Text(field);
    name = field;
    result = reader.Get<uint8_t>();
    code = 0;
    if (reader.Ok() && result == kAnswered)
        code = reader.Get<uint8_t>();
    if (!reader.Ok())
        Warn(function, "the answer ends before its fields: nothing is shown");
    return reader.Ok();
}

} // namespace roomsocial

void CStateRoom::OnPupilAnswer(CMsg* msg)
{
    std::string name;
    uint8_t result = 0, code = 0;
    if (!roomsocial::ReadOfferAnswer(msg, name, result, code, "CStateRoom::OnPupilAnswer"))
        return;
    CQelUIMgr* ui = CQelUIMgr::Get();
    if (!ui)
        return;
    // The box opens first; another result or an unknown code leaves it without a text.
    ui->ShowNotice(1, 0, 0, 0);
    if (result == roomsocial::kRefused)
        ui->SetNoticeText(("玩家" + name + "已经拒绝您的请求").c_str());
    else if (result == roomsocial::kAnswered && code == 0)
        ui->SetNoticeText(("玩家" + name + "已经接受您的请求，已经成为您的学员").c_str());
    else if (result == roomsocial::kAnswered)
        ShowApprenticeApplyError(code);
}

void CStateRoom::OnPromoterAnswer(CMsg* msg)
{
    std::string name;
    uint8_t result = 0, code = 0;
    if (!roomsocial::ReadOfferAnswer(msg, name, result, code, "CStateRoom::OnPromoterAnswer"))
        return;
    if (result == roomsocial::kRefused) {
        roomsocial::Message("推广员" + name + "已经拒绝您的请求");
    } else if (result == roomsocial::kAnswered && code == 0) {
        CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
        if (CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr)
            own->m_listByte1 = 1; // now a trainee
        roomsocial::Message("推广员" + name + "已经接受您的请求");
    } else if (result == roomsocial::kAnswered) {
        // The error's text needs a box of its own: the one on screen may be none or another's.
        if (CQelUIMgr* ui = CQelUIMgr::Get())
            ui->ShowNotice(1, 0, 0, 0);
        ShowApprenticeApplyError(code);
    }
}

void CStateRoom::OnInteractionInviteAck(CMsg* msg)
{
    CBodyReader reader(*msg);
    const int32_t result = reader.Get<int32_t>();
    if (!reader.Ok())
        return;
    // Every answer ends the player's own invitation, a refusal too: kept, it would refuse every
    // later invitation to him without a word.
    CRoomSession* room = CRoomSession::Get();
    if (room) {
        room->pendingInviteFlag = 0;
        room->pendingInviteSeat = -1;
    }
    switch (result) {
    case -1: roomsocial::Message("该卡片未装备"); return;
    case -2: roomsocial::Message("未找到该玩家"); return;
    case -3: roomsocial::Message("玩家昵称不符"); return;
    case 0: break;
    default: return;
    }
    char name[sizeof(CPlayerInfo::m_name)] = {};
    reader.Text(name);
    const uint8_t answer = reader.Get<uint8_t>();
    reader.Get<uint32_t>(); // the card
    reader.Get<uint8_t>();  // the motion number
    const uint8_t seat = reader.Get<uint8_t>();
    if (!reader.Ok()) {
        roomsocial::Warn("CStateRoom::OnInteractionInviteAck", "the answer ends before its fields: nothing is shown");
        return;
    }
    // A yes shows nothing here: the motion itself comes with 2132.
    const CPlayerInfo* player = room && seat < kSeats ? room->seatPlayers[seat] : nullptr;
    if (answer == 0 && player)
        roomsocial::Message(std::string("玩家") + player->m_name + "已经拒绝您的请求");
}
