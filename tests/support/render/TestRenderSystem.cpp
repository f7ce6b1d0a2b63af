/*
 * Brings a render system up on a chosen back end and takes it down again. The back-end override is
 * process-wide state, so each start is paired with StopTestRenderSystem, also after a failed
 * start: that function accepts a null pointer and still clears the override.
 */
#include "support/render/TestRenderSystem.h"

#include <cstdio>

#include "platform/gfx/Device.h"
#include "support/render/GfxTestDevice.h"
#include "system/base/QelException.h"
#include "system/render/RenderSysD3D.h"

namespace gfx = plat::gfx;

namespace testsupport {

std::unique_ptr<CRenderSysD3D> StartTestRenderSystem(gfx::BackendKind kind, CDisplayDriverChoice& driver)
{
    // SDL chooses its video driver when video is initialised, so this comes before the device is
    // made.
    if (kind == gfx::BackendKind::OpenGL)
        driver.UseDisplay();
    gfx::Direct3D::OverrideBackend(kind);
    CRenderSysD3D::ResetDirectCopyForTests();
    auto rs = std::make_unique<CRenderSysD3D>();
    try {
        rs->Initialize();
    } catch (const CQelException& e) {
        std::fprintf(stderr, "render system: %s\n", e.GetMessage());
        return nullptr;
    }
    gfx::Device* device = rs->GetDevice();
    // A device on another back end counts as a failure too, so a test never runs on one it did not
    // ask for.
    if (!device || device->GetBackendKind() != kind) {
        std::fprintf(stderr, "render system: no device of the requested kind\n");
        rs->Shutdown();
        return nullptr;
    }
    if (kind == gfx::BackendKind::OpenGL)
        PinDriverLibraries();
    return rs;
}

void StopTestRenderSystem(std::unique_ptr<CRenderSysD3D>& rs)
{
    if (rs)
        rs->Shutdown();
    rs.reset();
    gfx::Direct3D::OverrideBackend(std::nullopt);
    CRenderSysD3D::ResetDirectCopyForTests();
}

std::vector<gfx::RecordedCall> RecordedDraws(gfx::Device* device)
{
    std::vector<gfx::RecordedCall> out;
    // The cast is unchecked: `device` must be on the null back end.
    for (const auto& c : static_cast<gfx::NullBackend*>(device->GetBackend())->Calls())
        if (c.op == gfx::RecordedCall::Draw)
            out.push_back(c);
    return out;
}

} // namespace testsupport
