/*
 * Declares the abstract renderer the engine reaches through IRenderSys::Get() and its Direct3D
 * implementation. Initialize must succeed before drawing, and Shutdown gives the device back.
 * Drawing belongs between a BeginScene that returned true and EndScene, followed by SwapBuffers.
 * Around a picture that is to be copied into textures, AcquireStandInBackbuffer and
 * ReleaseStandInBackbuffer pair up, with BeginStandInTarget and EndStandInTarget bracketing the
 * drawing itself. To record, SetRecordRenderTarget comes before the drawing, then
 * ResolveRecordTarget, then GetRecordFrame.
 */
#pragma once
// The client's only door to the graphics device: creates it from the game options, owns the
// hardware-buffer manager, the render-state batch manager and the texture manager, brackets
// every frame, recovers from a lost device, offers the engine's state setters (engine values
// mapped to device values), keeps the substitute back buffer and the 800 x 600 recording
// target, and writes screenshots. Code that draws asks for the device and issues its own draws.
#include <cstdint>
#include <memory>

#include "platform/gfx/Types.h"
#include "platform/math/Matrix.h"
#include "platform/math/Plane.h"

namespace plat::gfx {
// Forward declarations suffice, as the header uses these types through pointers; files that call
// into them include the device headers themselves.
class Device;
class Direct3D;
class Surface;
class Texture;
} // namespace plat::gfx

class CHwBufferMgrD3D;
class CRenderStateBatchMgrD3D;
class CTextureMgrD3D;
class IHwIdxBuffer;
class IHwVtxBuffer;

// The capability block.
struct SRenderCaps {
    uint32_t maxTextureWidth = 0;
    uint32_t maxTextureHeight = 0;
    uint32_t maxSimultaneousTextures = 0;
    // SetLight ignores indices from this value upwards; 0 lifts that limit.
    uint32_t maxActiveLights = 0;
    uint32_t blendMatrixLimit = 0;  // left 0 by detection
    // When 0, the substitute back buffer is reduced to power-of-two sides.
    uint8_t nonPow2Conditional = 0;
    // When 0, no direct copy from the back buffer is tried and the substitute stays in use.
    uint8_t stretchRectFromTextures = 0;
    // Selects mixed instead of software vertex processing when the device is created.
    uint8_t hwTransformAndLighting = 0;
    uint8_t pureDevice = 0;
};

// What the render system reads of a scene light: kind 1 directional, 2 spot, other values point.
struct SRenderLight {
    uint32_t kind = 1;
    plat::math::ColorValue diffuse;
    plat::math::ColorValue specular;
    // Read for directional and spot lights; a point light ignores it.
    plat::math::Vector3 direction;
    plat::math::Vector3 position;  // world position
    // Range and attenuation are read for point and spot lights, the attenuation as constant,
    // linear and quadratic factors.
    float range = 0;
    float attenuation[3] = {};
    // Falloff and the two cone angles count for spots alone; Direct3D takes theta as the inner and
    // phi as the outer angle, in radians.
    float falloff = 0;
    float theta = 0;
    float phi = 0;
};

class IRenderSys {
public:
    // Registers the new object for Get(), replacing one registered earlier.
    IRenderSys();
    virtual ~IRenderSys();
    static IRenderSys* Get();

    // Null before Initialize and after Shutdown. The pointer is lent, without an added reference.
    virtual plat::gfx::Device* GetDevice() = 0;
    virtual bool Initialize() = 0;
    virtual void Shutdown() = 0;
    virtual void SwapBuffers() = 0;
    // False means skip this frame's drawing and EndScene; after a loss this is also where recovery
    // takes place.
    virtual bool BeginScene() = 0;
    virtual void EndScene() = 0;
    virtual void Begin2D() = 0;
    virtual void EnableLighting() = 0;
    // The handle is one of the texture manager's; 0 unbinds the stage.
    virtual void SetTexture(uint32_t stage, uint32_t handle) = 0;
    virtual void SetWorldTransform(const plat::math::Matrix* matrix) = 0;
    virtual void SetViewTransform(const plat::math::Matrix* matrix) = 0;
    virtual void SetProjectionTransform(const plat::math::Matrix* matrix) = 0;
    virtual void SetViewport(const plat::gfx::Viewport* viewport) = 0;
    virtual void Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil) = 0;
    virtual void SetStreamSource(uint32_t stream, IHwVtxBuffer* buffer) = 0;
    virtual void SetIndices(IHwIdxBuffer* buffer) = 0;
    virtual void SetLighting(bool on) = 0;
    virtual void SetSamplerState(uint32_t stage, uint32_t kind, uint32_t filter) = 0;
    // A null light disables the index, a non-null one sets and enables it.
    virtual void SetLight(uint32_t index, const SRenderLight* light) = 0;
    virtual void SetAmbient(uint8_t r, uint8_t g, uint8_t b) = 0;
    virtual void SetBlendMode(uint32_t source, uint32_t destination) = 0;
    virtual void SetDepthState(bool test, bool write) = 0;
    virtual void SetDepthBias(uint32_t bias) = 0;
    virtual void SetAlphaTest(uint32_t func, uint32_t reference) = 0;
    virtual void SetCullMode(uint32_t cull) = 0;
    virtual void SetNormalizeNormals(bool on) = 0;
    virtual void SetTextureAddress(uint32_t stage, uint32_t mode) = 0;
    virtual const SRenderCaps& GetCaps() = 0;
    virtual void WriteScreenToFile(const char* fileName) = 0;
    // Copies the picture into the texture's top level, scaled to its size; it reads the substitute
    // if there is one and the back buffer otherwise.
    virtual void CopyFrmBufToTexture(uint32_t handle) = 0;
    // Each call needs one matching release. It may leave no substitute behind, either because
    // direct copying works or because creation failed, and the other calls cope with that.
    virtual void AcquireStandInBackbuffer() = 0;
    virtual void ReleaseStandInBackbuffer() = 0;
    virtual void BeginStandInTarget() = 0;
    virtual void EndStandInTarget() = 0;
    virtual void SetClipPlane(uint32_t index, const plat::math::Plane* plane) = 0;
    virtual void EnableClipPlanes(uint32_t mask) = 0;
    // Adds a reference to the returned surface, which the caller must release.
    virtual plat::gfx::Result GetRenderTarget(uint32_t index, plat::gfx::Surface** surface) = 0;
    virtual plat::gfx::Result SetRenderTarget(uint32_t index, plat::gfx::Surface* surface) = 0;
    virtual void SetBlendOp(uint32_t op) = 0;
    virtual bool GetResetFailed() = 0;
    virtual void SetResetFailed(bool failed) = 0;
    // True once the device is reset and its resources are restored; false means try again later.
    // Repeated reset failures throw.
    virtual bool RestoreLostDevice() = 0;
    // A copy of the last recorded frame: 800 x 600 x 4 bytes, bottom row first.
    virtual std::unique_ptr<uint8_t[]> GetRecordFrame() = 0;
    virtual void SetRecordRenderTarget() = 0;
    // Call it inside an open scene: it ends that scene, fetches the recorded pixels, binds the
    // back buffer and begins a new, cleared scene.
    virtual void ResolveRecordTarget() = 0;
    virtual void ReleaseRecordTargets() = 0;
};

class CRenderSysD3D : public IRenderSys {
public:
    // Also used as the back buffer size, so changing these values changes both the window picture
    // and the recording.
    static constexpr uint32_t kRecordWidth = 800;
    static constexpr uint32_t kRecordHeight = 600;
    // 800 * 600 * 4 = 1920000 bytes, without padding between rows.
    static constexpr uint32_t kRecordFrameBytes = kRecordWidth * kRecordHeight * 4;

    CRenderSysD3D();
    ~CRenderSysD3D() override;
    // Null if the registered system is not a CRenderSysD3D.
    static CRenderSysD3D* Get();

    plat::gfx::Device* GetDevice() override { return m_device; }
    bool Initialize() override;
    void Shutdown() override;
    void SwapBuffers() override;
    bool BeginScene() override;
    void EndScene() override;
    void Begin2D() override;
    void EnableLighting() override;
    void SetTexture(uint32_t stage, uint32_t handle) override;
    void SetWorldTransform(const plat::math::Matrix* matrix) override;
    void SetViewTransform(const plat::math::Matrix* matrix) override;
    void SetProjectionTransform(const plat::math::Matrix* matrix) override;
    void SetViewport(const plat::gfx::Viewport* viewport) override;
    void Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil) override;
    void SetStreamSource(uint32_t stream, IHwVtxBuffer* buffer) override;
    void SetIndices(IHwIdxBuffer* buffer) override;
    void SetLighting(bool on) override;
    void SetSamplerState(uint32_t stage, uint32_t kind, uint32_t filter) override;
    void SetLight(uint32_t index, const SRenderLight* light) override;
    void SetAmbient(uint8_t r, uint8_t g, uint8_t b) override;
    void SetBlendMode(uint32_t source, uint32_t destination) override;
    void SetDepthState(bool test, bool write) override;
    void SetDepthBias(uint32_t bias) override;
    void SetAlphaTest(uint32_t func, uint32_t reference) override;
    void SetCullMode(uint32_t cull) override;
    void SetNormalizeNormals(bool on) override;
    void SetTextureAddress(uint32_t stage, uint32_t mode) override;
    const SRenderCaps& GetCaps() override { return m_caps; }
    void WriteScreenToFile(const char* fileName) override;
    void CopyFrmBufToTexture(uint32_t handle) override;
    void AcquireStandInBackbuffer() override;
    void ReleaseStandInBackbuffer() override;
    void BeginStandInTarget() override;
    void EndStandInTarget() override;
    void SetClipPlane(uint32_t index, const plat::math::Plane* plane) override;
    void EnableClipPlanes(uint32_t mask) override;
    plat::gfx::Result GetRenderTarget(uint32_t index, plat::gfx::Surface** surface) override;
    plat::gfx::Result SetRenderTarget(uint32_t index, plat::gfx::Surface* surface) override;
    void SetBlendOp(uint32_t op) override;
    bool GetResetFailed() override { return m_resetFailed; }
    void SetResetFailed(bool failed) override { m_resetFailed = failed; }
    bool RestoreLostDevice() override;
    std::unique_ptr<uint8_t[]> GetRecordFrame() override;
    void SetRecordRenderTarget() override;
    void ResolveRecordTarget() override;
    void ReleaseRecordTargets() override;

    // Records the default block (begin, default states, end, apply), then the states kept
    // outside it.
    void SetDefaultStates();
    // Returns a new reference, or null after logging; the texture may be smaller than asked for.
    plat::gfx::Texture* CreateStandInBackbuffer(uint32_t width, uint32_t height, plat::gfx::Format format);

    CHwBufferMgrD3D* GetHwBufferMgr() const { return m_hwBufferMgr; }
    CRenderStateBatchMgrD3D* GetBatchMgr() const { return m_batchMgr; }
    CTextureMgrD3D* GetTextureMgr() const { return m_textureMgr; }
    bool IsDeviceLost() const { return m_deviceLost; }
    plat::gfx::Texture* GetStandInBackbuffer() const { return m_standIn; }
    // Counts users beyond the first: 0 can mean one user or none, and GetStandInBackbuffer tells
    // them apart.
    uint32_t GetStandInUsers() const { return m_standInUsers; }
    const plat::gfx::PresentParameters& GetPresentParameters() const { return m_params; }
    // Whether the back buffer has been copied straight into a texture once (never cleared).
    static bool HasDirectCopy();
    // The flag is shared by the whole process and outlives any render system, so a test that needs
    // the substitute path must reset it.
    static void ResetDirectCopyForTests();

private:
    // Draws into the target bound by the caller, stretched over width x height pixels of that
    // target.
    void DrawFullScreen(plat::gfx::Texture* texture, uint32_t width, uint32_t height);

    plat::gfx::Direct3D* m_d3d = nullptr;
    plat::gfx::Device* m_device = nullptr;
    // The three managers are owned here, made by Initialize and deleted by Shutdown before the
    // device is released.
    CHwBufferMgrD3D* m_hwBufferMgr = nullptr;
    CRenderStateBatchMgrD3D* m_batchMgr = nullptr;
    CTextureMgrD3D* m_textureMgr = nullptr;
    // Passed again to Reset after a loss, so changes made here take effect at the next reset.
    plat::gfx::PresentParameters m_params;
    SRenderCaps m_caps;
    // Set by a failed Present and cleared by the first BeginScene that finds the device usable.
    bool m_deviceLost = false;
    // While set, the next failing Reset throws instead of returning false.
    bool m_resetFailed = false;
    plat::gfx::Texture* m_standIn = nullptr;
    uint32_t m_standInUsers = 0;
    // The texture and its surface live in the default pool and are drawn into; the copy below is
    // what the CPU reads.
    plat::gfx::Texture* m_recordTexture = nullptr;
    plat::gfx::Surface* m_recordSurface = nullptr;
    // Names the copy's texture in the texture manager; only the surface reference below is held
    // directly.
    uint32_t m_recordCopyHandle = 0;
    plat::gfx::Surface* m_recordCopySurface = nullptr;
};
