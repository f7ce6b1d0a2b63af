#pragma once
// What the dialogs' pixel tests share: a colour comparison that forgives the rasteriser's
// rounding, and one frame of the UI manager's layers drawn on the harness and read back.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "support/LoginFixture.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/PixelDisplay.h"
#include "support/render/Ui2DHarness.h"
#include "system/render/RenderSysD3D.h"
#include "ui/QelUIMgr.h"

namespace dialogpixels {

inline bool Near(uint32_t got, uint32_t want)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 6)
            return false;
    return true;
}

// The UI manager's update and layers on a black screen, read back (800 x 600).
inline std::vector<uint32_t> DrawUi(testsupport::CUi2DHarness& h, testsupport::CLoginFixture& fx)
{
    fx.ui->Update();
    h.rs->BeginScene();
    h.rs->Clear(3, 0xFF000000, 1.0f, 0);
    fx.ui->RenderBackLayer();
    fx.ui->RenderLayer1();
    fx.ui->RenderScreens();
    fx.ui->RenderFade();
    fx.ui->RenderTopLayer();
    h.rs->EndScene();
    return testsupport::ReadTarget(h.device);
}

inline uint32_t At(const std::vector<uint32_t>& px, int x, int y)
{
    return px[size_t(y) * 800 + size_t(x)];
}

} // namespace dialogpixels
