/*
 * Decides from the players' teams which layout a song starts with or that it is refused, and
 * supplies the prices, currency codes and texts around the start. CountStartTeams turns the
 * playing seats into counts by team, and TeamLayoutOf reads a layout from such counts by the table
 * the caller names. AngelFlowerQuestion takes its sum from AngelFlowerPrice, so the text quotes
 * what the price table holds. The functions only read the room and keep nothing between calls.
 */
#include "state/room/RoomStartRules.h"

#include <cstdio>

#include "data/player/PlayerInfo.h"
#include "data/room/RoomSession.h"
#include "data/room/RoomTypes.h"

namespace roomstart {

namespace {

// Two of the three teams hold exactly `n` players; with `thirdEmpty` the remaining team holds none.
bool TwoTeamsOf(const STeamCounts& c, int n, bool thirdEmpty)
{
    // Team 0 is left out, so players without a team do not change the result. Without `thirdEmpty`
    // the remaining team may hold any number: 2/2/1 passes for n = 2.
    const int a = c.t[1], b = c.t[2], d = c.t[3];
    if (!thirdEmpty)
        return (a == n) + (b == n) + (d == n) >= 2;
    return (a == n && b == n && d == 0) || (a == n && d == n && b == 0) || (b == n && d == n && a == 0);
}

bool ThreePairs(const STeamCounts& c)
{
    return c.t[1] == 2 && c.t[2] == 2 && c.t[3] == 2;
}

bool NoTeamsUsed(const STeamCounts& c)
{
    return c.t[1] + c.t[2] + c.t[3] == 0 && c.t[0] > 0;
}

} // namespace

const int32_t kAngelFlowerPrices[4][3] = {
    {0, 0, 0},
    {20000, 150, 2},
    {20000, 150, 2},
    {150000, 1000, 12},
};

STeamCounts CountStartTeams(const CRoomSession& room)
{
    STeamCounts counts;
    // The bound on the team byte keeps the index inside the four counters.
    for (int seat = 0; seat < kPlayingSeats; ++seat)
        if (const CPlayerInfo* p = room.seatPlayers[seat]; p && p->m_roomTeam <= 3)
            ++counts.t[p->m_roomTeam];
    return counts;
}

int TeamLayoutOf(ETeamTable table, const STeamCounts& c)
{
    switch (table) {
    case TEAMS_COMMON:
        if (ThreePairs(c))
            return 3;
        if (TwoTeamsOf(c, 2, true))
            return 1;
        if (TwoTeamsOf(c, 3, true))
            return 2;
        return NoTeamsUsed(c) ? 0 : kRefused;
    case TEAMS_BATTLE:
        if (TwoTeamsOf(c, 2, true))
            return 1;
        if (TwoTeamsOf(c, 3, true))
            return 2;
        // One against one: two players in all, each in a team of his own.
        if (c.Total() == 2 && c.t[0] == 0 && c.t[1] < 2 && c.t[2] < 2 && c.t[3] < 2)
            return 0;
        return kRefused;
    case TEAMS_GEM:
        if (TwoTeamsOf(c, 1, true) || TwoTeamsOf(c, 2, true))
            return 1;
        if (TwoTeamsOf(c, 3, true))
            return 2;
        return NoTeamsUsed(c) ? 0 : kRefused;
    case TEAMS_ANSWER_A:
        // This has to come before the two-team tests: they leave the third team open here, so
        // 2/2/2 would pass for n = 2 and give 1 instead of 3.
        if (ThreePairs(c))
            return 3;
        // One against one (1/1/0) gives layout 1 here, while table B has no test for single
        // players and gives 0.
        if (TwoTeamsOf(c, 2, false) || TwoTeamsOf(c, 1, false))
            return 1;
        return TwoTeamsOf(c, 3, false) ? 2 : 0;
    case TEAMS_ANSWER_B:
        if (ThreePairs(c))
            return 3;
        if (TwoTeamsOf(c, 2, false))
            return 1;
        return TwoTeamsOf(c, 3, false) ? 2 : 0;
    }
    // Reached for a table value that none of the cases names.
    return kRefused;
}

int32_t AngelFlowerPrice(int32_t kind, int32_t currency)
{
    if (kind <= 0)
        return 0;
    // Both indexes are clamped into the table: kind 5 in currency 3 reads row 3, column 2 and
    // costs 12.
    const int row = kind > 3 ? 3 : kind;
    const int column = currency < 0 ? 0 : currency > 2 ? 2 : currency;
    return kAngelFlowerPrices[row][column];
}

uint8_t CurrencyCodeA(int32_t currency)
{
    switch (currency) {
    case 2: return 4;
    case 3: return 50;
    default: return uint8_t(currency);
    }
}

uint8_t CurrencyCodeB(int32_t currency)
{
    // Currency 3 stays 3 here, where CurrencyCodeA turns it into 50.
    return currency == 2 ? 4 : uint8_t(currency);
}

std::string AngelFlowerQuestion(int32_t kind, int32_t currency)
{
    const char* name = kind == 1 ? "鲜花" : kind == 2 ? "普通寻宝袋" : "高级寻宝袋";
    char price[32];
    const char* format = currency == 0 ? "%dG" : currency == 1 ? "%dM" : "%dP";
    std::snprintf(price, sizeof price, format, AngelFlowerPrice(kind, currency));
    char text[512];
    // The bag kinds are taken first, so with currency 3 they still quote a price in P; the flowers
    // then name a gift pack and no sum.
    if (kind >= 2)
        std::snprintf(text, sizeof text, "您选择在游戏里掉落%s，击中%s形状的NOTES后，会消耗%s,可以获得%s的哦，确定吗？", name,
                      name, price, name);
    else if (currency == 3)
        std::snprintf(text, sizeof text,
                      "您选择在游戏里掉落鲜花，击中鲜花形状的NOTES后，可以赠送给异性，赠送成功会消耗一个%s的哦，确定吗？",
                      "天使花束礼包");
    else
        std::snprintf(text, sizeof text, "您选择在游戏里掉落%s，击中%s形状的NOTES后，可以赠送给异性，赠送成功会消耗%s的哦，确定吗？",
                      name, name, price);
    return text;
}

// Two men in team 1 against two women in team 2 give 1. A man and a woman in the same team give 0,
// and so do teams of men alone. A gender value other than 1 counts as a woman.
uint8_t StartFlagOf(const CRoomSession& room)
{
    bool male[4] = {}, female[4] = {};
    for (int seat = 0; seat < kPlayingSeats; ++seat) {
        const CPlayerInfo* p = room.seatPlayers[seat];
        if (!p || p->m_roomTeam == 0 || p->m_roomTeam > 3)
            continue;
        (p->m_gender == 1 ? male : female)[p->m_roomTeam] = true;
    }
    bool anyMale = false, anyFemale = false;
    for (int team = 1; team <= 3; ++team) {
        if (male[team] && female[team])
            return 0;
        anyMale = anyMale || male[team];
        anyFemale = anyFemale || female[team];
    }
    return anyMale && anyFemale ? 1 : 0;
}

const char* StartRefusalText(int32_t code)
{
    switch (code) {
    case 1: return "无法开局,有人尚未准备!";
    case 2: return "无法开局,请检查组队情况!";
    case 3: return "无法开局,组队模式下必须使用相同的游戏设备!";
    case 4: return "歌曲错误，请尝试其他歌曲";
    case 6: return "伙伴模式无法开启";
    case 7: return "家族模式无法开启，请检查组队情况";
    case 8: return "房间内人数少于3人，请先邀请其他玩家";
    case 9: return "房间中有10级以下的玩家，无法开始游戏！";
    case 10: return "无法生成怪兽数据！";
    default: return nullptr;
    }
}

} // namespace roomstart
