#pragma once
// The entry object of the graphics layer: adapter information, capabilities and device
// creation. The back end comes from the setting "gfx.backend" ("gl", the default, or "null").
#include <atomic>
#include <optional>

#include "platform/gfx/Types.h"

namespace plat::gfx {

class Device;

class Direct3D {
public:
    // Version number of the interface the engine was built against.
    static constexpr uint32_t kSdkVersion = 31;
    // Null when `sdkVersion` is not kSdkVersion.
    static Direct3D* Create(uint32_t sdkVersion);

    uint32_t AddRef();
    uint32_t Release();

    uint32_t GetAdapterCount() const { return 1; }
    Result GetAdapterIdentifier(uint32_t adapter, uint32_t flags, AdapterIdentifier* id) const;
    Result GetDeviceCaps(uint32_t adapter, DeviceType type, Caps* caps) const;
    Result GetAdapterDisplayMode(uint32_t adapter, DisplayMode* mode) const;
    Result CheckDeviceType(uint32_t adapter, DeviceType type, Format displayFormat, Format backBufferFormat,
                           bool windowed) const;
    // `focusWindow` null: the OpenGL back end makes its own hidden window (tests).
    Result CreateDevice(uint32_t adapter, DeviceType type, SDL_Window* focusWindow, uint32_t behaviour,
                        PresentParameters* params, Device** device);

    BackendKind Kind() const { return m_kind; }

    // The capabilities every back end reports, and a test's replacement of them.
    static Caps DefaultCaps();
    static void OverrideCaps(const std::optional<Caps>& caps);
    // Back-end choice of the next Create, overriding the setting (tests).
    static void OverrideBackend(const std::optional<BackendKind>& kind);

private:
    explicit Direct3D(BackendKind kind) : m_kind(kind) {}
    ~Direct3D() = default;
    std::atomic<uint32_t> m_refs{1};
    BackendKind m_kind;
};

} // namespace plat::gfx
