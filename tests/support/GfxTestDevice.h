#pragma once
// A graphics device for tests: the null back end (records calls) or OpenGL on the Xvfb or
// offscreen display that the test run provides, with its own hidden window.
#include "platform/gfx/Device.h"
#include "platform/gfx/Direct3D.h"

namespace testsupport {

// Null when the back end cannot be created (no display for OpenGL).
plat::gfx::Device* CreateTestDevice(plat::gfx::BackendKind kind, uint32_t width = 800, uint32_t height = 600);

// Reads the current render target back as 0xAARRGGBB values, row by row (top row first).
std::vector<uint32_t> ReadTarget(plat::gfx::Device* device);

} // namespace testsupport
