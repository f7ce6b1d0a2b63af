#pragma once
// Entering a stage game from outside the lobby: the join request 3002 that both houses send for an
// accepted invitation, the entry result 3003 as both houses take it, and the refusal texts of
// 3003 that the match lobby shows too.
#include <cstdint>
#include <functional>

class CMsg;

namespace stageentry {

constexpr uint16_t kMsgJoin = 3002;
constexpr uint16_t kMsgJoinAck = 3003;
// The room number that stands for no invitation.
constexpr uint8_t kNoRoom = 255;
constexpr uint32_t kFadeMs = 1000;
constexpr int kStateRoom = 6;

// 2058 {str inviter (19 bytes kept), u8 room, u8 mode}: dropped while a plant or worm game is
// open, from a blacklisted inviter and for room 255; else the room and mode are kept and the
// question (style 3) is asked, its answer going to `answer`.
void AskInvite(CMsg& msg, uint8_t& room, uint8_t& mode, const char* source, const char* function,
               std::function<void(int code)> answer);

// 3002 {u8 room, string "" (no password), u8 1}, send flag 1.
void SendJoin(uint8_t room);

// The text of a refused entry by its reason; null for the reasons that show nothing (-5 among them).
const char* RefusalText(int32_t reason);

// 3003 {i32 result; not 0: i32 reason}. Result 0: the waiting notice, the fade, then
// `enterRoom` (the house leaves for the room state). Otherwise the reason's text, if it has one.
// A cut body changes nothing.
void OnStageEnterAck(CMsg& msg, const std::function<void()>& enterRoom);

} // namespace stageentry
