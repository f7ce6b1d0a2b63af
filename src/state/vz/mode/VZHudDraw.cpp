/*
 * Passes blend, lighting and clock requests to the engine's singletons, looked up on each call.
 * Without a render system the first two do nothing and without a clock the time is 0, so callers
 * need no null checks.
 */
#include "state/vz/mode/VZHudDraw.h"

#include "platform/clock/LocalTime.h"
#include "system/InstanceMgr.h"
#include "system/render/RenderSysD3D.h"

namespace vzhud {

void Blend(uint32_t source, uint32_t destination)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->SetBlendMode(source, destination);
}

void Lighting(bool on)
{
    if (CRenderSysD3D* rs = CRenderSysD3D::Get())
        rs->SetLighting(on);
}

uint32_t Now()
{
    const CInstanceMgr* instance = CInstanceMgr::Get();
    const ILocalTime* clock = instance ? instance->GetLocalTime() : nullptr;
    return clock ? clock->GetTime() : 0;
}

} // namespace vzhud
