/*
 * Takes the drawing calls of the 2D interface and either draws them at once or queues them,
 * depending on m_deferred. Queued quads and primitives also clear their prepared flag, which marks
 * the vertices in the batch's own buffers as out of date. Clear empties the queues and sets both
 * flags, as nothing is left to write. The batch in use sits in a global slot that does not own it,
 * and the destructor empties the slot if it still holds this batch.
 */
#include "2DControl/batch/2DBatch.h"

#include "system/render/HwBufferMgrD3D.h"
#include "system/scene/LightNode.h"
#include "system/render/RenderSysD3D.h"

namespace Ctl2D {

namespace {
C2DBatch* g_batch = nullptr;
}

C2DBatch* Get2DBatch() { return g_batch; }

C2DBatch* Set2DBatch(C2DBatch* batch) {
    C2DBatch* old = g_batch;
    // The previous batch is handed back without being deleted, so a caller can install it again
    // later.
    g_batch = batch;
    return old;
}

C2DBatch::C2DBatch() {
    // The origin is the top left corner and y grows downward, because bottom is 600 and top is 0.
    plat::math::MatrixOrthoOffCenterLH(&m_projection2D, 0.0f, 800.0f, 600.0f, 0.0f, 0.0f, 2048.0f);
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (rs && rs->GetDevice() && rs->GetHwBufferMgr()) {
        EnsureBuffer(&m_quadBuffer, &m_quadCapacity, sizeof(S2DQuadVertex), kInitialVertices);
        EnsureBuffer(&m_primBuffer, &m_primCapacity, sizeof(S2DPrimVertex), kInitialVertices);
    }
}

C2DBatch::~C2DBatch() {
    // Another batch may have been installed since, and its slot must stay untouched.
    if (g_batch == this)
        g_batch = nullptr;
    ReleaseBuffers();
}

void C2DBatch::ReleaseBuffers() {
    // A buffer manager that has gone deleted every buffer it made, ours included.
    if (m_bufferOwner && IHwBufferMgr::Get() == m_bufferOwner) {
        delete m_quadBuffer;
        delete m_primBuffer;
    }
    m_quadBuffer = nullptr;
    m_primBuffer = nullptr;
    m_bufferOwner = nullptr;
    // The written vertices went with the buffers, so queued items have to be prepared again.
    m_quadsPrepared = m_primsPrepared = false;
}

void C2DBatch::SetDeferred(bool deferred) { m_deferred = deferred; }

void C2DBatch::DrawPic(const SRectF& dest, uint32_t depth, const SRectF& uv, uint32_t texture, uint32_t colour,
                       const plat::math::Matrix* world) {
    // One colour goes to all four corners, so DrawPicEx alone decides between queueing and
    // drawing.
    const uint32_t colours[4] = {colour, colour, colour, colour};
    DrawPicEx(dest, depth, uv, texture, colours, world);
}

void C2DBatch::DrawPicEx(const SRectF& dest, uint32_t depth, const SRectF& uv, uint32_t texture,
                         const uint32_t colours[4], const plat::math::Matrix* world) {
    if (m_deferred) {
        m_quads.push_back({dest, uv, texture, {colours[0], colours[1], colours[2], colours[3]}, world, depth});
        m_quadsPrepared = false;
        return;
    }
    // The depth plays no part in immediate mode: z is 0 and the order of the calls decides what
    // lies on top. The corners run in strip order, top pair before bottom pair.
    const S2DQuadVertex v[4] = {
        {dest.left, dest.top, 0, colours[0], uv.left, uv.top},
        {dest.right, dest.top, 0, colours[1], uv.right, uv.top},
        {dest.left, dest.bottom, 0, colours[2], uv.left, uv.bottom},
        {dest.right, dest.bottom, 0, colours[3], uv.right, uv.bottom},
    };
    DrawQuadNow(v, texture, world);
}

void C2DBatch::DrawQuadCorners(const SPoint3 corners[4], const SRectF& uv, uint32_t texture,
                               const uint32_t colours[4], const plat::math::Matrix* world) {
    const S2DQuadVertex v[4] = {
        {corners[0].x, corners[0].y, 0, colours[0], uv.left, uv.top},
        {corners[1].x, corners[1].y, 0, colours[1], uv.right, uv.top},
        {corners[2].x, corners[2].y, 0, colours[2], uv.left, uv.bottom},
        {corners[3].x, corners[3].y, 0, colours[3], uv.right, uv.bottom},
    };
    DrawQuadNow(v, texture, world);
}

void C2DBatch::DrawPrimitive(const float points[6], uint32_t depth, uint32_t colour, const plat::math::Matrix* world,
                             uint32_t kind) {
    if (m_deferred) {
        S2DPrimItem item{{points[0], points[1], points[2], points[3], points[4], points[5]}, kind, colour, world, depth};
        m_prims.push_back(item);
        m_primsPrepared = false;
        return;
    }
    DrawPrimitiveNow(points, colour, world, kind);
}

void C2DBatch::Draw3D(const SRectI& rect, uint32_t depth, I2DObject3D* object, int lightChoice) {
    if (!object)
        return;
    if (m_deferred) {
        m_objects.push_back({rect, object, depth});
        return;
    }
    // The light choice takes effect only on this immediate path; a queued item does not carry it.
    Begin3D(lightChoice);
    Draw3DItem(rect, depth, object);
    End3D();
}

void C2DBatch::DrawString(const SRectI& rect, uint32_t depth, uint32_t font, const char* text, int32_t count,
                          uint32_t format, uint32_t colour, int32_t shadowMode, uint32_t shadowColour,
                          const plat::math::Matrix* world) {
    if (!text)
        return;
    if (m_deferred) {
        // The item copies the text into a std::string, so the caller's buffer may go away before
        // the flush. The null test above must come first, since a string cannot be built from
        // null.
        m_texts.push_back({rect, text, font, count, format, colour, shadowColour, shadowMode, depth, world});
        return;
    }
    DrawTextNow(rect, font, text, count, format, colour, shadowMode, shadowColour, world, false);
}

void C2DBatch::Clear() {
    m_quads.clear();
    m_prims.clear();
    m_objects.clear();
    m_texts.clear();
    m_quadsPrepared = true;
    m_primsPrepared = true;
}

// The count has to match what is written for each kind, as it sets the space an item takes in the
// buffer; an unknown kind takes none.
uint32_t C2DBatch::PrimitiveVertexCount(uint32_t kind) {
    switch (kind) {
    case kPrimLine: return 2;
    case kPrimTriangle: return 3;
    case kPrimTriangleOutline: return 4;
    case kPrimFilledRect: return 4;
    default: return 0;
    }
}

void C2DBatch::DepthBand(uint32_t depth, float* minZ, float* maxZ) const {
    // Widening keeps the unsigned depth and the signed threshold comparable. With the default
    // threshold of 4000, depth 3999 gets the farthest band, 4500 the middle one and 5000 the
    // nearest.
    const int64_t d = depth;
    if (d < m_3dDepthThreshold) {
        *minZ = 0.7f;
        *maxZ = 1.0f;
    } else if (d < 5000) {
        *minZ = 0.4f;
        *maxZ = 0.7f;
    } else {
        *minZ = 0.0f;
        *maxZ = 0.4f;
    }
}

} // namespace Ctl2D
