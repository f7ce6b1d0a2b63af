/*
 * Creates a device on a chosen back end, keeps driver libraries loaded and copies the render
 * target into memory. Creation and read-back report failure through their results, a null device
 * or an empty vector.
 */
#include "support/render/GfxTestDevice.h"

#include <dlfcn.h>

#include <cstring>
#include <fstream>
#include <string>

namespace testsupport {

using namespace plat::gfx;

Device* CreateTestDevice(BackendKind kind, uint32_t width, uint32_t height, Format backBufferFormat)
{
    Direct3D::OverrideBackend(kind);
    Direct3D* d3d = Direct3D::Create(Direct3D::kSdkVersion);
    // The override is lifted before the null check, so a failed creation doesn't leave later ones
    // bound to this back end.
    Direct3D::OverrideBackend(std::nullopt);
    if (!d3d) return nullptr;
    PresentParameters pp;
    pp.BackBufferWidth = width;
    pp.BackBufferHeight = height;
    pp.BackBufferFormat = backBufferFormat;
    pp.EnableAutoDepthStencil = true;
    pp.AutoDepthStencilFormat = FMT_D24S8;
    Device* device = nullptr;
    d3d->CreateDevice(0, DEVTYPE_HAL, nullptr, CREATE_HARDWARE_VERTEXPROCESSING, &pp, &device);
    d3d->Release();
    return device;
}

void PinDriverLibraries()
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        // A line of the maps file ends with the mapped file's path, if it has one, so the first
        // slash starts the path.
        const size_t slash = line.find('/');
        if (slash == std::string::npos)
            continue;
        const std::string path = line.substr(slash);
        if (path.find("mesa") != std::string::npos || path.find("/dri/") != std::string::npos ||
            path.find("LLVM") != std::string::npos || path.find("libGL") != std::string::npos)
            dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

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
            // Rows are copied one at a time because the surface's pitch may exceed the 3200 bytes
            // of an 800-pixel row, while the result is packed tightly.
            for (uint32_t y = 0; y < rt->Height(); ++y)
                std::memcpy(&out[size_t(y) * rt->Width()], static_cast<uint8_t*>(lr.pBits) + size_t(y) * lr.Pitch,
                            size_t(rt->Width()) * 4);
            mem->UnlockRect();
        }
    }
    // Reached on failure too, when the system-memory surface may still be null.
    SafeRelease(mem);
    rt->Release();
    return out;
}

} // namespace testsupport
