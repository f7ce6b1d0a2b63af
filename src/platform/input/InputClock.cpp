#include "platform/clock/TimeSource.h"
#include "platform/input/Input.h"

namespace plat::input {

uint32_t NowMs() { return plat::clock::GetSteadyTimeSource().NowMs(); }

uint32_t PumpStamp(uint32_t sdlTimestamp, uint32_t sdlNow, uint32_t now)
{
    // SDL's counter is another clock: only the event's age on it is carried over. A timestamp
    // ahead of the counter (a made-up event) has no age.
    const int32_t age = static_cast<int32_t>(sdlNow - sdlTimestamp);
    return age > 0 ? now - static_cast<uint32_t>(age) : now;
}

} // namespace plat::input
