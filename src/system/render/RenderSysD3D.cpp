/*
 * Drives a Direct3D 9 style device from start-up to release and turns engine calls into device
 * calls. Initialize fills the capability record and present parameters that later methods read, so
 * it comes before the setters, which mostly use m_device unchecked. A frame runs through
 * BeginScene, drawing, EndScene and SwapBuffers; SwapBuffers notes a lost device, and later
 * BeginScene calls poll it and reset it through RestoreLostDevice. The substitute back buffer lets
 * finished pictures be copied into textures where a direct copy from the back buffer has not been
 * shown to work. Recording draws into a separate target and reads it back through a lockable copy.
 */
#include "system/render/RenderSysD3D.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Window.h"
#include "platform/gfx/Device.h"
#include "platform/gfx/Direct3D.h"
#include "platform/gfx/ImageFile.h"
#include "system/options/GameOption.h"
#include "system/render/HwBufferMgrD3D.h"
#include "system/base/LogMgr.h"
#include "system/base/QelException.h"
#include "system/render/RenderStateBatchMgrD3D.h"
#include "system/render/RenderSysMap.h"
#include "system/render/TextureMgr.h"
#include "system/WindowWnd.h"

using namespace plat::gfx;
using plat::math::Matrix;

namespace {

const char kRenderSysSource[] = ".\\system\\RenderSysD3D";
// The object constructed last, or null; the base constructor and destructor maintain it, and Get()
// hands it out without taking ownership.
IRenderSys* g_renderSys = nullptr;
// Set once the back buffer was copied straight into a texture; never cleared.
bool g_directCopy = false;

// Messages are dropped when no log manager exists, so this can be called at any point of start-up
// or shutdown.
void LogError(int line, const char* function, const char* text)
{
    if (CLogMgr* log = CLogMgr::Get()) log->Write(LOG_ERROR, kRenderSysSource, line, function, text);
}

// The largest power of two strictly below `size` (1 for sizes up to 2).
uint32_t PowerOfTwoBelow(uint32_t size)
{
    // For 800 the doubling stops at 512, because 1024 is not below 800. An exact power is halved
    // too: 1024 gives 512.
    uint32_t p = 1;
    while (p * 2 < size) p *= 2;
    return p;
}

// The field order is fixed by the vertex format DrawFullScreen sets: transformed position with
// rhw, then diffuse colour, then one pair of texture coordinates. That makes 28 bytes, passed as
// the stride; moving or adding a field means changing the format flags as well.
struct ScreenVertex {
    float x, y, z, rhw;
    uint32_t color;
    float u, v;
};

} // namespace

// Registration happens at construction, before Initialize, so a system found through Get() may
// still have no device.
IRenderSys::IRenderSys() { g_renderSys = this; }

IRenderSys::~IRenderSys()
{
    // The test keeps a newer render system registered when an older one is destroyed after it.
    if (g_renderSys == this) g_renderSys = nullptr;
}

IRenderSys* IRenderSys::Get() { return g_renderSys; }

CRenderSysD3D::CRenderSysD3D() = default;

CRenderSysD3D::~CRenderSysD3D()
{
    // These references have to go before the device does. Shutdown releases the same members
    // again, which relies on SafeRelease leaving a null pointer behind.
    SafeRelease(m_standIn);
    ReleaseRecordTargets();
    // Everything Shutdown would release, when it was not called.
    if (m_device || m_d3d) Shutdown();
}

// Gives null both when no render system exists and when the registered one is of another type.
CRenderSysD3D* CRenderSysD3D::Get() { return dynamic_cast<CRenderSysD3D*>(IRenderSys::Get()); }

bool CRenderSysD3D::HasDirectCopy() { return g_directCopy; }

void CRenderSysD3D::ResetDirectCopyForTests() { g_directCopy = false; }

// Failures leave by exception, so the return value is true whenever the method returns. The order
// matters: the capabilities choose the vertex processing mode, the display mode is needed to test
// the back buffer format, and the managers are made once the device exists. An exception can leave
// m_d3d set without a device, a state the destructor still cleans up.
bool CRenderSysD3D::Initialize()
{
    m_d3d = Direct3D::Create(Direct3D::kSdkVersion);
    if (!m_d3d)
        ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::Initialize", "%s",
                          "DirectX版本不对或者相应文件损坏，请重新安装DirectX9.0c。");
    AdapterIdentifier id;
    Result r = m_d3d->GetAdapterIdentifier(0, 0, &id);
    if (Failed(r))
        ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::Initialize", "GetAdapterIdentifier()\n%s",
                          ErrorDescription(r));

    Caps caps;
    r = m_d3d->GetDeviceCaps(0, DEVTYPE_HAL, &caps);
    if (Failed(r))
        ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::Initialize", "GetDeviceCaps()\n%s\n请升级您的显卡驱动。",
                          ErrorDescription(r));
    // Starting from a fresh record keeps blendMatrixLimit, which is not filled in here, at 0.
    m_caps = SRenderCaps();
    m_caps.maxTextureWidth = caps.MaxTextureWidth;
    m_caps.maxTextureHeight = caps.MaxTextureHeight;
    m_caps.maxSimultaneousTextures = caps.MaxSimultaneousTextures;
    m_caps.maxActiveLights = caps.MaxActiveLights;
    m_caps.nonPow2Conditional = (caps.TextureCaps & PTEXTURECAPS_NONPOW2CONDITIONAL) != 0;
    m_caps.stretchRectFromTextures = (caps.DevCaps2 & DEVCAPS2_CAN_STRETCHRECT_FROM_TEXTURES) != 0;
    m_caps.hwTransformAndLighting = (caps.DevCaps & DEVCAPS_HWTRANSFORMANDLIGHT) != 0;
    m_caps.pureDevice = (caps.DevCaps & DEVCAPS_PUREDEVICE) != 0;
    {
        // The capability record as lower-case hex, two digits per byte.
        const auto* bytes = reinterpret_cast<const uint8_t*>(&caps);
        std::string hex;
        // Room for two digits and the terminator: a byte of 10 is written as "0a", so each byte
        // keeps a fixed position in the dump.
        char two[3];
        for (size_t i = 0; i < sizeof caps; ++i) {
            std::snprintf(two, sizeof two, "%02x", bytes[i]);
            hex += two;
        }
        if (CLogMgr* log = CLogMgr::Get()) log->Write(LOG_INFORMATION, kRenderSysSource, __LINE__, "DumpCaps", hex.c_str());
    }

    DisplayMode mode;
    r = m_d3d->GetAdapterDisplayMode(0, &mode);
    if (Failed(r))
        ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::Initialize", "GetAdapterDisplayMode()\n%s",
                          ErrorDescription(r));

    CGameOption* options = CGameOption::Get();
    m_params = PresentParameters();
    // The back buffer has the same 800 x 600 size as the recording target. These parameters are
    // kept in the object because a later Reset passes them again.
    m_params.BackBufferWidth = kRecordWidth;
    m_params.BackBufferHeight = kRecordHeight;
    m_params.BackBufferFormat = FMT_R5G6B5;
    m_params.BackBufferCount = 1;
    m_params.MultiSampleType = 0;
    m_params.SwapEffect = SWAPEFFECT_DISCARD;
    m_params.hDeviceWindow = nullptr;
    // Without an options object the device is created windowed.
    m_params.Windowed = !(options && options->GetFullScreen());
    m_params.EnableAutoDepthStencil = true;
    m_params.AutoDepthStencilFormat = FMT_D16;
    m_params.Flags = 0;
    m_params.FullScreen_RefreshRateInHz = 0;
    m_params.PresentationInterval = PRESENT_INTERVAL_IMMEDIATE;
    if (m_params.Windowed) {
        // A window shares the desktop's display mode, so the 16-bit back buffer must be
        // convertible to it. If that pairing is unavailable, the unknown format asks Direct3D for
        // the desktop's own format. Full screen skips the test and keeps the 16-bit format.
        r = m_d3d->CheckDeviceType(0, DEVTYPE_HAL, mode.Format, FMT_R5G6B5, true);
        if (r == ERR_INVALIDCALL)
            ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::Initialize", "CheckDeviceType()\n%s",
                              ErrorDescription(r));
        if (r == ERR_NOTAVAILABLE) m_params.BackBufferFormat = FMT_UNKNOWN;
    }

    // Stays null when there is no main window or it has no child; the call to CreateDevice is made
    // either way.
    SDL_Window* window = nullptr;
    if (CWindowWnd* wnd = CWindowWnd::Get())
        if (plat::Window* child = wnd->GetChildWindow()) window = child->GetSdlWindow();
    // The mixed mode needs hardware transform and lighting; without it all vertex work is done on
    // the CPU.
    uint32_t behaviour = CREATE_MULTITHREADED |
                         (m_caps.hwTransformAndLighting ? CREATE_MIXED_VERTEXPROCESSING : CREATE_SOFTWARE_VERTEXPROCESSING);
    r = m_d3d->CreateDevice(0, DEVTYPE_HAL, window, behaviour, &m_params, &m_device);
    if (Failed(r))
        ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::Initialize", "Error CreateDevice()\n%s",
                          ErrorDescription(r));

    m_hwBufferMgr = new CHwBufferMgrD3D();
    m_hwBufferMgr->Initialize();
    m_batchMgr = new CRenderStateBatchMgrD3D();
    m_batchMgr->Initialize();
    m_textureMgr = new CTextureMgrD3D(this);
    // Has to follow the batch manager's creation, since the default states are recorded into that
    // manager's default block.
    SetDefaultStates();
    return true;
}

// Works with or without a default block. With one, the calls between BeginBlock and EndBlock are
// recorded; without one, the same calls act on the device at once.
void CRenderSysD3D::SetDefaultStates()
{
    if (!m_device) return;
    CRenderStateBlockD3D* block = m_batchMgr ? m_batchMgr->GetDefaultBlock() : nullptr;
    if (block) block->BeginBlock();
    Device* d = m_device;
    d->SetRenderState(RS_ALPHABLENDENABLE, 0);
    d->SetRenderState(RS_DESTBLEND, BLEND_ZERO);
    d->SetRenderState(RS_SRCBLEND, BLEND_ONE);
    d->SetRenderState(RS_ZENABLE, 1);
    d->SetRenderState(RS_ZWRITEENABLE, 1);
    d->SetRenderState(RS_DEPTHBIAS, 0);
    d->SetRenderState(RS_LIGHTING, 1);
    d->SetRenderState(RS_SPECULARENABLE, 0);
    d->SetRenderState(RS_NORMALIZENORMALS, 0);
    d->SetRenderState(RS_ALPHATESTENABLE, 0);
    d->SetRenderState(RS_ALPHAFUNC, CMP_ALWAYS);
    d->SetRenderState(RS_ALPHAREF, 0);
    d->SetRenderState(RS_CULLMODE, CULL_CCW);
    d->SetTextureStageState(0, TSS_COLOROP, TOP_MODULATE);
    d->SetTextureStageState(0, TSS_COLORARG1, TA_TEXTURE);
    d->SetTextureStageState(0, TSS_COLORARG2, TA_DIFFUSE);
    d->SetTextureStageState(0, TSS_ALPHAOP, TOP_MODULATE);
    d->SetTextureStageState(0, TSS_ALPHAARG1, TA_TEXTURE);
    d->SetTextureStageState(0, TSS_ALPHAARG2, TA_DIFFUSE);
    d->SetTextureStageState(1, TSS_COLOROP, TOP_DISABLE);
    d->SetTextureStageState(1, TSS_ALPHAOP, TOP_DISABLE);
    d->SetSamplerState(0, SAMP_ADDRESSU, TADDRESS_WRAP);
    d->SetSamplerState(0, SAMP_ADDRESSV, TADDRESS_WRAP);
    d->SetSamplerState(0, SAMP_ADDRESSW, TADDRESS_WRAP);
    if (block) {
        block->EndBlock();
        // Recording a Direct3D state block does not change the device, so without this call the
        // states above would be stored but not in force.
        block->Apply();
    }
    // Set after the block is closed, so these states are not part of it: applying the default
    // block later leaves the ambient colour, material source and filters as they are.
    d->SetRenderState(RS_AMBIENT, 0xFFAAAAAFu);
    d->SetRenderState(RS_DIFFUSEMATERIALSOURCE, MCS_MATERIAL);
    d->SetSamplerState(0, SAMP_MINFILTER, TEXF_LINEAR);
    d->SetSamplerState(0, SAMP_MAGFILTER, TEXF_LINEAR);
    d->SetSamplerState(0, SAMP_MIPFILTER, TEXF_POINT);
}

// Tears down from the dependents to the device: the managers and the surfaces go first, the device
// next and the Direct3D object last. Each pointer is cleared, so a second call, such as the one
// the destructor may make, finds nothing left to release.
void CRenderSysD3D::Shutdown()
{
    if (m_hwBufferMgr) {
        m_hwBufferMgr->ReleaseSharedBuffers();
        delete m_hwBufferMgr;
        m_hwBufferMgr = nullptr;
    }
    if (m_batchMgr) {
        m_batchMgr->DeleteDefaultBlock();
        delete m_batchMgr;
        m_batchMgr = nullptr;
    }
    // Comes before the texture manager is deleted, because the recording copy's surface belongs to
    // a texture obtained from that manager.
    ReleaseRecordTargets();
    SafeRelease(m_standIn);
    if (m_textureMgr) {
        delete m_textureMgr;
        m_textureMgr = nullptr;
    }
    SafeRelease(m_device);
    SafeRelease(m_d3d);
}

void CRenderSysD3D::SwapBuffers()
{
    if (!m_device) return;
    Result r = m_device->Present(nullptr, nullptr, nullptr, nullptr);
    if (r == ERR_DEVICELOST) {
        // Loss is an expected event, for instance when a full-screen program loses focus, so it is
        // only noted here and BeginScene deals with it. Other failures throw.
        m_deviceLost = true;
        return;
    }
    if (Failed(r))
        ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::SwapBuffers", "Error Present()\n%s", ErrorDescription(r));
}

// Returns false when the frame must be skipped; the caller should then neither draw nor call
// EndScene. Recovery spreads over several calls: after a loss, one call may find the device still
// lost, a later one resets it and also returns false, and the next one that finds it working
// clears the flag and opens the scene.
bool CRenderSysD3D::BeginScene()
{
    if (!m_device) return false;
    if (m_deviceLost) {
        Result r = m_device->TestCooperativeLevel();
        if (r == ERR_DEVICELOST) return false;
        if (r == ERR_DEVICENOTRESET) {
            // The result is not needed, since the next call asks the device for its state again.
            RestoreLostDevice();
            return false;
        }
        if (Failed(r))
            ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::BeginScene", "Error TestCooperativeLevel()\n%s",
                              ErrorDescription(r));
        m_deviceLost = false;
    }
    // Clears whichever target is bound at this moment, not necessarily the back buffer. A depth of
    // 1.0 is the far end of the range.
    m_device->Clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0, 1.0f, 0);
    Result r = m_device->BeginScene();
    if (Failed(r))
        ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::BeginScene", "Error BeginScene()\n%s", ErrorDescription(r));
    return true;
}

void CRenderSysD3D::EndScene()
{
    if (!m_device) return;
    Result r = m_device->EndScene();
    if (Failed(r))
        ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::EndScene", "Error EndScene()\n%s", ErrorDescription(r));
}

void CRenderSysD3D::Begin2D()
{
    Matrix identity = Matrix::Identity(), ortho;
    // Top is 0 and bottom is 600, so y grows downwards: (0, 0) is the upper left corner, (400,
    // 300) the centre and (800, 600) the lower right, whatever the real target size. Depths from
    // -150 to 150 map to 0 to 1, so z = 0 lands at 0.5.
    plat::math::MatrixOrthoOffCenterLH(&ortho, 0.0f, 800.0f, 600.0f, 0.0f, -150.0f, 150.0f);
    m_device->SetTransform(TS_WORLD, &identity);
    m_device->SetTransform(TS_VIEW, &identity);
    m_device->SetTransform(TS_PROJECTION, &ortho);
    // Lighting and the three transforms are not put back by this class when 2D drawing ends;
    // EnableLighting restores the first, and the caller sets the matrices for the next 3D pass.
    m_device->SetRenderState(RS_LIGHTING, 0);
}

void CRenderSysD3D::EnableLighting() { m_device->SetRenderState(RS_LIGHTING, 1); }

void CRenderSysD3D::SetTexture(uint32_t stage, uint32_t handle)
{
    // Handle 0 and stale handles bind no texture.
    Texture* t = (handle && m_textureMgr) ? m_textureMgr->GetD3DTexture(handle) : nullptr;
    m_device->SetTexture(stage, t);
}

void CRenderSysD3D::SetWorldTransform(const Matrix* m)
{
    // A null matrix keeps the transform already set, here and in the two setters below.
    if (m) m_device->SetTransform(TS_WORLD, m);
}

void CRenderSysD3D::SetViewTransform(const Matrix* m)
{
    if (m) m_device->SetTransform(TS_VIEW, m);
}

void CRenderSysD3D::SetProjectionTransform(const Matrix* m)
{
    if (m) m_device->SetTransform(TS_PROJECTION, m);
}

void CRenderSysD3D::SetViewport(const Viewport* viewport) { m_device->SetViewport(viewport); }

void CRenderSysD3D::Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil)
{
    // The mask lets the low three bits through and drops the rest: 0x0F reaches the device as 7.
    m_device->Clear(0, nullptr, flags & 7, color, z, stencil);
}

void CRenderSysD3D::SetStreamSource(uint32_t stream, IHwVtxBuffer* buffer)
{
    // The cast is unchecked, so the buffer must come from the Direct3D buffer classes. Null is
    // allowed and unbinds the stream with a stride of 0.
    auto* b = static_cast<CHwVtxBufferD3D*>(buffer);
    m_device->SetStreamSource(stream, b ? b->GetD3DBuffer() : nullptr, 0, b ? b->GetVertexSize() : 0);
}

void CRenderSysD3D::SetIndices(IHwIdxBuffer* buffer)
{
    auto* b = static_cast<CHwIdxBufferD3D*>(buffer);
    m_device->SetIndices(b ? b->GetD3DBuffer() : nullptr);
}

void CRenderSysD3D::SetLighting(bool on) { m_device->SetRenderState(RS_LIGHTING, on ? 1 : 0); }

void CRenderSysD3D::SetSamplerState(uint32_t stage, uint32_t kind, uint32_t filter)
{
    m_device->SetSamplerState(stage, SamplerState(MapSamplerType(kind)), MapTextureFilter(filter));
}

void CRenderSysD3D::SetLight(uint32_t index, const SRenderLight* light)
{
    // A limit of 0 is taken as no limit. With a limit of 8, indices 0 to 7 pass and index 8 is
    // ignored without a message.
    if (m_caps.maxActiveLights != 0 && index >= m_caps.maxActiveLights) return;
    // Null is the way to switch a light off; the parameters last given to that index stay in the
    // device.
    if (!light) {
        m_device->LightEnable(index, false);
        return;
    }
    Light l;
    l.Diffuse = light->diffuse;
    l.Specular = light->specular;
    if (light->kind == 1) {
        l.Type = LIGHT_DIRECTIONAL;
        l.Direction = light->direction;
    } else {
        // Directional lights need no position or range, and points need no direction; the cone
        // values are read for spots alone.
        l.Type = light->kind == 2 ? LIGHT_SPOT : LIGHT_POINT;
        l.Position = light->position;
        l.Range = light->range;
        l.Attenuation0 = light->attenuation[0];
        l.Attenuation1 = light->attenuation[1];
        l.Attenuation2 = light->attenuation[2];
        if (light->kind == 2) {
            l.Direction = light->direction;
            l.Falloff = light->falloff;
            l.Theta = light->theta;
            l.Phi = light->phi;
        }
    }
    m_device->SetLight(index, &l);
    m_device->LightEnable(index, true);
}

void CRenderSysD3D::SetAmbient(uint8_t r, uint8_t g, uint8_t b)
{
    m_device->SetRenderState(RS_AMBIENT, ColorArgb(0xFF, r, g, b));
}

void CRenderSysD3D::SetBlendMode(uint32_t source, uint32_t destination)
{
    // The pair 1 and 0 switches blending off and leaves the previous factors in the device. They
    // are written again on the next call with another pair.
    if (source == 1 && destination == 0) {
        m_device->SetRenderState(RS_ALPHABLENDENABLE, 0);
        return;
    }
    m_device->SetRenderState(RS_ALPHABLENDENABLE, 1);
    m_device->SetRenderState(RS_SRCBLEND, MapBlendFactor(source));
    m_device->SetRenderState(RS_DESTBLEND, MapBlendFactor(destination));
}

void CRenderSysD3D::SetDepthState(bool test, bool write)
{
    m_device->SetRenderState(RS_ZENABLE, test ? 1 : 0);
    m_device->SetRenderState(RS_ZWRITEENABLE, write ? 1 : 0);
}

// Direct3D 9 reads this state as the bit pattern of a float, so the caller passes the bits and not
// a whole number: 0x3F800000 means a bias of 1.0.
void CRenderSysD3D::SetDepthBias(uint32_t bias) { m_device->SetRenderState(RS_DEPTHBIAS, bias); }

void CRenderSysD3D::SetAlphaTest(uint32_t func, uint32_t reference)
{
    // Function 1 turns the test off; the reference and function set before remain in the device
    // but have no effect.
    if (func == 1) {
        m_device->SetRenderState(RS_ALPHATESTENABLE, 0);
        return;
    }
    m_device->SetRenderState(RS_ALPHATESTENABLE, 1);
    m_device->SetRenderState(RS_ALPHAREF, reference);
    m_device->SetRenderState(RS_ALPHAFUNC, MapCompareFunc(func));
}

void CRenderSysD3D::SetCullMode(uint32_t cull) { m_device->SetRenderState(RS_CULLMODE, MapCullMode(cull)); }

void CRenderSysD3D::SetNormalizeNormals(bool on) { m_device->SetRenderState(RS_NORMALIZENORMALS, on ? 1 : 0); }

void CRenderSysD3D::SetTextureAddress(uint32_t stage, uint32_t mode)
{
    uint32_t m = MapTextureAddress(mode);
    m_device->SetSamplerState(stage, SAMP_ADDRESSU, m);
    m_device->SetSamplerState(stage, SAMP_ADDRESSV, m);
    m_device->SetSamplerState(stage, SAMP_ADDRESSW, m);
}

void CRenderSysD3D::SetClipPlane(uint32_t index, const plat::math::Plane* plane)
{
    // Passes the address of the first of the plane's four coefficients. Setting a plane does not
    // switch it on; EnableClipPlanes does that.
    if (plane) m_device->SetClipPlane(index, &plane->a);
}

// Bit n enables plane n: a mask of 5 enables planes 0 and 2 and disables the others.
void CRenderSysD3D::EnableClipPlanes(uint32_t mask) { m_device->SetRenderState(RS_CLIPPLANEENABLE, mask); }

Result CRenderSysD3D::GetRenderTarget(uint32_t index, Surface** surface)
{
    // The surface comes back with a reference added for the caller, who must release it.
    return m_device->GetRenderTarget(index, surface);
}

Result CRenderSysD3D::SetRenderTarget(uint32_t index, Surface* surface)
{
    return m_device->SetRenderTarget(index, surface);
}

void CRenderSysD3D::SetBlendOp(uint32_t op) { m_device->SetRenderState(RS_BLENDOP, MapBlendOp(op)); }

// ---- device loss ----

bool CRenderSysD3D::RestoreLostDevice()
{
    // Direct3D refuses a Reset while resources from the default pool are alive, so the managers
    // and the substitute let go of theirs first. If the Reset does not succeed, the method returns
    // or throws before the managers are told to restore anything.
    if (m_hwBufferMgr) m_hwBufferMgr->OnLostDevice();
    if (m_batchMgr) m_batchMgr->OnLostDevice();
    if (m_textureMgr) m_textureMgr->OnLostDevice();
    // Remembered now because the pointer is gone by the time the method decides whether to rebuild
    // the substitute.
    const bool hadStandIn = m_standIn != nullptr;
    SafeRelease(m_standIn);
    Result r = m_device->Reset(&m_params);
    // The device was lost again in the meantime. This does not count as a failed reset, and a
    // later BeginScene tries again.
    if (r == ERR_DEVICELOST) return false;
    if (Failed(r)) {
        // The first failure is noted and tolerated; a failure while the flag is already set
        // throws. SetResetFailed lets a caller change the flag.
        if (m_resetFailed)
            ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::RestoreLostDevice", "Reset()\n%s", ErrorDescription(r));
        m_resetFailed = true;
        return false;
    }
    if (m_hwBufferMgr) m_hwBufferMgr->OnResetDevice();
    if (m_batchMgr) m_batchMgr->OnResetDevice();
    if (m_textureMgr) m_textureMgr->OnResetDevice();
    // A texture cannot be created in the unknown format, which stands for the desktop's own format
    // in the present parameters, so a 32-bit format takes its place.
    if (hadStandIn)
        m_standIn = CreateStandInBackbuffer(m_params.BackBufferWidth, m_params.BackBufferHeight,
                                            m_params.BackBufferFormat == FMT_UNKNOWN ? FMT_X8R8G8B8
                                                                                     : m_params.BackBufferFormat);
    return true;
}

// ---- substitute back buffer ----

Texture* CRenderSysD3D::CreateStandInBackbuffer(uint32_t width, uint32_t height, Format format)
{
    // Returns null after logging when the size is too large or creation fails; otherwise the
    // caller owns the reference.
    if (width > m_caps.maxTextureWidth || height > m_caps.maxTextureHeight) {
        LogError(__LINE__, "CRenderSysD3D::CreateStandInBackbuffer", "驱动不支持创建大小超过显示分辨率的贴图");
        return nullptr;
    }
    // Without the capability both sides shrink to powers of two: 800 x 600 becomes 512 x 512. The
    // picture is then scaled when it is drawn back, so users must read the texture's real size.
    if (!m_caps.nonPow2Conditional) {
        width = PowerOfTwoBelow(width);
        height = PowerOfTwoBelow(height);
    }
    Texture* t = nullptr;
    if (Failed(m_device->CreateTexture(width, height, 1, USAGE_RENDERTARGET, format, POOL_DEFAULT, &t))) {
        LogError(__LINE__, "CRenderSysD3D::CreateStandInBackbuffer", "不能创建用于保存屏幕的贴图");
        return nullptr;
    }
    return t;
}

void CRenderSysD3D::AcquireStandInBackbuffer()
{
    // The counter holds the users beyond the first. The first call creates the texture and leaves
    // it at 0, a second makes it 1; the first release brings it back to 0 and the next one frees
    // the texture.
    if (m_standIn) {
        ++m_standInUsers;
        return;
    }
    // Once a direct copy has worked, no substitute is made and CopyFrmBufToTexture reads the back
    // buffer itself.
    if (g_directCopy) return;
    Surface* back = nullptr;
    if (Failed(m_device->GetBackBuffer(0, 0, 0, &back))) return;
    SurfaceDesc d;
    back->GetDesc(&d);
    // Replaces a possibly unknown format by the real one, which RestoreLostDevice later uses to
    // rebuild the substitute.
    m_params.BackBufferFormat = d.Format;
    m_standIn = CreateStandInBackbuffer(d.Width, d.Height, d.Format);
    // Tries one copy from the back buffer into the new texture. Success proves the substitute
    // unnecessary, so it is released at once; failure keeps it.
    if (m_standIn && m_caps.stretchRectFromTextures) {
        Surface* level = nullptr;
        if (Succeeded(m_standIn->GetSurfaceLevel(0, &level))) {
            if (Succeeded(m_device->StretchRect(back, nullptr, level, nullptr, TEXF_LINEAR))) {
                g_directCopy = true;
                level->Release();
                level = nullptr;
                SafeRelease(m_standIn);
            }
            // Does the release for a failed copy; after a successful one the pointer is already
            // null.
            SafeRelease(level);
        }
    }
    back->Release();
}

void CRenderSysD3D::ReleaseStandInBackbuffer()
{
    // Extra users only lower the counter; the texture is freed by the call that finds it at 0.
    if (m_standInUsers > 0) {
        --m_standInUsers;
        return;
    }
    SafeRelease(m_standIn);
}

void CRenderSysD3D::BeginStandInTarget()
{
    // Without a substitute the scene goes to the target already bound, so callers can bracket
    // their drawing with this pair in both modes.
    if (!m_standIn) return;
    Surface* level = nullptr;
    if (Failed(m_standIn->GetSurfaceLevel(0, &level))) return;
    Result r = m_device->SetRenderTarget(0, level);
    const uint32_t w = level->Width(), h = level->Height();
    // The device holds its own reference to a bound target, so the local one can go. The size was
    // read before this for that reason.
    level->Release();
    if (Failed(r)) return;
    Viewport vp;
    if (Failed(m_device->GetViewport(&vp))) return;
    // The substitute can be smaller than the back buffer, for example 512 x 512 against 800 x 600;
    // the viewport must cover it exactly or the picture would be cropped.
    if (vp.Width != w || vp.Height != h) {
        vp.Width = w;
        vp.Height = h;
        if (Failed(m_device->SetViewport(&vp))) return;
    }
    // Colour only: the depth buffer keeps what BeginScene or earlier drawing left in it.
    m_device->Clear(0, nullptr, CLEAR_TARGET, 0, 1.0f, 0);
}

void CRenderSysD3D::DrawFullScreen(Texture* texture, uint32_t width, uint32_t height)
{
    // Direct3D 9 puts pixel centres on whole coordinates and texel centres on halves. Shifting the
    // quad by half a pixel lines them up: for 800 x 600 it runs from -0.5 to 799.5 and 599.5.
    // Without the shift an equal-sized copy would blur under linear filtering.
    const float w = float(width) - 0.5f, h = float(height) - 0.5f;
    const ScreenVertex v[4] = {{-0.5f, -0.5f, 0, 1, 0xFFFFFFFFu, 0, 0},
                               {w, -0.5f, 0, 1, 0xFFFFFFFFu, 1, 0},
                               {-0.5f, h, 0, 1, 0xFFFFFFFFu, 0, 1},
                               {w, h, 0, 1, 0xFFFFFFFFu, 1, 1}};
    // The positions are already in screen space, so transforms and lighting do not apply. The
    // texture and vertex format remain set afterwards, and later drawing must set its own.
    m_device->SetTexture(0, texture);
    m_device->SetFVF(FVF_XYZRHW | FVF_DIFFUSE | FVF_TEX1);
    m_device->DrawPrimitiveUP(PT_TRIANGLESTRIP, 2, v, sizeof(ScreenVertex));
}

void CRenderSysD3D::EndStandInTarget()
{
    if (!m_standIn) return;
    Surface* back = nullptr;
    if (Succeeded(m_device->GetBackBuffer(0, 0, 0, &back))) {
        // The substitute has to stop being the target before it can be drawn from as a texture.
        if (Succeeded(m_device->SetRenderTarget(0, back))) {
            Viewport vp;
            m_device->GetViewport(&vp);
            vp.Width = back->Width();
            vp.Height = back->Height();
            m_device->SetViewport(&vp);
            // Keeps the full-screen quad from overwriting the depth buffer.
            m_device->SetRenderState(RS_ZWRITEENABLE, 0);
            DrawFullScreen(m_standIn, back->Width(), back->Height());
        }
        back->Release();
    }
    // Switched on regardless of its earlier value, also when the back buffer could not be fetched;
    // a caller that wants depth writes off must set that again.
    m_device->SetRenderState(RS_ZWRITEENABLE, 1);
}

void CRenderSysD3D::CopyFrmBufToTexture(uint32_t handle)
{
    // Handle 0 and handles the texture manager does not resolve leave everything untouched.
    Texture* target = (handle && m_textureMgr) ? m_textureMgr->GetD3DTexture(handle) : nullptr;
    if (!target) return;
    Surface* level = nullptr;
    if (Failed(target->GetSurfaceLevel(0, &level))) return;
    // With a substitute the picture is drawn into the target texture as a quad, which scales it to
    // that texture's size. Otherwise the device copies the back buffer directly, scaling as well.
    if (m_standIn) {
        Surface* oldTarget = nullptr;
        Surface* oldDepth = nullptr;
        m_device->GetRenderTarget(0, &oldTarget);
        m_device->GetDepthStencilSurface(&oldDepth);
        if (Succeeded(m_device->SetRenderTarget(0, level))) {
            // The quad needs no depth, and a bound depth buffer smaller than the target texture
            // would make the drawing invalid.
            m_device->SetDepthStencilSurface(nullptr);
            m_device->Clear(0, nullptr, CLEAR_TARGET, 0, 1.0f, 0);
            DrawFullScreen(m_standIn, level->Width(), level->Height());
        }
        // Target and depth surface were fetched with added references, which keep them alive while
        // unbound; both are bound again before those references are dropped.
        if (!oldTarget || Failed(m_device->SetRenderTarget(0, oldTarget)))
            LogError(__LINE__, "CRenderSysD3D::CopyFrmBufToTexture", "不能将渲染目标恢复为屏幕缓冲");
        if (Failed(m_device->SetDepthStencilSurface(oldDepth)))
            LogError(__LINE__, "CRenderSysD3D::CopyFrmBufToTexture", "不能恢复Z缓冲");
        SafeRelease(oldTarget);
        SafeRelease(oldDepth);
    } else {
        Surface* back = nullptr;
        if (Succeeded(m_device->GetBackBuffer(0, 0, 0, &back))) {
            m_device->StretchRect(back, nullptr, level, nullptr, TEXF_LINEAR);
            back->Release();
        }
    }
    level->Release();
}

// ---- screenshots ----

void CRenderSysD3D::WriteScreenToFile(const char* fileName)
{
    // Declared outside the try block so that the release at the end also runs after an exception.
    Surface* surface = nullptr;
    try {
        DisplayMode mode;
        Result r = m_device->GetDisplayMode(0, &mode);
        if (Failed(r))
            ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::WriteScreenToFile", "Can't get display mode!\n%s",
                              ErrorDescription(r));
        // Front buffer data is delivered in this 32-bit format into system memory, and the surface
        // must be as large as the whole display, even for a windowed device.
        r = m_device->CreateOffscreenPlainSurface(mode.Width, mode.Height, FMT_A8R8G8B8, POOL_SYSTEMMEM, &surface);
        if (Failed(r))
            ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::WriteScreenToFile",
                              "Cannot create offscreen buffer 1\n%s!", ErrorDescription(r));
        r = m_device->GetFrontBufferData(0, surface);
        if (Failed(r))
            ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::WriteScreenToFile", "Can't get front buffer\n%s!",
                              ErrorDescription(r));
        const char* name = fileName ? fileName : "";
        // The last dot decides the type, ignoring case: "shot.PNG" is saved as png. A name without
        // a dot, or with another ending such as "jpeg", writes no file.
        const char* dot = std::strrchr(name, '.');
        if (!dot)
            ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::WriteScreenToFile",
                              "Unable to determine image type for %s", name);
        std::string ext = dot + 1;
        for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
        ImageFileType type;
        if (ext == "bmp")
            type = IFT_BMP;
        else if (ext == "jpg")
            type = IFT_JPG;
        else if (ext == "png")
            type = IFT_PNG;
        else
            ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::WriteScreenToFile", "Unable to save image of this type");
        // The frame sits at the top left of the front-buffer copy; in a window that is the
        // drawing window's client area.
        Rect rect{0, 0, int32_t(mode.Width), int32_t(mode.Height)};
        // The smaller of display and back buffer is taken per side, so the rectangle stays inside
        // the surface: a 1024 x 768 display with an 800 x 600 back buffer saves 800 x 600.
        if (m_params.Windowed) {
            rect.right = int32_t(std::min(mode.Width, m_params.BackBufferWidth));
            rect.bottom = int32_t(std::min(mode.Height, m_params.BackBufferHeight));
        }
        r = SaveSurfaceToFile(name, type, surface, &rect);
        if (Failed(r))
            ThrowQelException(kRenderSysSource, __LINE__, "CRenderSysD3D::WriteScreenToFile", "Can't write screen to file!\n%s",
                              ErrorDescription(r));
    } catch (const CQelException&) {
        // Logged where raised; the screenshot is simply not written.
    }
    SafeRelease(surface);
}

// ---- recording target ----

void CRenderSysD3D::SetRecordRenderTarget()
{
    // Created on first use and then kept. After a failed creation the pointer is null, so the next
    // call tries again and the current target stays bound.
    if (!m_recordTexture) {
        if (Failed(m_device->CreateTexture(kRecordWidth, kRecordHeight, 1, USAGE_RENDERTARGET, FMT_A8R8G8B8,
                                           POOL_DEFAULT, &m_recordTexture))) {
            m_recordTexture = nullptr;
            LogError(__LINE__, "CRenderSysD3D::SetRecordRenderTarget", "不能创建用于保存屏幕的贴图");
            return;
        }
        m_recordTexture->GetSurfaceLevel(0, &m_recordSurface);
        // The device cannot lock a default-pool render target, so a second texture of the same
        // size and format receives the pixels for reading. Its surface is held here; without it
        // drawing still works, but GetRecordFrame returns null.
        if (m_textureMgr) {
            m_recordCopyHandle =
                m_textureMgr->CreateNamedTexture("Dynamic", kRecordWidth, kRecordHeight, 2, FMT_A8R8G8B8);
            if (Texture* copy = m_textureMgr->GetD3DTexture(m_recordCopyHandle))
                copy->GetSurfaceLevel(0, &m_recordCopySurface);
        }
    }
    if (m_recordSurface) m_device->SetRenderTarget(0, m_recordSurface);
}

void CRenderSysD3D::ResolveRecordTarget()
{
    // Expects an open scene and closes it before the pixels are fetched and the target changes.
    EndScene();
    // The copy waits for the GPU to finish drawing, which makes this the costly step of recording.
    if (m_recordSurface && m_recordCopySurface) m_device->GetRenderTargetData(m_recordSurface, m_recordCopySurface);
    Surface* back = nullptr;
    if (Succeeded(m_device->GetBackBuffer(0, 0, 0, &back))) {
        m_device->SetRenderTarget(0, back);
        back->Release();
    }
    // Opens a new scene on the back buffer and clears it, so the recorded picture is not on screen
    // until the caller draws it again; the caller still owes the matching EndScene.
    BeginScene();
}

std::unique_ptr<uint8_t[]> CRenderSysD3D::GetRecordFrame()
{
    // Null means no copy surface or a failed lock; otherwise the caller owns a fresh buffer and
    // may keep it while recording goes on.
    if (!m_recordCopySurface) return nullptr;
    LockedRect lr;
    if (Failed(m_recordCopySurface->LockRect(&lr, nullptr, LOCK_READONLY))) return nullptr;
    auto frame = std::make_unique<uint8_t[]>(kRecordFrameBytes);
    // A row is 3200 bytes, but the surface's pitch may be larger, so rows are copied one by one.
    // Row 0 goes to offset 599 * 3200 = 1916800 and row 599 to offset 0.
    const uint32_t row = kRecordWidth * 4;
    // The surface's first row becomes the buffer's last: the picture order of the recorder.
    for (uint32_t y = 0; y < kRecordHeight; ++y)
        std::memcpy(frame.get() + size_t(kRecordHeight - 1 - y) * row,
                    static_cast<const uint8_t*>(lr.pBits) + size_t(y) * uint32_t(lr.Pitch), row);
    m_recordCopySurface->UnlockRect();
    return frame;
}

void CRenderSysD3D::ReleaseRecordTargets()
{
    // Clearing m_recordTexture also makes the next SetRecordRenderTarget create the targets anew.
    SafeRelease(m_recordSurface);
    SafeRelease(m_recordTexture);
    SafeRelease(m_recordCopySurface);
}
