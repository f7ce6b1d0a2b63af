#pragma once
// The game timer: milliseconds of game time, kept in step with the server's time samples. Its
// time moves once per frame (Update) and with each accepted sample.
#include <cstdint>

namespace plat::clock {
class ITimeSource;
}

class INormalTimer {
public:
    virtual ~INormalTimer() = default;
    // Once per frame: advance the game time by the real time passed.
    virtual void Update() = 0;
    // Starts the timer at `startTime` ms of game time (the program passes 0, 0).
    virtual void Start(uint32_t startTime, uint32_t reserved) = 0;
    // Game time in ms (u32, wraps). Never steps backwards: a sample that puts the server behind
    // the client holds the time until real time catches up.
    virtual uint32_t GetTime() const = 0;
    // One time sample of the server: `serverTime` is its game time in ms when it sent the sample,
    // `delay` its estimate of the one-way delay in ms (0 when it has none; negative taken as 0).
    // Returns the correction applied to the game time in ms.
    virtual int32_t CheckTimeSample(int32_t serverTime, int32_t delay) = 0;
    // The next sample is taken as it is, even when it puts the time back: the client has
    // entered a channel of another server, whose time is its own.
    virtual void OnChannelEntered() = 0;
    // The same for callers that want a fresh start of the synchronisation (the lobby after the
    // item lists).
    virtual void ResetSync() = 0;
};

// A game timer on the given source (null: the steady clock). The caller owns it.
INormalTimer* CreateNormalTimer(plat::clock::ITimeSource* source = nullptr);
