#pragma once
// Shared by the chat manager's sources: the services it reaches and the texts it shows.
#include <cstdint>
#include <string>

class CMsg;
class CPlayerInfo;

namespace chat {

// Sends through the instance's network client; nothing without one.
void Send(const CMsg& msg, int flag);
// The local clock (0 without one).
uint32_t LocalNow();
// The own player record, or null.
CPlayerInfo* OwnRecord();
// A run-time log entry of the chat manager.
void Log(const char* function, const char* message);
// The text cut to at most `limit` bytes on a GBK character boundary.
std::string CutGbk(const std::string& text, size_t limit);

// States (the state manager's numbers).
constexpr int kLobby = 3, kMatchLobby = 4, kMatchLobbyStage = 5, kRoom = 6, kMatchRoom = 7, kStageMatchRoom = 8;
constexpr int kGameplay = 10, kMatchGameplay = 11, kStageGameplay = 12, kGameplayVZ = 13, kHall = 16;
constexpr int kFamilyRoom = 24, kHouse = 26;
inline bool IsGameplay(int s) { return s >= kGameplay && s <= kGameplayVZ; }
inline bool IsRoom(int s) { return s >= kRoom && s <= kStageMatchRoom; }

// Message ids of the lines and requests the chat manager sends.
constexpr uint16_t kMsgLine = 3011, kMsgLineHall = 2012, kMsgLineFamilyRoom = 7583, kMsgLineHouse = 13066,
                   kMsgWhisper = 2017, kMsgFamily = 7529, kMsgSmallSpeaker = 2045, kMsgLargeSpeaker = 2052,
                   kMsgSpeakerButton = 2153, kMsgMonkey = 3038, kMsgKitty = 3053;

constexpr const char* kFloodText = "请休息片刻，禁止刷屏！";
constexpr const char* kNoFamilyText = "你没有家族";
constexpr const char* kNoSpeakerTip = "没有喇叭";
constexpr const char* kSmallSpeakerTip = "剩余小喇叭个数: %d";
constexpr const char* kLargeSpeakerTip = "剩余大喇叭个数: %d";
constexpr const char* kFamilyCommand = "/家族 ";

} // namespace chat
