/*
 * Turns an answer to a friend or blacklist request into an id, a result and a name, then into the
 * text for the player. The text and the intimacy check work on the record alone, so ReadFriendAck
 * must have succeeded first.
 */
#include "data/player/FriendAcks.h"

#include "data/BodyReader.h"
#include "data/player/PlayerInfo.h"

namespace {
constexpr uint16_t kAddFriendAck = 2034;
constexpr uint16_t kDelFriendAck = 2036;
constexpr uint16_t kAddBlacklistAck = 2062;
constexpr uint16_t kDelBlacklistAck = 2064;
// 2062's refusal for the player's marriage partner: no name follows it.
constexpr int32_t kPartnerRefused = -1;
} // namespace

bool ReadFriendAck(CMsg& msg, SFriendAck& ack)
{
    // Resets a reused record, so no name or result of an earlier answer survives.
    ack = SFriendAck{};
    ack.id = msg.GetID();
    msg.Clear();
    CBodyReader r(msg);
    char name[sizeof(CPlayerInfo::m_name)] = {};
    switch (ack.id) {
    case kAddFriendAck:
    case kDelFriendAck:
    case kDelBlacklistAck:
        r.Text(name);
        r >> ack.result;
        break;
    case kAddBlacklistAck:
        r >> ack.result;
        // In 2062 the result comes before the name, and -1 ends the body; reading a name then
        // would make a complete answer look cut short.
        if (r.Ok() && ack.result != kPartnerRefused)
            r.Text(name);
        break;
    default:
        return false;
    }
    ack.name = name;
    return r.Ok();
}

std::string FriendAckText(const SFriendAck& ack)
{
    const bool done = ack.result == 0;
    switch (ack.id) {
    case kAddFriendAck: return done ? "已将" + ack.name + "添加到好友列表" : "添加好友失败或该用户已在好友列表中";
    case kDelFriendAck: return done ? "已将" + ack.name + "从好友列表删除" : "删除好友失败";
    case kAddBlacklistAck:
        // Tested before the general failure text, which would otherwise cover -1 too.
        if (ack.result == kPartnerRefused)
            return "对不起，无法将结婚伴侣加入黑名单！";
        return done ? "已将" + ack.name + "添加到黑名单" : "添加黑名单失败或该用户已在黑名单中";
    case kDelBlacklistAck: return done ? "已将" + ack.name + "从黑名单中删除" : "删除黑名单失败";
    default: return {};
    }
}

bool FriendAckAsksIntimacy(const SFriendAck& ack)
{
    return !(ack.id == kAddBlacklistAck && ack.result == kPartnerRefused);
}
