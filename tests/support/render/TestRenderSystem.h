#pragma once
// Starting and stopping a whole render system in a test, on the recording back end or on
// OpenGL at the test display, and reading back what the recording back end was asked to draw.
#include <memory>
#include <vector>

#include "platform/gfx/Direct3D.h"
#include "platform/gfx/NullBackend.h"
#include "support/render/GlDisplay.h"

class CRenderSysD3D;

namespace testsupport {

// A render system on `kind`, or null (with the reason on stderr) when that back end cannot be
// made here, e.g. no display for OpenGL. For OpenGL `driver` lets SDL pick the display's driver
// and the driver's libraries are pinned.
std::unique_ptr<CRenderSysD3D> StartTestRenderSystem(plat::gfx::BackendKind kind, CDisplayDriverChoice& driver);

// Shuts the render system down (when there is one) and gives the back-end choice back.
void StopTestRenderSystem(std::unique_ptr<CRenderSysD3D>& rs);

// The draw calls the recording back end of `device` holds, in order.
std::vector<plat::gfx::RecordedCall> RecordedDraws(plat::gfx::Device* device);

} // namespace testsupport
