#pragma once
// The single drawing back end of the 2D interface: textured quads, coloured primitives, texts
// and 3D objects inside a screen rectangle, each with a depth and a world matrix. Elements reach
// it through Get2DBatch(); the UI manager creates it and fills the slot.
//
// Immediate mode draws every call at once from the render system's shared ring buffers.
// Deferred mode queues the calls in four lists; Flush sorts each list by depth and draws them
// merged in depth order from two vertex buffers of the batch's own. A new batch is deferred.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "2DControl/batch/MatrixPool.h"
#include "platform/math/Matrix.h"

namespace plat::gfx {
class Device;
}

class CHwVtxBufferD3D;
class CLightNode;
class CRenderSysD3D;
class IHwBufferMgr;

namespace Ctl2D {

struct SRectF {
    float left, top, right, bottom;
};
struct SRectI {
    int32_t left, top, right, bottom;
};
struct SPoint3 {
    float x, y, z;
};

enum EPrimitiveKind : uint32_t {
    kPrimLine = 0,
    kPrimTriangle = 1,
    kPrimTriangleOutline = 2,
    kPrimFilledRect = 3,
};

// Camera modes of a 3D object drawn inside a rectangle.
enum E3DCameraMode : uint8_t {
    k3DCameraOrtho = 0, // the camera at distance 110 with the orthographic projection
    k3DCameraScreen = 1,
    k3DCameraNear = 2,
};

// A 3D object drawn inside a rectangle: it draws itself and carries a camera mode.
class I2DObject3D {
public:
    virtual ~I2DObject3D() = default;
    virtual void Render() = 0;
    // The object whose key (CEffectMgr::KeyOf) the effects drawn with this one carry: itself,
    // unless it stands in for an object that effects are played for (an avatar model).
    virtual const void* EffectKeyObject() const { return this; }
    uint8_t cameraMode = 0;
};

// Vertex formats of the batch: 24-byte textured quads and 16-byte coloured primitives.
struct S2DQuadVertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
};
struct S2DPrimVertex {
    float x, y, z;
    uint32_t colour;
};
static_assert(sizeof(S2DQuadVertex) == 24 && sizeof(S2DPrimVertex) == 16);

// Queued items (pointers are borrowed; the matrix is read when the item is drawn).
struct S2DQuadItem {
    SRectF dest;
    SRectF uv;
    uint32_t texture;
    uint32_t colours[4]; // top-left, top-right, bottom-left, bottom-right
    const plat::math::Matrix* world;
    uint32_t depth;
};
struct S2DPrimItem {
    float points[6];
    uint32_t kind;
    uint32_t colour;
    const plat::math::Matrix* world;
    uint32_t depth;
};
struct S2D3DItem {
    SRectI rect;
    I2DObject3D* object;
    uint32_t depth;
};
struct S2DTextItem {
    SRectI rect;
    std::string text;
    uint32_t font;
    int32_t count;
    uint32_t format;
    uint32_t colour;
    uint32_t shadowColour;
    int32_t shadowMode;
    uint32_t depth;
    const plat::math::Matrix* world;
};

class C2DBatch {
public:
    static constexpr uint32_t kQuadFvf = 0x142;   // XYZ | DIFFUSE | TEX1
    static constexpr uint32_t kPrimFvf = 0x42;    // XYZ | DIFFUSE
    static constexpr uint32_t kInitialVertices = 128;
    static constexpr uint32_t kNoDepth = 0xFFFFFFFFu; // an item of this depth is never drawn

    // Makes its two vertex buffers when the render system is up (else on the first flush that
    // needs them) and one block of matrices.
    C2DBatch();
    virtual ~C2DBatch();
    C2DBatch(const C2DBatch&) = delete;
    C2DBatch& operator=(const C2DBatch&) = delete;

    virtual void SetDeferred(bool deferred);
    // Colours of the corners: top-left, top-right, bottom-left, bottom-right.
    virtual void DrawPicEx(const SRectF& dest, uint32_t depth, const SRectF& uv, uint32_t texture,
                           const uint32_t colours[4], const plat::math::Matrix* world);
    virtual void DrawPic(const SRectF& dest, uint32_t depth, const SRectF& uv, uint32_t texture,
                         uint32_t colour, const plat::math::Matrix* world);
    // points: up to three (x, y) pairs; a filled rectangle uses the first four floats as
    // left, top, right, bottom.
    virtual void DrawPrimitive(const float points[6], uint32_t depth, uint32_t colour,
                               const plat::math::Matrix* world, uint32_t kind);
    virtual void Draw3D(const SRectI& rect, uint32_t depth, I2DObject3D* object, int lightChoice);
    virtual void DrawString(const SRectI& rect, uint32_t depth, uint32_t font, const char* text,
                            int32_t count, uint32_t format, uint32_t colour, int32_t shadowMode,
                            uint32_t shadowColour, const plat::math::Matrix* world);
    // Empties the four queues.
    virtual void Clear();
    // Draws the queues (deferred mode); the queues stay until Clear.
    virtual void Flush();
    // Always drawn at once: a quad with explicit corners (top-left, top-right, bottom-left,
    // bottom-right); z is not used.
    virtual void DrawQuadCorners(const SPoint3 corners[4], const SRectF& uv, uint32_t texture,
                                 const uint32_t colours[4], const plat::math::Matrix* world);

    CMatrixPool& GetMatrixPool() { return m_matrixPool; }

    // The projection that 3D drawing gives back when it is done: the UI's 2D projection, taken
    // from the device when a 3D pass begins (the batch starts with the one of an 800 x 600 screen).
    void SetProjection2D(const plat::math::Matrix& projection) { m_projection2D = projection; }
    const plat::math::Matrix& GetProjection2D() const { return m_projection2D; }

    bool IsDeferred() const { return m_deferred; }
    uint32_t GetQuadCapacity() const { return m_quadCapacity; }
    uint32_t GetPrimitiveCapacity() const { return m_primCapacity; }
    size_t GetQueuedCount() const { return m_quads.size() + m_prims.size() + m_objects.size() + m_texts.size(); }
    int32_t Get3DDepthThreshold() const { return m_3dDepthThreshold; }

    // Viewport depth range of a 3D item by its depth: later depths draw nearer.
    void DepthBand(uint32_t depth, float* minZ, float* maxZ) const;
    // Vertices an item of the given primitive kind writes (0 for unknown kinds).
    static uint32_t PrimitiveVertexCount(uint32_t kind);

private:
    void DrawQuadNow(const S2DQuadVertex v[4], uint32_t texture, const plat::math::Matrix* world);
    void DrawPrimitiveNow(const float points[6], uint32_t colour, const plat::math::Matrix* world, uint32_t kind);
    void DrawTextNow(const SRectI& rect, uint32_t font, const char* text, int32_t count, uint32_t format,
                     uint32_t colour, int32_t shadowMode, uint32_t shadowColour, const plat::math::Matrix* world,
                     bool defaultFontForZero);

    // The vertices of a primitive (2, 3, 4 or 4 by kind; none for other kinds) and its draw call.
    static uint32_t WritePrimitiveVertices(const float points[6], uint32_t colour, uint32_t kind, S2DPrimVertex* out);
    static void DrawPrimitiveAt(plat::gfx::Device* device, uint32_t kind, uint32_t firstVertex);

    void Begin3D(int lightChoice);
    void Draw3DItem(const SRectI& rect, uint32_t depth, I2DObject3D* object);
    void End3D();

    void PrepareQuads();
    void PreparePrimitives();
    // A buffer of at least `vertices` vertices (the capacity doubles and the buffer is made
    // anew); null without a render system.
    CHwVtxBufferD3D* EnsureBuffer(CHwVtxBufferD3D** buffer, uint32_t* capacity, uint32_t vertexSize,
                                  uint32_t vertices);
    void ReleaseBuffers();

    bool m_deferred = true;
    bool m_quadsPrepared = true;
    bool m_primsPrepared = true;
    bool m_quadsWritten = false;
    bool m_primsWritten = false;
    std::vector<S2DQuadItem> m_quads;
    std::vector<S2DPrimItem> m_prims;
    std::vector<S2D3DItem> m_objects;
    std::vector<S2DTextItem> m_texts;
    CHwVtxBufferD3D* m_quadBuffer = nullptr;
    CHwVtxBufferD3D* m_primBuffer = nullptr;
    uint32_t m_quadCapacity = kInitialVertices;
    uint32_t m_primCapacity = kInitialVertices;
    IHwBufferMgr* m_bufferOwner = nullptr; // the manager that made the two buffers
    CMatrixPool m_matrixPool;
    int32_t m_3dDepthThreshold = 4000;
    plat::math::Matrix m_projection2D;
    std::unique_ptr<CLightNode> m_lights[2];
    float m_savedFov = 0;
};

// The screen size of the game options (800 x 600 without them).
void GetScreenSize(int32_t* width, int32_t* height);

// The process-wide batch (null before the UI manager's initialisation and after its shutdown).
C2DBatch* Get2DBatch();
// Installs the batch in the slot (the caller keeps ownership); returns the previous one.
C2DBatch* Set2DBatch(C2DBatch* batch);

} // namespace Ctl2D
