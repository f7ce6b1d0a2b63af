#pragma once
// The graphics device: the fixed-function pipeline the engine draws with. Every setter stores
// the state on the device at once (or into the state block being recorded); draws hand the
// current state to the back end, which turns it into calls of the real graphics interface
// (OpenGL) or records them (null back end, for tests). Coordinates follow the engine's
// conventions: left-handed, row vectors, depth 0 near and 1 far, pixel centres on integer
// screen coordinates, texture rows stored top down, colours as 0xAARRGGBB.
#include <memory>

#include "platform/gfx/IndexBuffer.h"
#include "platform/gfx/StateBlock.h"
#include "platform/gfx/Surface.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/Types.h"
#include "platform/gfx/VertexBuffer.h"

namespace plat::gfx {

struct DeviceState;
class Direct3D;

class Device {
public:
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    uint32_t AddRef();
    uint32_t Release();

    // Device and frame.
    Result TestCooperativeLevel();
    Result Reset(PresentParameters* params);
    Result Present(const Rect* src, const Rect* dst, SDL_Window* overrideWindow, const void* dirtyRegion);
    Result BeginScene();
    Result EndScene();
    // Clears the whole viewport (count 0) or the given rectangles inside it.
    Result Clear(uint32_t count, const Rect* rects, uint32_t flags, Color color, float z, uint32_t stencil);
    Result GetDeviceCaps(Caps* caps) const;
    Result GetDisplayMode(uint32_t swapChain, DisplayMode* mode) const;
    Result GetDirect3D(Direct3D** d3d);
    const PresentParameters& GetPresentParameters() const;

    // Transforms, viewport, lights, material, clip planes.
    Result SetTransform(TransformState state, const Matrix* matrix);
    Result GetTransform(TransformState state, Matrix* matrix) const;
    Result MultiplyTransform(TransformState state, const Matrix* matrix);
    Result SetViewport(const Viewport* viewport);
    Result GetViewport(Viewport* viewport) const;
    Result SetMaterial(const Material* material);
    Result GetMaterial(Material* material) const;
    Result SetLight(uint32_t index, const Light* light);
    Result GetLight(uint32_t index, Light* light) const;
    Result LightEnable(uint32_t index, bool enable);
    Result GetLightEnable(uint32_t index, bool* enable) const;
    Result SetClipPlane(uint32_t index, const float* plane);
    Result GetClipPlane(uint32_t index, float* plane) const;

    // Render, texture-stage and sampler states.
    Result SetRenderState(RenderState state, uint32_t value);
    Result GetRenderState(RenderState state, uint32_t* value) const;
    Result SetTexture(uint32_t stage, Texture* texture);
    Result GetTexture(uint32_t stage, Texture** texture) const;
    Result SetTextureStageState(uint32_t stage, TextureStageState type, uint32_t value);
    Result GetTextureStageState(uint32_t stage, TextureStageState type, uint32_t* value) const;
    Result SetSamplerState(uint32_t sampler, SamplerState type, uint32_t value);
    Result GetSamplerState(uint32_t sampler, SamplerState type, uint32_t* value) const;
    Result SetSoftwareVertexProcessing(bool software);
    bool GetSoftwareVertexProcessing() const;

    // State blocks.
    Result BeginStateBlock();
    Result EndStateBlock(StateBlock** block);
    Result CreateStateBlock(StateBlockType type, StateBlock** block);

    // Vertex input and drawing.
    Result SetFVF(uint32_t fvf);
    Result GetFVF(uint32_t* fvf) const;
    Result SetStreamSource(uint32_t stream, VertexBuffer* buffer, uint32_t offset, uint32_t stride);
    Result GetStreamSource(uint32_t stream, VertexBuffer** buffer, uint32_t* offset, uint32_t* stride) const;
    Result SetIndices(IndexBuffer* buffer);
    Result GetIndices(IndexBuffer** buffer) const;
    Result DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount);
    Result DrawIndexedPrimitive(PrimitiveType type, int32_t baseVertexIndex, uint32_t minVertexIndex,
                                uint32_t numVertices, uint32_t startIndex, uint32_t primitiveCount);
    Result DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride);
    Result DrawIndexedPrimitiveUP(PrimitiveType type, uint32_t minVertexIndex, uint32_t numVertices,
                                  uint32_t primitiveCount, const void* indices, Format indexFormat,
                                  const void* vertices, uint32_t stride);

    // Resources. They may be created on any thread.
    Result CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format, Pool pool,
                         Texture** texture);
    Result CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool, VertexBuffer** buffer);
    Result CreateIndexBuffer(uint32_t length, uint32_t usage, Format format, Pool pool, IndexBuffer** buffer);
    Result CreateRenderTarget(uint32_t width, uint32_t height, Format format, uint32_t multiSample,
                              uint32_t multiSampleQuality, bool lockable, Surface** surface);
    Result CreateDepthStencilSurface(uint32_t width, uint32_t height, Format format, uint32_t multiSample,
                                     uint32_t multiSampleQuality, bool discard, Surface** surface);
    Result CreateOffscreenPlainSurface(uint32_t width, uint32_t height, Format format, Pool pool, Surface** surface);

    // Targets and copies.
    Result GetBackBuffer(uint32_t swapChain, uint32_t index, uint32_t type, Surface** surface);
    Result SetRenderTarget(uint32_t index, Surface* surface);
    Result GetRenderTarget(uint32_t index, Surface** surface);
    Result SetDepthStencilSurface(Surface* surface);
    Result GetDepthStencilSurface(Surface** surface);
    // Scaled copy between render targets, textures' levels and the back buffer.
    Result StretchRect(Surface* src, const Rect* srcRect, Surface* dst, const Rect* dstRect, TextureFilter filter);
    // Copies a render target into a system-memory surface of the same size and format.
    Result GetRenderTargetData(Surface* renderTarget, Surface* dest);
    // Copies the last presented frame into an A8R8G8B8 system-memory surface.
    Result GetFrontBufferData(uint32_t swapChain, Surface* dest);
    // Copies a system-memory surface (the whole of it or `srcRect`) into a render target of the
    // same format, its top left at `dstPoint` (0, 0 when null), unscaled. Render targets cannot
    // be locked and lose their pixels in a reset: this puts kept pixels back into one.
    Result UpdateSurface(Surface* src, const Rect* srcRect, Surface* dst, const Point* dstPoint);
    Result ColorFill(Surface* surface, const Rect* rect, Color color);

    // Tests and tools.
    BackendKind GetBackendKind() const;
    Backend* GetBackend() const { return m_backend.get(); }
    const DeviceState& State() const { return *m_state; }
    // Makes the device behave as if it lost the screen: Present reports it, the cooperative
    // level reports ERR_DEVICELOST `lostChecks` times and ERR_DEVICENOTRESET after that, until a
    // Reset succeeds.
    void SimulateDeviceLoss(uint32_t lostChecks);
    // The next `count` resets fail with ERR_NOTAVAILABLE.
    void FailNextResets(uint32_t count);
    // Number of default-pool resources alive (they block a reset).
    uint32_t DefaultPoolResources() const;

    // Made by Direct3D::CreateDevice.
    Device(Direct3D* d3d, std::shared_ptr<Backend> backend, const PresentParameters& params, uint32_t behaviour);

private:
    ~Device();
    friend class StateBlock;
    Result Draw(PrimitiveType type, uint32_t primitiveCount, const void* upVertices, uint32_t upStride,
                const void* upIndices, Format upIndexFormat, int32_t baseVertex, uint32_t minIndex,
                uint32_t numVertices, uint32_t start);
    void CreateImplicitSurfaces();
    void ReleaseImplicitSurfaces();
    void ResetStates();

    std::atomic<uint32_t> m_refs{1};
    Direct3D* m_d3d;
    std::shared_ptr<Backend> m_backend;
    std::unique_ptr<DeviceState> m_state;
    std::unique_ptr<StateSet> m_recording;
    PresentParameters m_params;
    uint32_t m_behaviour;
    Surface* m_backBuffer = nullptr;
    Surface* m_depthBuffer = nullptr;
    bool m_inScene = false;
    bool m_lost = false;
    uint32_t m_lostChecks = 0;
    uint32_t m_failResets = 0;
};

} // namespace plat::gfx
