#pragma once
// What a back end does for the device. The device keeps every state itself and validates every
// call; the back end only draws, clears, copies and presents, and mirrors resources.
#include <atomic>
#include <cstdint>

#include "platform/gfx/Types.h"

namespace plat::gfx {

class IndexBuffer;
class Resource;
class Surface;
class Texture;
class VertexBuffer;
struct DeviceState;

struct DrawCall {
    PrimitiveType type = PT_TRIANGLELIST;
    uint32_t primitiveCount = 0;
    uint32_t vertexCount = 0;     // vertices read (non-indexed) or indices read (indexed)
    const DeviceState* state = nullptr;
    // Vertex source: the stream-0 buffer at `vertexOffset` bytes, or user memory.
    VertexBuffer* vertexBuffer = nullptr;
    const void* userVertices = nullptr;
    uint32_t vertexOffset = 0;
    uint32_t stride = 0;
    uint32_t firstVertex = 0;     // non-indexed: first vertex; indexed: added to every index
    // Index source (indexed draws): the bound buffer or user memory.
    bool indexed = false;
    IndexBuffer* indexBuffer = nullptr;
    const void* userIndices = nullptr;
    Format indexFormat = FMT_INDEX16;
    uint32_t startIndex = 0;
    uint32_t minIndex = 0;        // smallest and largest index read (already checked)
    uint32_t maxIndex = 0;
    uint32_t userVertexCount = 0; // vertices available in user memory
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual BackendKind Kind() const = 0;

    // Called once the device exists (on the render thread), and before it goes.
    virtual Result Open(const PresentParameters& params, Surface* backBuffer, Surface* depthBuffer) = 0;
    virtual void Close() = 0;
    virtual Result Resize(const PresentParameters& params, Surface* backBuffer, Surface* depthBuffer) = 0;

    virtual void BeginScene() = 0;
    virtual void EndScene() = 0;
    virtual Result Present() = 0;
    virtual void Clear(const DeviceState& state, uint32_t count, const Rect* rects, uint32_t flags, Color color,
                       float z, uint32_t stencil) = 0;
    virtual void Draw(const DrawCall& call) = 0;
    virtual Result StretchRect(Surface* src, const Rect& srcRect, Surface* dst, const Rect& dstRect,
                               TextureFilter filter) = 0;
    // Copies a target's pixels into `dest`'s memory (same size; A8R8G8B8 or the target's format).
    virtual Result ReadBack(Surface* target, Surface* dest) = 0;
    virtual Result ReadFrontBuffer(Surface* dest) = 0;
    // Writes `src`'s memory (the rectangle `srcRect`) into the target `dst` at (x, y); the
    // device has checked pools, formats and bounds.
    virtual Result UpdateSurface(Surface* src, const Rect& srcRect, Surface* dst, int32_t x, int32_t y) = 0;
    virtual Result ColorFill(Surface* surface, const Rect& rect, Color color) = 0;

    // A resource is going away: forget (and later delete) its mirror. Any thread.
    virtual void Forget(Resource* resource) = 0;

    // Default-pool resources alive, counted by the resources themselves.
    std::atomic<int32_t> defaultPoolResources{0};
};

} // namespace plat::gfx
