#pragma once
// The local millisecond clock. Its time moves once per frame (Tick, or SetTime while a video is
// recorded), so everything that reads it during one frame sees the same value.
#include <cstdint>

namespace plat::clock {
class ITimeSource;
}

class ILocalTime {
public:
    virtual ~ILocalTime() = default;
    // Local time in ms as of the last Tick or SetTime (u32, wraps).
    virtual uint32_t GetTime() const = 0;
    // Length of the last frame in ms.
    virtual uint32_t GetFrameTime() const = 0;
    // The source's real time (ms) read by the last Tick or SetTime: with GetTime it places
    // stamps of the source's clock (the input clock) on the local clock as of that moment. A
    // clock without a source of its own runs on real time.
    virtual uint32_t GetTickSourceTime() const { return GetTime(); }
    // True when at least `interval` ms have passed since *last (unsigned difference); with
    // `reset` the stamp then becomes the current time. A null stamp is never elapsed.
    virtual bool IsElapsed(uint32_t* last, uint32_t interval, bool reset) = 0;
    // Advances the clock by the real time passed since the previous Tick.
    virtual void Tick() = 0;
    virtual void SetTime(uint32_t time) = 0;
    virtual void SetFrameTime(uint32_t frameTime) = 0;
};

// A local clock on the given source (null: the steady clock). The caller owns it.
ILocalTime* CreateLocalTime(plat::clock::ITimeSource* source = nullptr);
