/*
 * Plain geometry on the caller's values, with no state kept between calls: fitting a menu on the
 * screen, picking a seat by depth, and moving a camera point inside its box.
 */
#include "state/matchroom/MatchRoomMenuRules.h"

#include <algorithm>
#include <cmath>

namespace matchmenu {

SPoint PlacePopMenu(float cursorX, float cursorY, float width, float height)
{
    SPoint at{cursorX, cursorY};
    // A menu 100 wide at x 750 would end at 850, so it moves left by 50 to 700.
    if (cursorX + width > kScreenW)
        at.x -= cursorX + width - kScreenW;
    if (cursorY + height > kScreenH)
        at.y -= cursorY + height - kScreenH;
    return at;
}

int NearestQueuedSeat(const std::vector<int>& queue, const float (&depths)[16])
{
    int nearest = -1;
    for (int seat : queue) {
        // NaN must be skipped here: as the first nearest depth it would stay, since no `<` against
        // it is true.
        if (seat < 0 || seat >= 16 || std::isnan(depths[seat]))
            continue;
        if (nearest < 0 || depths[seat] < depths[nearest])
            nearest = seat;
    }
    return nearest;
}

void ClampLookPoint(float (&look)[3])
{
    look[0] = std::clamp(look[0], kLookMinX, kLookMaxX);
    look[2] = std::clamp(look[2], kLookMinZ, kLookMaxZ);
}

void MoveLookPoint(float (&look)[3], int32_t direction, float distance)
{
    switch (direction) {
    case 0: look[2] += distance; break;
    case 1: look[0] -= distance; break;
    case 2: look[2] -= distance; break;
    case 3: look[0] += distance; break;
    default: break;
    }
    ClampLookPoint(look);
}

} // namespace matchmenu
