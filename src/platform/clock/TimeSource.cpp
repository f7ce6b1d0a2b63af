#include "platform/clock/TimeSource.h"

#include <ctime>

namespace plat::clock {

// The monotonic clock that std::chrono::steady_clock reads on Linux. <chrono> itself cannot be
// included here: its micro sign has no GBK form, and sources are compiled to GBK.
uint32_t SteadyTimeSource::NowMs() const
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

ITimeSource& GetSteadyTimeSource()
{
    static SteadyTimeSource source;
    return source;
}

} // namespace plat::clock
