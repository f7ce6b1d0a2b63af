/*
 * Builds the managers and the batch that 2D drawing needs on top of a test render system, draws
 * frames with them and tears them down. Start comes first, since the frame methods use `rs` and
 * `batch` without a check. Begin2D sets the common state for DrawFrame and DrawStateFrame, while
 * DrawUiFrame leaves that to its caller and the UI manager. On the null back end the results are
 * read through Recorder, and on OpenGL from the returned pixels.
 */
#include "support/render/Ui2DHarness.h"

#include <cstdio>

#include "2DControl/batch/2DBatch.h"
#include "2DControl/batch/2DElement.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Direct3D.h"
#include "platform/gfx/NullBackend.h"
#include "platform/gfx/Texture.h"
#include "platform/math/Matrix.h"
#include "support/render/TestRenderSystem.h"
#include "system/scene/CameraMgr.h"
#include "system/render/FontFactory.h"
#include "system/render/FontMgr.h"
#include "system/base/QelException.h"
#include "system/render/RenderSysD3D.h"
#include "system/render/TextureMgr.h"
#include "support/render/GfxTestDevice.h"
#include "support/render/GlDisplay.h"
#include "ui/QelUIMgr.h"

namespace testsupport {

namespace gfx = plat::gfx;

CUi2DHarness::CUi2DHarness() = default;

CUi2DHarness::~CUi2DHarness() {
    // The slot is emptied only if it still holds this batch, so one installed later by someone
    // else stays in place.
    if (Ctl2D::Get2DBatch() == batch)
        Ctl2D::Set2DBatch(nullptr);
    delete batch;
    if (fonts)
        fonts->Shutdown();
    delete fonts;
    delete cameras;
    // Takes back the ownership that Start released. The batch, fonts and cameras are deleted
    // first, while the render system is still up.
    std::unique_ptr<CRenderSysD3D> owned(rs);
    StopTestRenderSystem(owned);
    m_driver.Restore();
}

bool CUi2DHarness::Start(gfx::BackendKind kind) {
    // On failure the other pointers stay null, which the destructor copes with.
    rs = StartTestRenderSystem(kind, m_driver).release();
    if (!rs)
        return false;
    device = rs->GetDevice();
    cameras = new CCameraMgr();
    fonts = new CFontMgr();
    fonts->SetFactory(new CFontFactoryD3D());
    fonts->Initialize();
    batch = new Ctl2D::C2DBatch();
    Ctl2D::Set2DBatch(batch);
    return true;
}

void CUi2DHarness::Begin2D() {
    const plat::math::Matrix identity = plat::math::Matrix::Identity();
    plat::math::Matrix ortho;
    // Bottom is 600 and top is 0, so y runs downwards: (0, 0) is the upper left corner and (800,
    // 600) the lower right.
    plat::math::MatrixOrthoOffCenterLH(&ortho, 0.0f, 800.0f, 600.0f, 0.0f, 0.0f, 2048.0f);
    rs->SetViewTransform(&identity);
    rs->SetProjectionTransform(&ortho);
    batch->SetProjection2D(ortho);
    rs->SetLighting(false);
    rs->SetDepthState(false, false);
    rs->SetAlphaTest(1, 0);
    rs->SetBlendMode(4, 5);
    rs->SetTextureAddress(0, 2);
    batch->SetDeferred(false);
    batch->Clear();
}

void CUi2DHarness::DrawFrame(Ctl2D::C2DElement* root) {
    rs->BeginScene();
    rs->Clear(3, 0xFF000000, 1.0f, 0);
    Begin2D();
    root->Draw(nullptr);
    batch->Flush();
    rs->EndScene();
}

std::vector<uint32_t> CUi2DHarness::DrawStateFrame(const std::function<void()>& draw) {
    rs->BeginScene();
    rs->Clear(3, 0xFF000000, 1.0f, 0);
    Begin2D();
    // No Flush follows, unlike in DrawFrame: Begin2D has made the batch immediate, and a callback
    // that defers its drawing has to flush it.
    draw();
    rs->EndScene();
    return ReadTarget(device);
}

std::vector<uint32_t> CUi2DHarness::DrawUiFrame(CQelUIMgr& ui) {
    rs->BeginScene();
    rs->Clear(3, 0xFF000000, 1.0f, 0);
    ui.RenderBackLayer();
    ui.RenderLayer1();
    ui.RenderScreens();
    ui.RenderFade();
    ui.RenderTopLayer();
    rs->EndScene();
    return ReadTarget(device);
}

uint32_t CUi2DHarness::MakeTexture(const char* name, uint32_t width, uint32_t height, uint32_t colour) {
    CTextureMgr* textures = CTextureMgr::Get();
    if (!textures)
        return 0;
    const uint32_t handle = textures->CreateNamedTexture(name, width, height, 0, gfx::FMT_A8R8G8B8);
    gfx::Texture* t = textures->GetD3DTexture(handle);
    gfx::LockedRect lr;
    // If the lock fails the handle is still returned, but the texture has not been filled.
    if (t && gfx::Succeeded(t->LockRect(0, &lr, nullptr, 0))) {
        for (uint32_t y = 0; y < height; ++y) {
            // Pitch counts bytes and may exceed width * 4, so rows are stepped on a byte pointer:
            // with a pitch of 16 and a width of 3, row 2 starts at byte 32, not 24.
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(lr.pBits) + size_t(y) * lr.Pitch);
            for (uint32_t x = 0; x < width; ++x)
                row[x] = colour;
        }
        t->UnlockRect(0);
    }
    return handle;
}

// Null before a successful Start and on OpenGL; DrawFvfs then returns an empty list and ClearCalls
// does nothing.
gfx::NullBackend* CUi2DHarness::Recorder() const {
    return device && device->GetBackendKind() == gfx::BackendKind::Null
               ? static_cast<gfx::NullBackend*>(device->GetBackend())
               : nullptr;
}

std::vector<uint32_t> CUi2DHarness::DrawFvfs() const {
    std::vector<uint32_t> out;
    if (gfx::NullBackend* r = Recorder())
        for (const gfx::RecordedCall& c : r->Calls())
            if (c.op == gfx::RecordedCall::Draw)
                out.push_back(c.fvf);
    return out;
}

void CUi2DHarness::ClearCalls() {
    if (gfx::NullBackend* r = Recorder())
        r->ClearCalls();
}

} // namespace testsupport
