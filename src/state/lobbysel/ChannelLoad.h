#pragma once
// How full a channel looks on the server page: the load bar's position (0 to 9) and the busy mark.
#include <cstdint>

namespace channelload {

// 0 without players; min(9, players x 10 / capacity + 1) below capacity; 9 at or above it
// (and for a capacity of 0 or less, where no division is made).
int LoadPosition(int32_t players, int32_t capacity);
// Busy at the integer part of capacity x 0.8 or more (never for a capacity of 0 or less).
bool IsBusy(int32_t players, int32_t capacity);
// Pages of `per` items for `count` items (at least 1).
int PageCount(int count, int per);

} // namespace channelload
