#pragma once
// A render system with texture, font and camera managers and the real 2D batch in its slot, over
// the recording (null) back end or OpenGL on the test display, for 2D drawing tests and
// benchmarks.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/Types.h"
#include "support/render/GlDisplay.h"

namespace plat::gfx {
class Device;
class NullBackend;
} // namespace plat::gfx
namespace Ctl2D {
class C2DBatch;
class C2DElement;
}
class CCameraMgr;
class CFontMgr;
class CQelUIMgr;
class CRenderSysD3D;

namespace testsupport {

class CUi2DHarness {
public:
    CUi2DHarness();
    ~CUi2DHarness();
    CUi2DHarness(const CUi2DHarness&) = delete;
    CUi2DHarness& operator=(const CUi2DHarness&) = delete;

    // False when no device of that kind can be made here (OpenGL without a display).
    bool Start(plat::gfx::BackendKind kind);

    // The UI's 2D begin: identity view, the 800 x 600 orthographic projection, no lighting, no
    // depth, blending (4, 5), alpha test off, clamped addressing; the batch immediate and empty.
    void Begin2D();
    // One frame of a control tree as the UI manager draws a layer: the scene cleared to black,
    // Begin2D, the tree from its root, the batch flushed.
    void DrawFrame(Ctl2D::C2DElement* root);
    // One frame of the UI manager as the client draws it (the back layer, layer 1, the screens,
    // the fade and the top layer on black), read back from the 800 x 600 target.
    std::vector<uint32_t> DrawUiFrame(CQelUIMgr& ui);
    // One frame of a state's own drawing: the scene cleared to black, Begin2D, `draw`, the scene
    // ended; read back from the 800 x 600 target.
    std::vector<uint32_t> DrawStateFrame(const std::function<void()>& draw);
    // A texture of the given size filled with one colour (0xAARRGGBB); returns its handle.
    uint32_t MakeTexture(const char* name, uint32_t width, uint32_t height, uint32_t colour);
    // Draw calls recorded since the last ClearCalls (null back end only).
    std::vector<uint32_t> DrawFvfs() const;
    void ClearCalls();
    plat::gfx::NullBackend* Recorder() const;

    CRenderSysD3D* rs = nullptr;
    plat::gfx::Device* device = nullptr;
    CFontMgr* fonts = nullptr;
    CCameraMgr* cameras = nullptr;
    Ctl2D::C2DBatch* batch = nullptr;

private:
    CDisplayDriverChoice m_driver;
};

} // namespace testsupport
