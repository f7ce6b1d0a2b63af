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

// Asks SDL for the window buffers the OpenGL back end can draw a back buffer into (24-bit depth,
// 8-bit stencil, 8-bit alpha); call before a window for the device is made.
void SetWindowBufferAttributes();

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
    // True when the next frame's back buffer is the window's own framebuffer (tests).
    bool DrawsIntoWindow() const { return m_useWindow; }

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
    void BindTarget(const DeviceState& state, uint32_t dirty);
    void ApplyFixedState(const DeviceState& state);
    void ApplySampler(GlObject* tex, const uint32_t* sampler, uint32_t unit);
    void UploadUniforms(GlProgram* prog, const ShaderKey& key, const DeviceState& state);
    void SetupAttributes(const DrawCall& call, uintptr_t base, uint32_t buffer);
    void ForgetState();
    // The GL bindings the back end changes, each set only when it differs from the last value set.
    void SetActiveUnit(uint32_t unit);
    void BindTexture2D(uint32_t name);
    void BindArrayBuffer(uint32_t name);
    void BindElementBuffer(uint32_t name);
    void Unbound(uint32_t textureOrBuffer, bool texture);
    // The framebuffer object drawing into the copy of the last presented frame.
    uint32_t FrontFramebuffer();
    // Whether the window's own framebuffer serves as the back buffer (and the automatic depth
    // buffer) for the next frame: its sizes and formats equal theirs (see docs/graphics.md).
    void ChooseWindowUse();
    bool IsWindowTarget(const DeviceState& state) const;
    // Moves the back buffer's pixels (or the automatic depth buffer's) between the window and the
    // back end's own texture (renderbuffer), when the next use needs them in the other place.
    void MoveBackBuffer(bool toWindow);
    void MoveDepthBuffer(bool toWindow);
    // The framebuffer of `surface`'s pixels where they are now (0: the window's, rows bottom up).
    uint32_t ColorFramebuffer(Surface* surface, bool* window);
    // Records whether the window is the target drawn into; its rows run bottom up.
    void SetWindowTarget(bool window);
    // Sets the window's alpha to 1 in the rectangle (OpenGL's window rows) when it holds a back
    // buffer without alpha (m_windowOpaque), after a copy that may have written other alpha.
    void KeepWindowAlpha(int32_t x, int32_t y, int32_t width, int32_t height);
    // A row span [top, top + height) of the target in the framebuffer's own rows.
    int32_t TargetRow(int32_t top, int32_t height) const;
    // The back buffer is about to be written while it still holds the presented frame: that frame
    // moves to the front texture (by exchanging the two textures when `overwritesAll`, else by a copy).
    void KeepPresentedFrame(bool overwritesAll);

    SDL_Window* m_window = nullptr;
    bool m_ownWindow = false;
    bool m_software = false;
    void* m_context = nullptr;
    uint32_t m_width = 0;
    uint32_t m_height = 0;
    Surface* m_backBuffer = nullptr;
    Surface* m_depthBuffer = nullptr;
    // The last presented frame, for ReadFrontBuffer. After Present it stays in the back buffer's
    // texture (m_frontInBackBuffer) until the back buffer is next written.
    uint32_t m_frontTexture = 0;
    int32_t m_frontInternal = 0;
    bool m_frontInBackBuffer = false;
    // The window's framebuffer as the back buffer: allowed by the renderer and the window's formats
    // (m_windowFit), chosen for the current sizes and format (m_useWindow); where the back buffer's
    // and the automatic depth buffer's contents are now.
    bool m_windowFit = false;
    int32_t m_windowAlphaBits = 0;  // of the window's own framebuffer
    // The back buffer has no alpha: in the window its alpha is kept at 1 (draws leave it, clears
    // and copies set it), as a target without alpha reads.
    bool m_windowOpaque = false;
    bool m_useWindow = false;
    bool m_backInWindow = false;
    bool m_depthInWindow = false;

    std::mutex m_forgetLock;
    std::vector<GlObject*> m_forgotten;
    std::unordered_map<ShaderKey, std::unique_ptr<GlProgram>, ShaderKeyHash> m_programs;
    std::map<std::tuple<uint32_t, int32_t, uint32_t>, uint32_t> m_fbos;
    std::unique_ptr<Applied> m_applied;
    // Change counters of uniform groups, so that each program uploads only what changed.
    uint64_t m_serialTransforms = 1, m_serialLights = 1, m_serialMaterial = 1, m_serialMisc = 1;
    uint32_t m_enabledArrays = 0;

    // What the last draw left set, so that a draw sends only what changed (kUnknown: not known).
    static constexpr uint32_t kUnknown = 0xFFFFFFFFu;
    uint32_t m_activeUnit = kUnknown;
    uint32_t m_boundTextures[kMaxTextureStages] = {};
    uint32_t m_arrayBuffer = kUnknown;
    uint32_t m_elementBuffer = kUnknown;
    uint32_t m_targetFbo = kUnknown;      // the framebuffer of the state's targets
    GlProgram* m_program = nullptr;       // the program of the last draw and what chose it
    ShaderKey m_key{};
    uint32_t m_keyFvf = kUnknown;
    uint32_t m_keyTextures = kUnknown;
    VertexLayout m_layout;                // the layout of m_layout.fvf
    uintptr_t m_attribBase = 0;           // where the attribute pointers point
    uint32_t m_attribStride = 0;
    uint32_t m_attribFvf = kUnknown;
    uint32_t m_attribBuffer = kUnknown;
};

} // namespace plat::gfx
