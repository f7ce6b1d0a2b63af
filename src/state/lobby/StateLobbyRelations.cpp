// Lovers, close friends and their rings in the lobby: the other side's request (6501) and ring
// change (6507) asked yes or no, the results of the own requests (6505, 6511).
#include <string>

#include "data/player/PlayerInfoMgr.h"
#include "net/Msg.h"
#include "state/StateNet.h"
#include "state/lobby/LobbyUi.h"
#include "state/lobby/RelationTexts.h"
#include "state/lobby/StateLobby.h"
#include "system/base/TextCopy.h"

using namespace lobbyui;

namespace {
// Result codes of the yes-or-no notices opened below with type 6.
constexpr int kYes = 3;
constexpr int kNo = 4;

// The position sets the ring number: FillRingNames puts entry 0 at number 1. Reordering the table
// would rename rings.
const char* const kLoverRings[10] = {"草戒", "925纯银戒", "K-GOLD纯金戒", "卡迪奥 红宝石戒", "挚爱一生 钻戒",
                                     "永恒 海洋之心", "恋爱之心", "恶魔之泪", "HelloKitty戒指", "缤纷糖果戒指"};
// Its order differs from the lover table: HelloKitty is entry 5 here and entry 8 there, so the two
// cannot share one list.
const char* const kFriendRings[11] = {"草戒", "925纯银戒", "K-GOLD纯金戒", "卡迪奥 红宝石戒", "挚爱一生 钻戒", "HelloKitty戒指",
                                      "永恒 海洋之心", "恋爱之心", "蓝星密语戒指", "缤纷糖果戒指", "恶魔之泪"};

const char* FriendApplyText(int32_t result)
{
    switch (result) {
    case -3: return "等级不够 要大于10级";
    case -4: return "一方没有女女结婚卡";
    case -7: return "已结婚或有女女";
    case -8: return "对方在房间里 可能是防止游戏的时候发吧";
    case -15: return "对方不在线";
    default: return "未知错误。";
    }
}

// Cuts the text to what a field of the given size can hold. Returning through c_str() ends the
// string at the first zero, which drops the padding of the buffer.
std::string ReadText(CMsg* msg, size_t size)
{
    std::string raw;
    msg->ReadString(raw);
    std::string cut(size, '\0');
    CopyTextCut(cut.data(), size, raw.c_str());
    return cut.c_str();
}
} // namespace

// Fills the shared name table: 0 writes the lover rings to 1 to 10, 1 the friend rings to 16 to
// 26, and 2 both. Places 11 to 15 are not touched.
void CStateLobby::FillRingNames(int half)
{
    if (half == 0 || half == 2)
        for (int i = 0; i < 10; ++i)
            m_ringNames[size_t(1 + i)] = kLoverRings[i];
    if (half == 1 || half == 2)
        for (int i = 0; i < 11; ++i)
            m_ringNames[size_t(16 + i)] = kFriendRings[i];
}

// Handles the other side's request. The kind is stored even when the result is not 1, but only a
// result of 1 carries a request to ask about.
void CStateLobby::OnRelationRequest(CMsg* msg)
{
    uint8_t kind = 0;
    int32_t result = 0;
    msg->Read(kind).Read(result);
    if (msg->HasError())
        return;
    m_relation->kind = kind;
    if (result != 1)
        return;
    // Name, ring and vow go to locals first, so a message that breaks off leaves the stored
    // request as it was.
    const std::string name = ReadText(msg, sizeof(m_relation->name));
    uint8_t ring = 0;
    msg->Read(ring);
    const std::string vow = ReadText(msg, sizeof(m_relation->vow));
    if (msg->HasError())
        return;
    CopyTextCut(m_relation->name, sizeof(m_relation->name), name.c_str());
    CopyTextCut(m_relation->vow, sizeof(m_relation->vow), vow.c_str());
    m_relation->ring = ring;
    Notice(6, "玩家" + name + (kind == 0 ? "向你申请情侣:\n" : "向你申请密友:\n") + vow + "\n你愿意吗？");
    // Runs when the player answers, long after msg is gone. It therefore captures only this and
    // takes the name, ring, kind and vow from m_relation.
    OnNoticeResult([this](int code) {
        CMsg answer(6504);
        if (code == kYes || code == kNo) {
            answer.Write(uint8_t(code == kYes ? 1 : 0)).WriteString(m_relation->name).Write(m_relation->ring);
            answer.Write(m_relation->kind).WriteString(m_relation->vow);
        }
        StateNetSend(answer, 1);
    });
}

// Tells the player how the own request ended. Whatever the message held, even one that could not
// be read, 2000 is sent at the end.
void CStateLobby::OnRelationApplyResult(CMsg* msg)
{
    uint8_t answer = 0, kind = 0;
    int32_t result = 0;
    msg->Read(answer).Read(kind).Read(result);
    if (!msg->HasError()) {
        m_relation->kind = kind;
        std::string text;
        // A result of 1 means the other side decided, and only then is a name read. 0 shows
        // nothing. Other values are error codes: kind 1 with -15 gives the text that the other
        // player is not online.
        if (result == 1) {
            const std::string name = ReadText(msg, sizeof(m_relation->name));
            if (kind == 0 && answer == 1)
                text = "恭喜您与玩家" + name + "正式结为情侣。请到邮件箱领取情侣礼品。";
            else if (kind == 0 && answer == 0)
                text = "玩家" + name + "已经谢绝了您的情侣申请~";
            else if (kind == 1 && answer == 1)
                text = "恭喜您与玩家" + name + "正式成为密友。请到邮件箱领取密友礼品。";
            else if (kind == 1 && answer == 0)
                text = "玩家" + name + "已经谢绝了您的密友请求~";
        } else if (result != 0 && kind <= 1) {
            text = kind == 0 ? relationtexts::LoverApplyText(result) : FriendApplyText(result);
        }
        // Combinations without a text, such as an unknown kind, open no notice.
        if (!text.empty())
            Notice(1, text);
    }
    StateNetSend(CMsg(2000), 1);
}

// Only a result of 1 goes on to the question. Kind and ring are kept in members because the answer
// handler sends them back later.
void CStateLobby::OnRingChangeRequest(CMsg* msg)
{
    int32_t result = 0;
    msg->Read(result);
    if (msg->HasError() || result != 1)
        return;
    uint8_t kind = 0, ring = 0;
    msg->Read(kind).Read(ring);
    if (msg->HasError())
        return;
    m_relation->kind = kind;
    m_ringChange = ring;
    // The name table has to hold the right half before GetRingName is called: kind 0 takes the
    // lover rings, other kinds the friend rings.
    FillRingNames(kind == 0 ? 0 : 1);
    // Ring numbers outside the table name no ring.
    Notice(6, "您的另一半希望把戒指换为" + GetRingName(ring));
    OnNoticeResult([this](int code) {
        CMsg answer(6510);
        if (code == kYes || code == kNo)
            answer.Write(uint8_t(code == kYes ? 1 : 0)).Write(m_ringChange).Write(m_relation->kind);
        StateNetSend(answer, 1);
    });
}

void CStateLobby::OnRingChangeResult(CMsg* msg)
{
    // Both halves are filled because the kind is not known before the message is read.
    FillRingNames(2);
    uint8_t kind = 0, answer = 0;
    int32_t result = 0;
    msg->Read(kind).Read(answer).Read(result);
    if (!msg->HasError()) {
        m_relation->kind = kind;
        const bool friends = kind == 1;
        if (result == -1) {
            Notice(1, friends ? "密友双方需同时在线且处于同一频道中" : "情侣双方需同时在线且处于同一频道中");
        } else if (result == 1) {
            uint8_t ring = 0;
            msg->Read(ring);
            if (answer == 1) {
                // Friend rings are numbered from 1 in the message but lie 15 places higher in the
                // table: ring 3 becomes 18, where FillRingNames put kFriendRings[2].
                const int number = friends ? ring + 15 : ring;
                Notice(1, (friends ? "密友戒指已成功更换成" : "情侣戒指已成功更换成") + GetRingName(number) + "。");
                CPlayerInfoMgr* players = CPlayerInfoMgr::Get();
                // The record gets the number as it came in the message, not the shifted table
                // number.
                if (friends && players && players->GetOwnInfo())
                    players->GetOwnInfo()->m_closeFriendRing = ring;
            } else if (answer == 0) {
                Notice(1, "您的另一半拒绝了更换戒指");
            }
        } else if (result != 0) {
            Notice(1, "未知错误。");
        }
    }
    // Sent after every outcome, including an unreadable message.
    StateNetSend(CMsg(2000), 0);
}
