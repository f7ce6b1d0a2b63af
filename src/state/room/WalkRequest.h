#pragma once
// What the room and the match room share of the own dancer's walking keys: the walking direction
// of an arrow key, the walk report 4033 the server relays to the other players as 4034, and the
// chat input's claim on the keys.
#include <cstdint>

class CRoomAvatar;

namespace walkrequest {

constexpr uint16_t kMsgWalk = 4033;
constexpr uint8_t kWalking = 0, kStanding = 1;

// The walking direction of an arrow key (200 up 0, 203 left 1, 208 down 2, 205 right 3), -1
// for any other key.
int32_t ArrowDirection(uint32_t key);

// 4033 (or the shared house's 13025) {u8 direction, u8 state, f32 x, y, z} with send flag 0: the dancer starts walking in the
// direction from where it stands (kWalking), or stands there facing it (kStanding).
void Send(const CRoomAvatar& actor, int32_t direction, uint8_t state, uint16_t id = kMsgWalk);
// The same body without a dancer: the direction, the state and a spot.
void SendAt(uint16_t id, int32_t direction, uint8_t state, float x, float y, float z);

// Whether the chat input `ChatEdit` has the keyboard focus (the arrows then move nothing).
bool ChatEditHasFocus();
// The key to the chat system's history keys.
void PassToChat(uint32_t key);

} // namespace walkrequest
