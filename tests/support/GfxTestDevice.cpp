/*
 * Creates a device on a chosen back end and reads its render target back as pixels, so a test can
 * draw in between and compare. Failures show as a null device or an empty vector.
 */
#include "support/GfxTestDevice.h"

#include <cstring>

namespace testsupport {

using namespace plat::gfx;

Device* CreateTestDevice(BackendKind kind, uint32_t width, uint32_t height)
{
    Direct3D::OverrideBackend(kind);
    Direct3D* d3d = Direct3D::Create(Direct3D::kSdkVersion);
    // Cleared before the null check, so a failed creation does not leave the override set for
    // later callers.
    Direct3D::OverrideBackend(std::nullopt);
    if (!d3d) return nullptr;
    PresentParameters pp;
    pp.BackBufferWidth = width;
    pp.BackBufferHeight = height;
    pp.BackBufferFormat = FMT_A8R8G8B8;
    pp.EnableAutoDepthStencil = true;
    pp.AutoDepthStencilFormat = FMT_D24S8;
    Device* device = nullptr;
    d3d->CreateDevice(0, DEVTYPE_HAL, nullptr, CREATE_HARDWARE_VERTEXPROCESSING, &pp, &device);
    d3d->Release();
    return device;
}

// The target is copied to a system memory surface first, and that copy is locked for reading.
std::vector<uint32_t> ReadTarget(Device* device)
{
    std::vector<uint32_t> out;
    Surface* rt = nullptr;
    if (Failed(device->GetRenderTarget(0, &rt))) return out;
    Surface* mem = nullptr;
    if (Succeeded(device->CreateOffscreenPlainSurface(rt->Width(), rt->Height(), FMT_A8R8G8B8, POOL_SYSTEMMEM, &mem)) &&
        Succeeded(device->GetRenderTargetData(rt, mem))) {
        LockedRect lr;
        if (Succeeded(mem->LockRect(&lr, nullptr, LOCK_READONLY))) {
            out.resize(size_t(rt->Width()) * rt->Height());
            // Copied row by row because Pitch may be larger than the pixels need: a row 800 wide
            // holds 3200 bytes, and the next starts Pitch bytes on.
            for (uint32_t y = 0; y < rt->Height(); ++y)
                std::memcpy(&out[size_t(y) * rt->Width()], static_cast<uint8_t*>(lr.pBits) + size_t(y) * lr.Pitch,
                            size_t(rt->Width()) * 4);
            mem->UnlockRect();
        }
    }
    SafeRelease(mem);
    rt->Release();
    return out;
}

} // namespace testsupport
