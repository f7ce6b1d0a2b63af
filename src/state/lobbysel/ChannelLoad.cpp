/*
 * Stateless arithmetic that turns player counts into a load position, a busy mark and a number of
 * pages.
 */
#include "state/lobbysel/ChannelLoad.h"

#include <algorithm>

namespace channelload {

int LoadPosition(int32_t players, int32_t capacity)
{
    if (players <= 0)
        return 0;
    if (capacity <= 0 || players >= capacity)
        return 9;
    // Multiplied in 64 bits to avoid overflow. 45 of 100 gives 450 / 100 + 1 = 5; 95 of 100 gives
    // 10, held at 9.
    return static_cast<int>(std::min<int64_t>(9, int64_t(players) * 10 / capacity + 1));
}

bool IsBusy(int32_t players, int32_t capacity)
{
    if (capacity <= 0)
        return false;
    // Rounded down: a capacity of 99 gives 79.
    return players >= static_cast<int32_t>(capacity * 0.8);
}

int PageCount(int count, int per)
{
    // With 10 per page, 20 items need 2 pages and 21 need 3.
    return count <= 0 ? 1 : (count - 1) / per + 1;
}

} // namespace channelload
