#pragma once
// The OpenGL back end: an SDL2 context (OpenGL 2.1 compatibility profile or later, through
// libepoxy), framebuffer objects for every target including the back buffer, and generated
// GLSL programs for the fixed-function pipeline (see GlShaderGen.h). Every call must come from
// the thread that created the device.
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/gfx/Backend.h"
#include "platform/gfx/GlShaderGen.h"

namespace plat::gfx {

struct GlObject;
struct GlProgram;

class GlBackend : public Backend {
public:
    GlBackend();
    ~GlBackend() override;

    // Makes the context on `window`, or on a hidden window of its own when `window` is null.
    Result CreateContext(SDL_Window* window, uint32_t width, uint32_t height, bool vsync);

    BackendKind Kind() const override { return BackendKind::OpenGL; }
    Result Open(const PresentParameters& params, Surface* backBuffer, Surface* depthBuffer) override;
    void Close() override;
    Result Resize(const PresentParameters& params, Surface* backBuffer, Surface* depthBuffer) override;
    void BeginScene() override;
    void EndScene() override;
    Result Present() override;
    void Clear(const DeviceState& state, uint32_t count, const Rect* rects, uint32_t flags, Color color, float z,
               uint32_t stencil) override;
    void Draw(const DrawCall& call) override;
    Result StretchRect(Surface* src, const Rect& srcRect, Surface* dst, const Rect& dstRect,
                       TextureFilter filter) override;
    Result ReadBack(Surface* target, Surface* dest) override;
    Result ReadFrontBuffer(Surface* dest) override;
    Result UpdateSurface(Surface* src, const Rect& srcRect, Surface* dst, int32_t x, int32_t y) override;
    Result ColorFill(Surface* surface, const Rect& rect, Color color) override;
    void Forget(Resource* resource) override;

    // Number of generated programs (tests and benchmarks).
    size_t ProgramCount() const { return m_programs.size(); }
    // True when the driver renders on the CPU (the heap is then kept mapped between frames).
    bool IsSoftware() const { return m_software; }

private:
    struct Applied;

    void MakeCurrent();
    void DeleteForgotten();
    GlObject* EnsureTexture(Texture* texture);
    GlObject* EnsureSurface(Surface* surface);
    uint32_t ColorName(Surface* surface, int32_t* level);
    uint32_t FramebufferFor(Surface* color, Surface* depth);
    uint32_t EnsureVertexBuffer(VertexBuffer* vb);
    uint32_t EnsureIndexBuffer(IndexBuffer* ib);
    GlProgram* ProgramFor(const ShaderKey& key);
    void BindTarget(const DeviceState& state);
    void ApplyFixedState(const DeviceState& state);
    void ApplySampler(GlObject* tex, const uint32_t* sampler);
    void UploadUniforms(GlProgram* prog, const ShaderKey& key, const DeviceState& state);
    void SetupAttributes(const DrawCall& call, uintptr_t base);
    void ForgetState();

    SDL_Window* m_window = nullptr;
    bool m_ownWindow = false;
    bool m_software = false;
    void* m_context = nullptr;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    Surface* m_backBuffer = nullptr;
    Surface* m_depthBuffer = nullptr;
    uint32_t m_frontTexture = 0;
    uint32_t m_frontFbo = 0;

    std::mutex m_forgetLock;
    std::vector<GlObject*> m_forgotten;
    std::unordered_map<ShaderKey, std::unique_ptr<GlProgram>, ShaderKeyHash> m_programs;
    std::map<std::tuple<uint32_t, int32_t, uint32_t>, uint32_t> m_fbos;
    std::unique_ptr<Applied> m_applied;
    // Change counters of uniform groups, so that each program uploads only what changed.
    uint64_t m_serialTransforms = 1, m_serialLights = 1, m_serialMaterial = 1, m_serialMisc = 1;
    uint32_t m_enabledArrays = 0;
};

} // namespace plat::gfx
