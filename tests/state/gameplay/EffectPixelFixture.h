#pragma once
// Screen effects drawn with the OpenGL back end and read back: a fake clock with its instance
// manager, the test render system, effects made of one coloured quad each (`Lit`), and a frame
// of the effect manager's passes 0 and 2 on an 800 x 600 target. The song and match states'
// pixel tests of their meters and frames share it.
#include <memory>
#include <vector>

#include "platform/gfx/Device.h"
#include "support/FakeLocalTime.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/GlDisplay.h"
#include "support/render/PixelDisplay.h"
#include "support/render/TestRenderSystem.h"
#include "system/InstanceMgr.h"
#include "system/effect/EffectSimFixture.h"
#include "system/render/RenderSysD3D.h"

namespace effectpixels {

class EffectPixelTest : public effectsim::EffectSimTest {
protected:
    void SetUp() override
    {
        EffectSimTest::SetUp();
        clock = new testsupport::CFakeLocalTime;
        clock->now = 1000;
        inst = std::make_unique<CInstanceMgr>(nullptr, clock, nullptr);
        rs = testsupport::StartTestRenderSystem(plat::gfx::BackendKind::OpenGL, m_driver);
        if (rs)
            device = rs->GetDevice();
    }
    void TearDown() override
    {
        mgr->ResetAll();
        testsupport::StopTestRenderSystem(rs);
        m_driver.Restore();
    }
    bool OnOpenGL() const { return rs && device && device->GetBackendKind() == plat::gfx::BackendKind::OpenGL; }
    // Effect `id` as one quad of the colour, camera-facing when `billboard`.
    void Lit(int id, uint32_t rgb, bool billboard)
    {
        CEftEmitter e = effectsim::QuadElement(100000);
        e.curves[1] = effectsim::FlatCurve(1.0f, 0.0f, 255.0f);
        e.curves[2] = effectsim::FlatCurve(1.0f, 0.0f, float((rgb >> 16) & 0xFF));
        e.curves[3] = effectsim::FlatCurve(1.0f, 0.0f, float((rgb >> 8) & 0xFF));
        e.curves[4] = effectsim::FlatCurve(1.0f, 0.0f, float(rgb & 0xFF));
        if (billboard)
            e.flags |= EFT_BILLBOARD;
        OneRoot(id, e);
    }
    std::vector<uint32_t> Frame()
    {
        mgr->TickAll(nullptr);
        rs->BeginScene();
        rs->Clear(3, 0xFF000000, 1.0f, 0);
        for (int pass : {0, 2})
            mgr->Render(pass, 0);
        rs->EndScene();
        return testsupport::ReadTarget(device);
    }
    static uint32_t At(const std::vector<uint32_t>& img, int x, int y)
    {
        return img[size_t(y) * 800 + size_t(x)] & 0x00FFFFFF;
    }

    testsupport::CFakeLocalTime* clock = nullptr; // owned by the instance manager
    std::unique_ptr<CInstanceMgr> inst;
    testsupport::CDisplayDriverChoice m_driver;
    std::unique_ptr<CRenderSysD3D> rs;
    plat::gfx::Device* device = nullptr;
};

} // namespace effectpixels
