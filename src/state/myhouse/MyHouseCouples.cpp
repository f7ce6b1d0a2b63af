// The couple bonds while the player is at home: an application addressed to the player (6501,
// answered by 6504), the result of the own application (6505), the partner's wish to change the
// ring (6507, answered by 6510) and the result of a ring change (6511). The ring names and the
// texts are the ones the hall shows (state/CoupleTexts); the house names a ring from its single
// table of 27 entries.
#include <memory>
#include <string>

#include "data/DataNet.h"
#include "data/player/PlayerInfo.h"
#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/CoupleTexts.h"
#include "state/StateMgr.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/RelationTexts.h"
#include "state/myhouse/StateMyHouse.h"
#include "system/base/TextCopy.h"

namespace myhousecouples {

constexpr int kAccept = 3;
constexpr int kRefuse = 4;
constexpr uint16_t kMsgApplyAnswer = 6504;
constexpr uint16_t kMsgRingAnswer = 6510;
// The question's text is made in a buffer of this size (a long name and vow are cut).
constexpr size_t kQuestion = 200;

// A text of the server cut to a record field on a character; a cut is logged.
void ReadText(CMsg& msg, char* field, size_t size, const char* function)
{
    std::string raw;
    msg.ReadString(raw);
    if (!msg.HasError())
        CopyGbkFieldLogged(field, size, raw, CStateMyHouse::kSource, function);
}

void Notice(const std::string& text)
{
    if (!text.empty())
        lobbyui::Notice(1, text);
}

// The question's text cut to its buffer on a character.
std::string Cut(const std::string& text, size_t size)
{
    std::string out(size, '\0');
    CopyTextCut(out.data(), size, text.c_str());
    out.resize(std::char_traits<char>::length(out.c_str()));
    return out;
}

bool MiniGameActive()
{
    CStateMgr* mgr = CStateMgr::Get();
    return mgr && mgr->GetMiniGameFlag();
}

} // namespace myhousecouples

namespace mhc = myhousecouples;

void CStateMyHouse::OnCoupleApplyAck(CMsg& msg)
{
    // A worm or plant game on screen keeps the question away.
    if (mhc::MiniGameActive())
        return;
    uint8_t kind = 0;
    int32_t flag = 0;
    msg.Read(kind);
    if (msg.HasError())
        return;
    m_couple.kind = kind;
    msg.Read(flag);
    if (msg.HasError() || flag != 1)
        return;
    // Read into a copy: a cut message leaves the record as it was.
    SCouple read = m_couple;
    mhc::ReadText(msg, read.name, sizeof read.name, "CStateMyHouse::OnCoupleApplyAck");
    msg.Read(read.ring);
    mhc::ReadText(msg, read.vow, sizeof read.vow, "CStateMyHouse::OnCoupleApplyAck");
    if (msg.HasError())
        return;
    m_couple = read;
    if (kind > 1)
        return;
    // The name and the vow are arguments of the text, never its format.
    lobbyui::Notice(6, mhc::Cut(lobbyui::Format(coupletexts::ApplyQuestion(kind == 0), m_couple.name, m_couple.vow),
                                mhc::kQuestion));
    lobbyui::OnNoticeResult([this, alive = std::weak_ptr<int>(m_alive)](int code) {
        if (!alive.expired())
            OnCoupleApplyAnswer(code);
    });
}

void CStateMyHouse::OnCoupleApplyAnswer(int code)
{
    CMsg reply(mhc::kMsgApplyAnswer);
    if (code == mhc::kAccept || code == mhc::kRefuse) {
        reply.Write(uint8_t(code == mhc::kAccept ? 1 : 0)).WriteString(m_couple.name).Write(m_couple.ring);
        reply.Write(m_couple.kind).WriteString(m_couple.vow);
    }
    StateNetSend(reply, 1);
}

void CStateMyHouse::OnCoupleApplyResultAck(CMsg& msg)
{
    uint8_t answer = 0, kind = 0;
    int32_t result = 0;
    msg.Read(answer).Read(kind).Read(result);
    if (!msg.HasError()) {
        m_couple.kind = kind;
        const bool lovers = kind == 0;
        if (result == 1 && kind <= 1) {
            char other[SCouple::kText] = {};
            mhc::ReadText(msg, other, sizeof other, "CStateMyHouse::OnCoupleApplyResultAck");
            // An answer other than 0 and 1 has no text: nothing is shown.
            if (!msg.HasError() && answer <= 1)
                mhc::Notice(lobbyui::Format(coupletexts::ApplyAnsweredText(lovers, answer == 1), other));
        } else if (result != 0 && kind == 0) {
            mhc::Notice(relationtexts::LoverApplyText(result));
        } else if (result != 0 && kind == 1) {
            const char* text = coupletexts::FriendApplyRefusal(result);
            mhc::Notice(text ? text : coupletexts::kUnknownError);
        }
    }
    StateNetSend(CMsg(kMsgOwnInfo), 1);
}

void CStateMyHouse::OnRingChangeRequestAck(CMsg& msg)
{
    int32_t flag = 0;
    msg.Read(flag);
    if (msg.HasError() || flag != 1)
        return;
    uint8_t kind = 0, ring = 0;
    msg.Read(kind).Read(ring);
    if (msg.HasError())
        return;
    m_couple.kind = kind;
    m_couple.changeRing = ring;
    // Both kinds name the ring at the index as sent (close friends' rings are 16 to 26 there).
    lobbyui::Notice(6, lobbyui::Format(coupletexts::kRingChangeQuestion, coupletexts::HouseRingName(ring)));
    lobbyui::OnNoticeResult([this, alive = std::weak_ptr<int>(m_alive)](int code) {
        if (!alive.expired())
            OnRingChangeAnswer(code);
    });
}

void CStateMyHouse::OnRingChangeAnswer(int code)
{
    CMsg reply(mhc::kMsgRingAnswer);
    if (code == mhc::kAccept || code == mhc::kRefuse)
        reply.Write(uint8_t(code == mhc::kAccept ? 1 : 0)).Write(m_couple.changeRing).Write(m_couple.kind);
    StateNetSend(reply, 1);
}

void CStateMyHouse::OnRingChangeResultAck(CMsg& msg)
{
    uint8_t kind = 0, answer = 0;
    int32_t result = 0;
    msg.Read(kind).Read(answer).Read(result);
    if (!msg.HasError() && kind <= 1) {
        const bool lovers = kind == 0;
        if (result == -1) {
            mhc::Notice(coupletexts::RingChangeApartText(lovers));
        } else if (result == 1) {
            uint8_t ring = 0;
            msg.Read(ring);
            if (!msg.HasError() && answer == 1) {
                // Close friends' rings stand 15 further down the table.
                const int index = lovers ? ring : ring + coupletexts::kFriendOffset;
                mhc::Notice(lobbyui::Format(coupletexts::RingChangedText(lovers), coupletexts::HouseRingName(index)));
                CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
                if (CPlayerInfo* own = players ? players->GetOwnInfo() : nullptr; own && !lovers)
                    own->m_closeFriendRing = ring;
            } else if (!msg.HasError() && answer == 0) {
                mhc::Notice(coupletexts::kRingChangeRefused);
            }
        } else if (result != 0) {
            mhc::Notice(coupletexts::kUnknownError);
        }
    }
    StateNetSend(CMsg(kMsgOwnInfo), 0);
}
