/*
 * Writes the combiner states of texture stage 0 straight to the device, with no caching and no
 * restoring afterwards; a null device makes the call do nothing, and other stages keep their
 * settings.
 */
#include "system/render/TextureStages.h"

#include "platform/gfx/Device.h"

namespace gfx = plat::gfx;

void SetStage0Modulate(gfx::Device* device, bool alphaFromDiffuse)
{
    if (!device)
        return;
    device->SetTextureStageState(0, gfx::TSS_COLOROP, gfx::TOP_MODULATE);
    device->SetTextureStageState(0, gfx::TSS_COLORARG1, gfx::TA_TEXTURE);
    device->SetTextureStageState(0, gfx::TSS_COLORARG2, gfx::TA_DIFFUSE);
    device->SetTextureStageState(0, gfx::TSS_ALPHAOP, gfx::TOP_MODULATE);
    device->SetTextureStageState(0, gfx::TSS_ALPHAARG1, gfx::TA_TEXTURE);
    if (alphaFromDiffuse)
        device->SetTextureStageState(0, gfx::TSS_ALPHAARG2, gfx::TA_DIFFUSE);
}
