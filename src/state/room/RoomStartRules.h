#pragma once
// The rules of a song's start that need no screen: the team tables of the start request and of
// the start answers, the angel flower prices, currency codes and question, the start flag and
// the refusal texts of the server's answers.
#include <cstdint>
#include <string>

class CRoomSession;

namespace roomstart {

// Players of the six playing seats (seats whose player is set) by team byte 0..3; a team byte
// above 3 counts nowhere.
struct STeamCounts {
    int t[4] = {};
    int Total() const { return t[0] + t[1] + t[2] + t[3]; }
};
STeamCounts CountStartTeams(const CRoomSession& room);

enum ETeamTable {
    TEAMS_COMMON,   // sky dance, normal and free mode without ShowTime, pet dance
    TEAMS_BATTLE,   // game mode 5
    TEAMS_GEM,      // game mode 8
    TEAMS_ANSWER_A, // the start answer 4011
    TEAMS_ANSWER_B, // the start answers 4079 and 4101
};
constexpr int kRefused = -1;
// The team layout 0..3 of the table, or kRefused (the answer tables never refuse).
int TeamLayoutOf(ETeamTable table, const STeamCounts& counts);

// Prices by angel flower kind 0..3 and currency G, M, P (kind 0 costs nothing).
extern const int32_t kAngelFlowerPrices[4][3];
// The price of a kind in a currency (kinds above 3 cost as 3; currency 3 is priced as P).
int32_t AngelFlowerPrice(int32_t kind, int32_t currency);
// Currency codes of the requests: A maps 2 to 4 and 3 to 50, B maps 2 to 4; other values pass.
uint8_t CurrencyCodeA(int32_t currency);
uint8_t CurrencyCodeB(int32_t currency);
// The angel flower question for a kind 1.. and currency 0..3.
std::string AngelFlowerQuestion(int32_t kind, int32_t currency);

// 1 when no team of the playing seats mixes the sexes, at least one team has a man and at
// least one a woman (team 0 is not counted).
uint8_t StartFlagOf(const CRoomSession& room);

// The text of a start answer's refusal code (null: the notice opens without a text).
const char* StartRefusalText(int32_t code);

// Texts of the start's own refusals.
inline constexpr const char* kTeamsWrong = "无法开局,请检查组队是否正确！";
inline constexpr const char* kShowTimeTeams = "ShowTime模式不能组队游戏，请检查组队情况";
inline constexpr const char* kBattleTeams = "组队情况不正确！本模式只适用1v1、2v2、3v3，请选择相应的队伍！";
inline constexpr const char* kPetDanceNoCompanion = "伙伴模式无法开启";
inline constexpr const char* kPetDanceTeams = "伙伴模式无法开启，请检查组队情况";
inline constexpr const char* kPkPlayerCount = "2v2或者3v3,请检查参加人数!";
inline constexpr const char* kPkTeams = "男女PK模式下同组性别必须相同！";
inline constexpr const char* kPkSongs = "歌曲错误，请尝试其他歌曲";
inline constexpr const char* kPartnerTeams = "情侣模式组队不正确!";
inline constexpr const char* kNoMoney = "没有足够的货币，支付所选物品！";
inline constexpr const char* kGameStarting = "游戏开始……";

} // namespace roomstart
