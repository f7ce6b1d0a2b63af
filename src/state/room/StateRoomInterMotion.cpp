// The exchange before an interaction motion: the room's button opens the motion dialog, an
// invitation from another player (2131) is refused at once (2130 with answer 0) or asked, and the
// player's answer goes back as 2130. The motion itself comes with 2132 (StateRoomInterPlay.cpp).
#include <cstdio>
#include <string>

#include "2DControl/CtlBase.h"
#include "avatar/RoomAvatar.h"
#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "data/room/RoomSession.h"
#include "dialog/room/InterMotionDlg.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/room/InterMotionRules.h"
#include "state/room/InterMotionTable.h"
#include "state/room/StateRoom.h"
#include "system/base/LogMgr.h"

namespace roominter {

constexpr uint16_t kMsgAnswer = 2130;
constexpr int kNoticeYes = 3;

void Warn(const char* function, const std::string& text)
{
    if (CLogMgr* log = CLogMgr::Get())
        log->Write(LOG_WARNING, CStateRoom::kSource, __LINE__, function, text.c_str());
}

void SendAnswer(uint8_t answer, uint8_t seat, uint32_t card, uint8_t number, uint8_t ownSeat)
{
    CMsg reply(kMsgAnswer);
    reply.Write(answer).Write(seat).Write(card).Write(number).Write(ownSeat);
    StateNetSend(reply, 0);
}

} // namespace roominter

void CStateRoom::OnInterMotionButton(int, Ctl2D::ICtlInput*, int)
{
    for (int kind = 0; kind < RDLG_COUNT; ++kind)
        if (kind != RDLG_INTER_MOTION && m_dialogs[kind])
            return;
    if (m_busyMotion) {
        lobbyui::Notice(1, "对不起，有玩家正在做其他动作！");
        return;
    }
    Retire(RDLG_INTER_MOTION);
    CollectSeatBusyFlags();
    uint32_t busy[kSeats] = {};
    for (int seat = 0; seat < kSeats; ++seat)
        busy[seat] = m_busyEntry[seat];
    Open(RDLG_INTER_MOTION, new CInterMotionDlg(busy, kSeats, m_popTarget.c_str()));
}

void CStateRoom::CollectSeatBusyFlags()
{
    for (int seat = 0; seat < kSeats; ++seat)
        if (m_seatActors[seat])
            m_busyEntry[seat] = m_seatActors[seat]->m_bModelHold;
}

void CStateRoom::OnInteractionInvite(CMsg* msg)
{
    CRoomSession* room = CRoomSession::Get();
    if (!msg || !room)
        return;
    CBodyReader reader(*msg);
    char name[sizeof(CPlayerInfo::m_name)] = {};
    reader.Text(name);
    const uint8_t seat = reader.Get<uint8_t>();
    const uint32_t card = reader.Get<uint32_t>();
    const uint8_t number = reader.Get<uint8_t>();
    if (!reader.Ok()) {
        roominter::Warn("CStateRoom::OnInteractionInvite", "2131 ends before its fields: ignored");
        return;
    }
    m_inter.inviter = name;
    m_inter.inviterSeat = seat;
    m_inter.card = card;
    m_inter.number = number;
    m_snowball.direction = 0;
    const uint8_t ownSeat = room->localSeat;
    // While his own invitation waits for its answer, the player is asked nothing.
    if (room->pendingInviteFlag) {
        roominter::SendAnswer(0, seat, card, number, ownSeat);
        m_inviteQuestionShown = 0;
        return;
    }
    // A motion that is no row of its card cannot be played: refused, and said so in the log.
    const int row = intermotion::FindRow(card, number);
    if (row < 0) {
        roominter::Warn("CStateRoom::OnInteractionInvite",
                        "2131 for card " + std::to_string(card) + " motion " + std::to_string(number) + ", no motion: refused");
        roominter::SendAnswer(0, seat, card, number, ownSeat);
        return;
    }
    const CRoomAvatar* own = ownSeat < kPlayingSeats ? m_seatActors[ownSeat] : nullptr;
    const CPlayerInfo* ownRecord = ownSeat < kSeats ? room->seatPlayers[ownSeat] : nullptr;
    intermotion::SWornProps props;
    if (ownRecord)
        props = intermotion::WornPropsOf(ownRecord->m_itemFlags);
    const bool busy = ownSeat >= kPlayingSeats || (own && own->m_bModelHold);
    if (const char* refusal = intermotion::InviteeRefusal(busy, props)) {
        roominter::SendAnswer(0, seat, card, number, ownSeat);
        lobbyui::Notice(1, refusal);
        return;
    }
    // A newer invitation refuses the one still asked.
    if (m_inviteQuestionShown) {
        roominter::SendAnswer(0, m_inter.questionSeat, m_inter.questionCard, m_inter.questionNumber, ownSeat);
        m_inviteQuestionShown = 0;
    }
    SetInteractionIndex(card, number);
    // The motion's name fills the fixed text; the inviter's name is put before it as it is, so a
    // name can never act as a format.
    char question[260] = {};
    std::snprintf(question, sizeof question, "邀请您播放%s交互动作,您是否愿意？", intermotion::kTable[row].name);
    m_inter.questionSeat = seat;
    m_inter.questionCard = card;
    m_inter.questionNumber = number;
    m_inviteQuestionShown = 1;
    if (m_popMenu)
        m_popMenu->SetVisible(false);
    Ask(6, m_inter.inviter + question, &CStateRoom::OnInteractionAnswer);
}

void CStateRoom::OnInteractionAnswer(int button)
{
    const CRoomSession* room = CRoomSession::Get();
    const uint8_t ownSeat = room ? room->localSeat : 255;
    // The answer names the invitation its question asked about: a later invitation refused at
    // once has replaced the received one by then.
    roominter::SendAnswer(button == roominter::kNoticeYes ? 1 : 0, m_inter.questionSeat, m_inter.questionCard,
                          m_inter.questionNumber, ownSeat);
    m_inviteQuestionShown = 0;
}

void CStateRoom::SetInteractionIndex(uint32_t card, uint8_t number)
{
    m_inter.index = intermotion::IndexOf(card, number, m_inter.index);
}
