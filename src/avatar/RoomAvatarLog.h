#pragma once
// Log entries and small shared helpers of the room actor's files.
#include <cmath>
#include <cstdint>

#include "platform/math/Vector.h"

class CAvatarModel;

// An error entry of the room actor (text, never a format).
void LogRoomAvatar(const char* function, const char* text);
// A trace entry at the information level (counted, written only at a raised log level).
void TraceRoomAvatar(const char* function, const char* text);
// The local clock's time in ms (0 without a clock).
uint32_t RoomAvatarNow();
// The local clock's interval test with reset (false without a clock).
bool RoomAvatarElapsed(uint32_t* stamp, uint32_t interval);

inline bool IsFinite(const plat::math::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The state numbers the room actor's files test: the room, one's own house, the shared house.
constexpr int kRoomAvatarRoomState = 6, kRoomAvatarMyHouseState = 15, kRoomAvatarCohabitState = 26;

// Baby companions have kinds 1100000 to 1109999.
inline bool IsBabyKind(uint32_t kind) { return kind >= 1100000 && kind <= 1109999; }

// Plays a sound effect of the sound manager's table once (nothing without a sound manager).
void PlayRoomAvatarSound(int32_t index);

// Whether a model plays no clip (no model, no controller, or a controller that stopped).
bool ModelMotionEnded(CAvatarModel* model);
