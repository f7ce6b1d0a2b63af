#pragma once
// A version-0 dance file for the fuzz targets of the gameplay states.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

// A version-0 dance file of `segments` segments with one two-second step each.
inline std::vector<uint8_t> FuzzDanceFile(uint32_t segments)
{
    std::vector<uint8_t> b;
    auto fixed = [&](const char* text, size_t n) {
        size_t at = b.size();
        b.resize(at + n);
        std::memcpy(b.data() + at, text, std::min(n, std::strlen(text)));
    };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(v >> (8 * i)));
    };
    fixed("PAS00000", 8);
    fixed("title", 260);
    u32(segments);
    for (uint32_t s = 0; s < segments; ++s) {
        u32(0);
        u32(4);
        u32(1);
        fixed("dance01.mot", 260);
        u32(0);
        u32(10);
        const float two = 2.0f;
        uint32_t bits = 0;
        std::memcpy(&bits, &two, 4);
        u32(bits);
    }
    return b;
}
