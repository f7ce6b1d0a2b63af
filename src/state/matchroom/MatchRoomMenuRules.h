#pragma once
// The match room's menu, item-list and camera rules without a screen: where the avatar menu
// goes near the screen's edges, which queued avatar was hit nearest and the onlooker camera's look
// point.
#include <cstdint>
#include <vector>

namespace matchmenu {

// The screen the menus are laid out on.
constexpr float kScreenW = 800.0f, kScreenH = 600.0f;

struct SPoint {
    float x = 0, y = 0;
};

// The menu at the cursor, moved left and up by what of its extent would pass the screen.
SPoint PlacePopMenu(float cursorX, float cursorY, float width, float height);

// The queued seat with the smallest pick depth, the first queued on equal depths; seats
// outside 0..15 and seats without a depth (NaN: no avatar) are passed over. -1 for none.
int NearestQueuedSeat(const std::vector<int>& queue, const float (&depths)[16]);

// The onlooker camera's look point: x from -300 to 258, z from -70 to 70.
constexpr float kLookMinX = -300.0f, kLookMaxX = 258.0f, kLookMinZ = -70.0f, kLookMaxZ = 70.0f;
// Units a millisecond the look point moves while an arrow is held.
constexpr float kLookUnitsPerMs = 0.02f * 3.0f;
// Moves the point by `distance` in a walking direction (0 +z, 1 -x, 2 -z, 3 +x; any other
// leaves it) and clamps it.
void MoveLookPoint(float (&look)[3], int32_t direction, float distance);
void ClampLookPoint(float (&look)[3]);

} // namespace matchmenu
