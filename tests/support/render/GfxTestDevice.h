#pragma once
// A graphics device for tests: the null back end (records calls) or OpenGL on the Xvfb or
// offscreen display that the test run provides, with its own hidden window.
#include "platform/gfx/Device.h"
#include "platform/gfx/Direct3D.h"

namespace testsupport {

// Null when the back end cannot be created (no display for OpenGL).
plat::gfx::Device* CreateTestDevice(plat::gfx::BackendKind kind, uint32_t width = 800, uint32_t height = 600,
                                    plat::gfx::Format backBufferFormat = plat::gfx::FMT_A8R8G8B8);

// Keeps the graphics driver's libraries loaded until the process ends: SDL unloads them when a
// later suite quits its video subsystem, and leaks inside an unloaded library can no longer be
// matched to the driver by the leak checker's suppressions. Call once an OpenGL device exists.
void PinDriverLibraries();

// Reads the current render target back as 0xAARRGGBB values, row by row (top row first).
std::vector<uint32_t> ReadTarget(plat::gfx::Device* device);

} // namespace testsupport
