// The other side of the couple bonds while the player is in the hall: an application addressed
// to the player (6501, answered by 6504), the result of the player's own application (6505), the
// partner's wish to change the ring (6507, answered by 6510) and the result of a ring change
// (6511). The ring names and the texts the houses share are in state/CoupleTexts.
#include <string>

#include "data/player/PlayerInfo.h"
#include "net/Msg.h"
#include "state/CoupleTexts.h"
#include "state/StateNet.h"
#include "state/hall/StateCommunityHall.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/RelationTexts.h"
#include "system/base/LogMgr.h"
#include "system/base/TextCopy.h"

// File-local names in a namespace of their own: the hall's sources are compiled together.
namespace hall_couples {

constexpr int kAccept = 3;
constexpr int kRefuse = 4;
constexpr const char* kUnknown = coupletexts::kUnknownError;

// A text from the server cut to its field on a character (logged when it was longer).
template <size_t N>
void ReadField(CMsg* msg, char (&field)[N], const char* what)
{
    std::string raw;
    msg->ReadString(raw);
    CopyTextCut(field, N, raw.c_str());
    if (raw.size() >= N)
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, CStateCommunityHall::kSource, __LINE__, "CStateCommunityHall::OnCoupleApplication",
                       (std::string(what) + " longer than its field is cut").c_str());
}

std::string ReadName(CMsg* msg)
{
    char name[sizeof(CPlayerInfo::m_name)] = {};
    ReadField(msg, name, "a partner's name");
    return name;
}

const char* NoNull(const char* text)
{
    return text ? text : "";
}

void Notice(const std::string& text)
{
    if (!text.empty())
        lobbyui::Notice(1, text);
}

void SendOwnRecordRequest(int flag)
{
    StateNetSend(CMsg(CStateCommunityHall::kMsgOwnInfo), flag);
}

} // namespace hall_couples


const char* CStateCommunityHall::RingName(uint8_t kind, int ring)
{
    return kind == 0 ? coupletexts::LoverRingName(ring) : coupletexts::FriendRingName(ring);
}

void CStateCommunityHall::OnCoupleApplication(CMsg* msg)
{
    uint8_t kind = 0;
    int32_t flag = 0;
    msg->Read(kind).Read(flag);
    if (msg->HasError())
        return;
    couple.kind = kind;
    if (flag != 1 || kind > 1)
        return;
    SPendingCouple read = couple;
    hall_couples::ReadField(msg, read.name, "an applicant's name");
    msg->Read(read.ring);
    hall_couples::ReadField(msg, read.vow, "a vow");
    if (msg->HasError())
        return;
    couple = read;
    // The name and the vow are arguments of the text, never its format.
    lobbyui::Notice(6, lobbyui::Format(coupletexts::ApplyQuestion(kind == 0), couple.name, couple.vow));
    lobbyui::OnNoticeResult([this](int answer) { OnCoupleApplicationAnswer(answer); });
}

void CStateCommunityHall::OnCoupleApplicationAnswer(int answer)
{
    if (answer != hall_couples::kAccept && answer != hall_couples::kRefuse)
        return;
    CMsg reply(6504);
    reply.Write(uint8_t(answer == hall_couples::kAccept ? 1 : 0)).WriteString(couple.name).Write(couple.ring).Write(couple.kind);
    reply.WriteString(couple.vow);
    StateNetSend(reply, 1);
}

void CStateCommunityHall::OnCoupleApplyAck(CMsg* msg)
{
    uint8_t accepted = 0, kind = 0;
    int32_t code = 0;
    msg->Read(accepted).Read(kind).Read(code);
    if (!msg->HasError()) {
        couple.kind = kind;
        const bool lovers = kind == 0;
        if (code == 1) {
            const std::string name = hall_couples::ReadName(msg);
            if (!msg->HasError() && accepted <= 1) {
                hall_couples::Notice(lobbyui::Format(coupletexts::ApplyAnsweredText(lovers, accepted == 1), name.c_str()));
            }
        } else if (code != 0) {
            hall_couples::Notice(lovers ? relationtexts::LoverApplyText(code) : hall_couples::NoNull(coupletexts::FriendApplyRefusal(code)));
        }
    }
    hall_couples::SendOwnRecordRequest(1);
}

void CStateCommunityHall::OnRingChangeRequest(CMsg* msg)
{
    int32_t flag = 0;
    msg->Read(flag);
    if (msg->HasError() || flag != 1)
        return;
    uint8_t kind = 0, ring = 0;
    msg->Read(kind).Read(ring);
    if (msg->HasError())
        return;
    couple.kind = kind;
    couple.changeRing = ring;
    lobbyui::Notice(6, lobbyui::Format(coupletexts::kRingChangeQuestion, RingName(kind, ring)));
    lobbyui::OnNoticeResult([this](int answer) { OnRingChangeAnswer(answer); });
}

void CStateCommunityHall::OnRingChangeAnswer(int answer)
{
    if (answer != hall_couples::kAccept && answer != hall_couples::kRefuse)
        return;
    CMsg reply(6510);
    reply.Write(uint8_t(answer == hall_couples::kAccept ? 1 : 0)).Write(couple.changeRing).Write(couple.kind);
    StateNetSend(reply, 1);
}

void CStateCommunityHall::OnRingChangeAck(CMsg* msg)
{
    uint8_t kind = 0, accepted = 0;
    int32_t code = 0;
    msg->Read(kind).Read(accepted).Read(code);
    if (!msg->HasError()) {
        couple.kind = kind;
        const bool lovers = kind == 0;
        if (code == -1) {
            hall_couples::Notice(coupletexts::RingChangeApartText(lovers));
        } else if (code == 1) {
            uint8_t ring = 0;
            msg->Read(ring);
            const bool whole = !msg->HasError();
            if (whole && accepted == 1) {
                hall_couples::Notice(lobbyui::Format(coupletexts::RingChangedText(lovers), RingName(kind, ring)));
                if (CPlayerInfo* own = OwnRecord(); own && !lovers)
                    own->m_closeFriendRing = ring;
            } else if (whole && accepted == 0) {
                hall_couples::Notice(coupletexts::kRingChangeRefused);
            }
        } else if (code != 0) {
            hall_couples::Notice(hall_couples::kUnknown);
        }
    }
    hall_couples::SendOwnRecordRequest(0);
}
