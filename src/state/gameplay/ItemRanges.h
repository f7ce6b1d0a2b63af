#pragma once
// Item lists kept as inclusive id ranges ({first, last} rows): membership and the ids they hold.
#include <cstddef>
#include <cstdint>

namespace gameplay {

template <size_t N>
bool InItemRanges(const int32_t (&ranges)[N][2], int32_t item)
{
    for (const auto& r : ranges)
        if (item >= r[0] && item <= r[1])
            return true;
    return false;
}

template <size_t N>
size_t ItemRangesCount(const int32_t (&ranges)[N][2])
{
    size_t n = 0;
    for (const auto& r : ranges)
        n += size_t(r[1] - r[0] + 1);
    return n;
}

} // namespace gameplay
