#pragma once
// What the replay players' fuzz targets share: a local clock the target moves by hand, and a
// four-segment dance of four beats each in the oldest layout (no beat header), so that recorded
// steps are really taken.
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/clock/LocalTime.h"

namespace fuzzreplay {

class CFuzzClock : public ILocalTime {
public:
    uint32_t GetTime() const override { return now; }
    uint32_t GetFrameTime() const override { return 16; }
    bool IsElapsed(uint32_t* last, uint32_t interval, bool reset) override
    {
        if (!last || now - *last < interval)
            return false;
        if (reset)
            *last = now;
        return true;
    }
    void Tick() override {}
    void SetTime(uint32_t t) override { now = t; }
    void SetFrameTime(uint32_t) override {}
    uint32_t now = 1000;
};

inline std::vector<uint8_t> FourSegmentDance()
{
    std::vector<uint8_t> b;
    auto u32 = [&b](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(uint8_t(v >> (8 * i)));
    };
    auto fixed = [&b](const char* text, size_t n) {
        const size_t len = std::strlen(text);
        for (size_t i = 0; i < n; ++i)
            b.push_back(i < len ? uint8_t(text[i]) : 0);
    };
    fixed("PAS00000", 8);
    fixed("dance", 260);
    u32(4);
    for (int s = 0; s < 4; ++s) {
        u32(0);
        u32(4);
        u32(1);
        fixed("dance01.mot", 260);
        u32(0);
        u32(0);
        const float duration = 0.4f;
        uint32_t bits;
        std::memcpy(&bits, &duration, 4);
        u32(bits);
    }
    return b;
}

} // namespace fuzzreplay
