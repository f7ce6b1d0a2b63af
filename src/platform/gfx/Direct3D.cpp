/*
 * Answers questions about the single adapter, number 0, and creates devices on either the OpenGL
 * or the null back end. The back end is chosen once, in Create, and kept in the object;
 * CreateDevice and the adapter queries then branch on it. Overrides for the back end and the caps
 * are process-wide and guarded by one mutex, and they win over the setting and the built-in caps.
 */
#include "platform/gfx/Direct3D.h"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <mutex>

#include "platform/Settings.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/GlBackend.h"
#include "platform/gfx/NullBackend.h"

namespace plat::gfx {

namespace {
// Guards both optionals below; an empty one means no override.
std::mutex g_overrideLock;
std::optional<Caps> g_caps;
std::optional<BackendKind> g_backend;
} // namespace

// The stage, light, clip plane and stream limits have to agree with the array sizes and constants
// of DeviceState.h.
Caps Direct3D::DefaultCaps()
{
    Caps c;
    c.DevCaps = DEVCAPS_HWTRANSFORMANDLIGHT;
    c.DevCaps2 = DEVCAPS2_CAN_STRETCHRECT_FROM_TEXTURES;
    c.TextureCaps = PTEXTURECAPS_NONPOW2CONDITIONAL;
    c.MaxTextureWidth = 8192;
    c.MaxTextureHeight = 8192;
    c.MaxSimultaneousTextures = kMaxTextureStages;
    c.MaxTextureBlendStages = kMaxTextureStages;
    c.MaxActiveLights = 8;
    c.MaxUserClipPlanes = 6;
    c.MaxVertexBlendMatrices = 4;
    c.MaxVertexBlendMatrixIndex = 255;
    c.MaxPrimitiveCount = 1u << 24;
    c.MaxVertexIndex = 0xFFFFFF;
    c.MaxStreams = 4;
    c.MaxPointSize = 64.0f;
    return c;
}

// Takes effect with the next GetDeviceCaps call, also on existing objects; nullopt brings back the
// defaults.
void Direct3D::OverrideCaps(const std::optional<Caps>& caps)
{
    std::lock_guard<std::mutex> g(g_overrideLock);
    g_caps = caps;
}

// Affects later Create calls only, as an existing object keeps the kind it was built with.
void Direct3D::OverrideBackend(const std::optional<BackendKind>& kind)
{
    std::lock_guard<std::mutex> g(g_overrideLock);
    g_backend = kind;
}

Direct3D* Direct3D::Create(uint32_t sdkVersion)
{
    if (sdkVersion != kSdkVersion) return nullptr;
    BackendKind kind = BackendKind::OpenGL;
    {
        // Held while the setting is read too. The mutex is not recursive, so the settings code
        // must not call back into these functions.
        std::lock_guard<std::mutex> g(g_overrideLock);
        if (g_backend)
            kind = *g_backend;
        else if (GetSettings().GetString("gfx.backend", "gl") == "null")
            kind = BackendKind::Null;
    }
    return new Direct3D(kind);
}

uint32_t Direct3D::AddRef() { return m_refs.fetch_add(1) + 1; }

uint32_t Direct3D::Release()
{
    // Kept in a local because the object, counter included, may be gone by the return.
    uint32_t left = m_refs.fetch_sub(1) - 1;
    if (left == 0) delete this;
    return left;
}

Result Direct3D::GetAdapterIdentifier(uint32_t adapter, uint32_t, AdapterIdentifier* id) const
{
    if (adapter != 0 || !id) return ERR_INVALIDCALL;
    *id = AdapterIdentifier();
    std::snprintf(id->Driver, sizeof id->Driver, "%s", m_kind == BackendKind::Null ? "null" : "opengl");
    std::snprintf(id->Description, sizeof id->Description, "%s",
                  m_kind == BackendKind::Null ? "Recording device" : "OpenGL 2.1 device");
    return OK;
}

Result Direct3D::GetDeviceCaps(uint32_t adapter, DeviceType, Caps* caps) const
{
    if (adapter != 0 || !caps) return ERR_INVALIDCALL;
    std::lock_guard<std::mutex> g(g_overrideLock);
    *caps = g_caps ? *g_caps : DefaultCaps();
    return OK;
}

// Starts from 800x600 at 60 Hz and replaces size and rate only if SDL's video part is running and
// reports a usable desktop size. The format stays X8R8G8B8 in either case.
Result Direct3D::GetAdapterDisplayMode(uint32_t adapter, DisplayMode* mode) const
{
    if (adapter != 0 || !mode) return ERR_INVALIDCALL;
    *mode = DisplayMode{800, 600, 60, FMT_X8R8G8B8};
    if (m_kind == BackendKind::OpenGL && SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_DisplayMode dm;
        if (SDL_GetDesktopDisplayMode(0, &dm) == 0 && dm.w > 0 && dm.h > 0) {
            mode->Width = uint32_t(dm.w);
            mode->Height = uint32_t(dm.h);
            mode->RefreshRate = uint32_t(dm.refresh_rate);
        }
    }
    return OK;
}

// The back buffer format is judged first: an unsupported one gives ERR_NOTAVAILABLE even if the
// display format is unknown. A display format is refused only when it is FMT_UNKNOWN, so R5G6B5 on
// an X8R8G8B8 display passes.
Result Direct3D::CheckDeviceType(uint32_t adapter, DeviceType, Format displayFormat, Format backBufferFormat,
                                 bool) const
{
    if (adapter != 0) return ERR_INVALIDCALL;
    switch (backBufferFormat) {
    case FMT_UNKNOWN:
    case FMT_A8R8G8B8:
    case FMT_X8R8G8B8:
    case FMT_R5G6B5: return displayFormat == FMT_UNKNOWN ? ERR_INVALIDCALL : OK;
    default: return ERR_NOTAVAILABLE;
    }
}

// On success the caller owns the one reference the new device starts with. On a failed context
// *device stays null, but with invalid arguments it is not written at all.
Result Direct3D::CreateDevice(uint32_t adapter, DeviceType, SDL_Window* focusWindow, uint32_t behaviour,
                              PresentParameters* params, Device** device)
{
    if (adapter != 0 || !params || !device) return ERR_INVALIDCALL;
    *device = nullptr;
    std::shared_ptr<Backend> backend;
    if (m_kind == BackendKind::Null) {
        backend = std::make_shared<NullBackend>();
    } else {
        // The device window takes precedence over the focus window. A zero width or height falls
        // back separately, so 1024x0 asks for 1024x600.
        SDL_Window* window = params->hDeviceWindow ? params->hDeviceWindow : focusWindow;
        auto gl = std::make_shared<GlBackend>();
        Result r = gl->CreateContext(window, params->BackBufferWidth ? params->BackBufferWidth : 800,
                                     params->BackBufferHeight ? params->BackBufferHeight : 600,
                                     params->PresentationInterval == PRESENT_INTERVAL_ONE);
        // Returning here drops the only shared pointer, which destroys the half-made back end.
        if (Failed(r)) return r;
        backend = gl;
    }
    *device = new Device(this, backend, *params, behaviour);
    return OK;
}

} // namespace plat::gfx
