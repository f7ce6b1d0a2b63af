#include "system/SceneClock.h"

#include <atomic>

#include "platform/clock/LocalTime.h"

namespace {
std::atomic<ILocalTime*> g_clock{nullptr};
}

ILocalTime* GetSceneClock()
{
    return g_clock.load();
}

void SetSceneClock(ILocalTime* clock)
{
    g_clock.store(clock);
}

uint32_t SceneTimeNow()
{
    ILocalTime* c = g_clock.load();
    return c ? c->GetTime() : 0;
}

uint32_t SceneFrameTime()
{
    ILocalTime* c = g_clock.load();
    return c ? c->GetFrameTime() : 0;
}
