// The other side of the couple bonds while the player is in the hall: an application addressed
// to the player (6501, answered by 6504), the result of the player's own application (6505), the
// partner's wish to change the ring (6507, answered by 6510) and the result of a ring change
// (6511), with the hall's two ring name tables.
#include <string>

#include "data/player/PlayerInfo.h"
#include "net/Msg.h"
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
constexpr int kRings = 11;
constexpr const char* kUnknown = "未知错误。";

const char* const kLoverRings[kRings] = {"草戒",           "925纯银戒",      "K-GOLD纯金戒", "卡迪奥 红宝石戒",
                                         "挚爱一生 钻戒",  "永恒 海洋之心",  "恋爱之心",     "恶魔之泪",
                                         "HelloKitty戒指", "缤纷糖果戒指",   "蓝星密语戒指"};
const char* const kFriendRings[kRings] = {"草戒",           "925纯银戒",     "K-GOLD纯金戒",   "卡迪奥 红宝石戒",
                                          "挚爱一生 钻戒",  "HelloKitty戒指", "永恒 海洋之心", "恋爱之心",
                                          "蓝星密语戒指",   "缤纷糖果戒指",  "恶魔之泪"};

struct SCodeText {
    int32_t code;
    const char* text;
};

const SCodeText kFriendApplyTexts[] = {
    {-3, "等级不够 要大于10级"},
    {-4, "一方没有女女结婚卡"},
    {-7, "已结婚或有女女"},
    {-8, "对方在房间里 可能是防止游戏的时候发吧"},
    {-15, "对方不在线"},
};

template <size_t N>
const char* TextOf(const SCodeText (&table)[N], int32_t code, const char* otherwise)
{
    for (const SCodeText& entry : table)
        if (entry.code == code)
            return entry.text;
    return otherwise;
}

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
    if (ring < 1 || ring > hall_couples::kRings)
        return "";
    return kind == 0 ? hall_couples::kLoverRings[ring - 1] : hall_couples::kFriendRings[ring - 1];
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
    lobbyui::Notice(6, lobbyui::Format(kind == 0 ? "玩家%s向你申请情侣:\n%s\n你愿意吗？" : "玩家%s向你申请密友:\n%s\n你愿意吗？",
                                       couple.name, couple.vow));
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
                const char* format = lovers ? (accepted == 1 ? "恭喜您与玩家%s正式结为情侣。请到邮件箱领取情侣礼品。"
                                                             : "玩家%s已经谢绝了您的情侣申请~")
                                            : (accepted == 1 ? "恭喜您与玩家%s正式成为密友。请到邮件箱领取密友礼品。"
                                                             : "玩家%s已经谢绝了您的密友请求~");
                hall_couples::Notice(lobbyui::Format(format, name.c_str()));
            }
        } else if (code != 0) {
            hall_couples::Notice(lovers ? relationtexts::LoverApplyText(code) : hall_couples::TextOf(hall_couples::kFriendApplyTexts, code, ""));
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
    lobbyui::Notice(6, lobbyui::Format("您的另一半希望把戒指换为%s", RingName(kind, ring)));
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
            hall_couples::Notice(lovers ? "情侣双方需同时在线且处于同一频道中" : "密友双方需同时在线且处于同一频道中");
        } else if (code == 1) {
            uint8_t ring = 0;
            msg->Read(ring);
            const bool whole = !msg->HasError();
            if (whole && accepted == 1) {
                hall_couples::Notice(lobbyui::Format(lovers ? "情侣戒指已成功更换成%s。" : "密友戒指已成功更换成%s。", RingName(kind, ring)));
                if (CPlayerInfo* own = OwnRecord(); own && !lovers)
                    own->m_closeFriendRing = ring;
            } else if (whole && accepted == 0) {
                hall_couples::Notice("您的另一半拒绝了更换戒指");
            }
        } else if (code != 0) {
            hall_couples::Notice(hall_couples::kUnknown);
        }
    }
    hall_couples::SendOwnRecordRequest(0);
}
