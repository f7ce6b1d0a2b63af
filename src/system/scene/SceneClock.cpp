/*
 * Reads time through the instance manager, looked up again on each call, so a manager created or
 * replaced later is picked up.
 */
#include "system/scene/SceneClock.h"

#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"

namespace {
ILocalTime* Clock()
{
    CInstanceMgr* mgr = CInstanceMgr::Get();
    return mgr ? mgr->GetLocalTime() : nullptr;
}
} // namespace

uint32_t SceneTimeNow()
{
    ILocalTime* c = Clock();
    return c ? c->GetTime() : 0;
}

uint32_t SceneFrameTime()
{
    ILocalTime* c = Clock();
    return c ? c->GetFrameTime() : 0;
}
