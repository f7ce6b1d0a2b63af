#pragma once
// A local clock that tests move by hand: its time is `now`, its elapsed test the clock's own rule
// (unsigned difference, reset to now when asked).
#include <cstdint>

#include "platform/clock/LocalTime.h"

namespace testsupport {

class CFakeLocalTime : public ILocalTime {
public:
    uint32_t GetTime() const override { return now; }
    uint32_t GetFrameTime() const override { return frameTime; }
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
    void SetFrameTime(uint32_t t) override { frameTime = t; }

    uint32_t now = 0;
    uint32_t frameTime = 16;
};

} // namespace testsupport
