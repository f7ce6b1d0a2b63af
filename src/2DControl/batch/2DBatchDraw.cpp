// Drawing of single items through the render system: quads and primitives from the shared ring
// buffers (immediate mode) and texts through the font engine.
#include <cstring>

#include "2DControl/batch/2DBatch.h"
#include "platform/gfx/Device.h"
#include "system/render/FontMgr.h"
#include "system/render/HwBufferMgrD3D.h"
#include "system/render/RenderSysD3D.h"

namespace Ctl2D {

using plat::gfx::PrimitiveType;

namespace {

// The render system when it can draw.
CRenderSysD3D* DrawingRenderSys() {
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    // The buffer manager is part of the test, so callers can use GetHwBufferMgr on the result
    // without checking it again.
    return rs && rs->GetDevice() && rs->GetHwBufferMgr() ? rs : nullptr;
}

// Draw call of a primitive kind: type and primitive count (count 0 for unknown kinds).
void PrimitiveDraw(uint32_t kind, PrimitiveType* type, uint32_t* count) {
    // The count is in primitives, not vertices: the outline's four points make three lines, and
    // the rectangle's four corners make two triangles.
    switch (kind) {
    case kPrimLine: *type = plat::gfx::PT_LINELIST; *count = 1; return;
    case kPrimTriangle: *type = plat::gfx::PT_TRIANGLELIST; *count = 1; return;
    case kPrimTriangleOutline: *type = plat::gfx::PT_LINESTRIP; *count = 3; return;
    case kPrimFilledRect: *type = plat::gfx::PT_TRIANGLESTRIP; *count = 2; return;
    default: *type = plat::gfx::PT_POINTLIST; *count = 0; return;
    }
}

} // namespace

// Returns how many vertices were written, which PreparePrimitives uses to step forward in its
// buffer. The caller provides room for up to four. An unknown kind writes nothing and returns 0.
uint32_t C2DBatch::WritePrimitiveVertices(const float p[6], uint32_t colour, uint32_t kind, S2DPrimVertex* out) {
    switch (kind) {
    case kPrimLine:
        out[0] = {p[0], p[1], 0, colour};
        out[1] = {p[2], p[3], 0, colour};
        return 2;
    case kPrimTriangle:
        out[0] = {p[0], p[1], 0, colour};
        out[1] = {p[2], p[3], 0, colour};
        out[2] = {p[4], p[5], 0, colour};
        return 3;
    case kPrimTriangleOutline:
        out[0] = {p[0], p[1], 0, colour};
        out[1] = {p[2], p[3], 0, colour};
        out[2] = {p[4], p[5], 0, colour};
        // The first corner is repeated to close the strip: A, B, C, A gives the lines AB, BC and
        // CA.
        out[3] = {p[0], p[1], 0, colour};
        return 4;
    // Only the first four values are used, as two opposite corners. The zigzag order matters: a
    // strip forms its triangles from vertices 0-1-2 and 1-2-3, which together cover the rectangle.
    case kPrimFilledRect:
        out[0] = {p[0], p[1], 0, colour}; // left, top
        out[1] = {p[2], p[1], 0, colour}; // right, top
        out[2] = {p[0], p[3], 0, colour}; // left, bottom
        out[3] = {p[2], p[3], 0, colour}; // right, bottom
        return 4;
    default: return 0;
    }
}

// Shared by immediate drawing and Flush; the vertex stream and format must already be bound.
// Unknown kinds have a count of 0 and issue no draw call.
void C2DBatch::DrawPrimitiveAt(plat::gfx::Device* device, uint32_t kind, uint32_t firstVertex) {
    PrimitiveType type;
    uint32_t count;
    PrimitiveDraw(kind, &type, &count);
    if (count)
        device->DrawPrimitive(type, firstVertex, count);
}

// Expects the corners in strip order: top left, top right, bottom left, bottom right.
void C2DBatch::DrawQuadNow(const S2DQuadVertex v[4], uint32_t texture, const plat::math::Matrix* world) {
    CRenderSysD3D* rs = DrawingRenderSys();
    CHwVtxBufferD3D* vb = rs ? rs->GetHwBufferMgr()->GetSharedVertexBuffer(g_vfTextured) : nullptr;
    if (!vb)
        return;
    uint32_t first = 0;
    // The lock returns an address to write to and, in first, the index where these four vertices
    // begin in the shared buffer. The draw call must start from that index.
    void* p = vb->LockElements(&first, 4);
    if (p)
        std::memcpy(p, v, 4 * sizeof(S2DQuadVertex));
    vb->Unlock();
    // Nothing was written when the lock gave no address: drawing would show stale vertices.
    if (!p)
        return;
    rs->SetWorldTransform(world);
    rs->SetStreamSource(0, vb);
    rs->SetTexture(0, texture);
    plat::gfx::Device* device = rs->GetDevice();
    device->SetFVF(kQuadFvf);
    device->DrawPrimitive(plat::gfx::PT_TRIANGLESTRIP, first, 2);
}

void C2DBatch::DrawPrimitiveNow(const float points[6], uint32_t colour, const plat::math::Matrix* world,
                                uint32_t kind) {
    CRenderSysD3D* rs = DrawingRenderSys();
    CHwVtxBufferD3D* vb = rs ? rs->GetHwBufferMgr()->GetSharedVertexBuffer(g_vfColorLine) : nullptr;
    if (!vb)
        return;
    rs->SetWorldTransform(world);
    // These vertices carry a position and a colour but no texture coordinates, so the texture of
    // an earlier quad must not stay bound.
    rs->SetTexture(0, 0);
    const uint32_t n = PrimitiveVertexCount(kind);
    if (n == 0)
        return;
    // Four is the largest count of any kind. The vertices are built locally and only n are
    // reserved and copied: a line takes two.
    S2DPrimVertex v[4];
    WritePrimitiveVertices(points, colour, kind, v);
    uint32_t first = 0;
    void* p = vb->LockElements(&first, n);
    if (p)
        std::memcpy(p, v, n * sizeof(S2DPrimVertex));
    vb->Unlock();
    if (!p)
        return;
    rs->SetStreamSource(0, vb);
    plat::gfx::Device* device = rs->GetDevice();
    device->SetFVF(kPrimFvf);
    DrawPrimitiveAt(device, kind, first);
}

// The text is drawn at once; Flush also ends up here for its queued texts.
void C2DBatch::DrawTextNow(const SRectI& rect, uint32_t font, const char* text, int32_t count, uint32_t format,
                           uint32_t colour, int32_t shadowMode, uint32_t shadowColour,
                           const plat::math::Matrix* world, bool defaultFontForZero) {
    CFontMgr* fonts = CFontMgr::Get();
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    if (!fonts || !rs || !text)
        return;
    rs->SetWorldTransform(world);
    // A zero font is replaced only when the caller asks for it, as Flush does; otherwise the zero
    // is passed on as it is.
    if (defaultFontForZero && font == 0)
        font = fonts->GetDefaultFont();
    // The font engine is given the address of a local copy, so it cannot alter the caller's
    // rectangle.
    plat::gfx::Rect r{rect.left, rect.top, rect.right, rect.bottom};
    fonts->DrawText2D(font, text, count, &r, format, colour, shadowColour, shadowMode);
}

} // namespace Ctl2D
