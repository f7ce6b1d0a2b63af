// Deferred mode: the queues are sorted by depth, quads and primitives are written to the batch's
// own vertex buffers, and the four lists are drawn merged in depth order.
#include <algorithm>
#include <cstring>

#include "2DControl/batch/2DBatch.h"
#include "platform/gfx/Device.h"
#include "system/render/HwBufferMgrD3D.h"
#include "system/render/RenderSysD3D.h"

namespace Ctl2D {

namespace {

// Past this many vertices the capacity would no longer double within 32 bits.
constexpr uint32_t kMaxVertices = 1u << 30;

// An exhausted queue reports kNoDepth, so it must lose the minimum in Flush against every queue
// that still has items. When all four report it, the merge ends. No item may therefore be queued
// with kNoDepth as its depth.
template <class Item>
uint32_t HeadDepth(const std::vector<Item>& items, size_t i) {
    return i < items.size() ? items[i].depth : C2DBatch::kNoDepth;
}

// Items of equal depth may come out in any order among themselves; PrepareQuads uses a stable sort
// where that order has to hold.
template <class Item>
void SortByDepth(std::vector<Item>& items) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
}

} // namespace

// Returns a buffer with room for at least the given number of vertices, or null. Growing replaces
// the buffer and loses its contents, so callers write everything again afterwards.
CHwVtxBufferD3D* C2DBatch::EnsureBuffer(CHwVtxBufferD3D** buffer, uint32_t* capacity, uint32_t vertexSize,
                                        uint32_t vertices) {
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    CHwBufferMgrD3D* mgr = rs ? rs->GetHwBufferMgr() : nullptr;
    if (!mgr || vertices > kMaxVertices)
        return nullptr;
    if (m_bufferOwner && m_bufferOwner != mgr) {
        // The render system was made anew: the old manager took our buffers with it.
        m_quadBuffer = m_primBuffer = nullptr;
        m_bufferOwner = nullptr;
    }
    uint32_t wanted = *capacity ? *capacity : kInitialVertices;
    // Doubling keeps reallocations rare: a capacity of 1024 asked for 3000 goes to 2048 and then
    // to 4096.
    while (wanted < vertices)
        wanted *= 2;
    // The pointer is tested as well as the size: a buffer forgotten above is null but keeps its
    // capacity, and is created again at the size last reached.
    if (*buffer && wanted == *capacity)
        return *buffer;
    // The pointer may be null here, on first use or after a change of manager, and delete accepts
    // that.
    delete *buffer;
    *buffer = nullptr;
    *buffer = mgr->CreateVertexBuffer(vertexSize, wanted, HWBUF_DYNAMIC | HWBUF_WRITEONLY, false, false);
    *capacity = wanted;
    m_bufferOwner = mgr;
    return *buffer;
}

// Does its work once and then returns early until m_quadsPrepared is cleared. Sorting must come
// before writing, because Flush finds the vertices of a quad by its index in the sorted queue.
void C2DBatch::PrepareQuads() {
    if (m_quadsPrepared)
        return;
    m_quadsPrepared = true;
    // Stays false on each early return below, which tells Flush to step over the quads without
    // drawing them.
    m_quadsWritten = false;
    // Equal depths keep their order of submission.
    std::stable_sort(m_quads.begin(), m_quads.end(),
                     [](const S2DQuadItem& a, const S2DQuadItem& b) { return a.depth < b.depth; });
    if (m_quads.empty() || m_quads.size() > kMaxVertices / 4)
        return;
    const uint32_t n = uint32_t(m_quads.size()) * 4;
    CHwVtxBufferD3D* vb = EnsureBuffer(&m_quadBuffer, &m_quadCapacity, sizeof(S2DQuadVertex), n);
    if (!vb)
        return;
    // A discarding lock drops the old contents, so the whole queue is written each time, never
    // just a part.
    auto* v = static_cast<S2DQuadVertex*>(vb->Lock(0, n * sizeof(S2DQuadVertex), HWLOCK_DISCARD));
    if (v) {
        for (const S2DQuadItem& q : m_quads) {
            *v++ = {q.dest.left, q.dest.top, 0, q.colours[0], q.uv.left, q.uv.top};
            *v++ = {q.dest.right, q.dest.top, 0, q.colours[1], q.uv.right, q.uv.top};
            *v++ = {q.dest.left, q.dest.bottom, 0, q.colours[2], q.uv.left, q.uv.bottom};
            *v++ = {q.dest.right, q.dest.bottom, 0, q.colours[3], q.uv.right, q.uv.bottom};
        }
    }
    vb->Unlock();
    m_quadsWritten = v != nullptr;
}

void C2DBatch::PreparePrimitives() {
    if (m_primsPrepared)
        return;
    m_primsPrepared = true;
    m_primsWritten = false;
    SortByDepth(m_prims);
    if (m_prims.empty() || m_prims.size() > kMaxVertices / 4)
        return;
    // Four per item is the upper bound; the vertices themselves are packed. A line followed by a
    // triangle uses 0 to 1 and 2 to 4, not 0 and 4 as starting points.
    const uint32_t reserved = uint32_t(m_prims.size()) * 4;
    CHwVtxBufferD3D* vb = EnsureBuffer(&m_primBuffer, &m_primCapacity, sizeof(S2DPrimVertex), reserved);
    if (!vb)
        return;
    auto* v = static_cast<S2DPrimVertex*>(vb->Lock(0, reserved * sizeof(S2DPrimVertex), HWLOCK_DISCARD));
    if (v)
        for (const S2DPrimItem& p : m_prims)
            v += WritePrimitiveVertices(p.points, p.colour, p.kind, v);
    vb->Unlock();
    m_primsWritten = v != nullptr;
}

// Draws what is queued but does not empty the queues. Without a device it returns before anything
// is sorted or written.
void C2DBatch::Flush() {
    if (m_quads.empty() && m_prims.empty() && m_objects.empty() && m_texts.empty())
        return;
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    plat::gfx::Device* device = rs ? rs->GetDevice() : nullptr;
    if (!device)
        return;
    // This has to precede the two prepare calls: with their flags still set they would return at
    // once, and the loop would draw from buffers that no longer exist.
    if (m_bufferOwner && m_bufferOwner != rs->GetHwBufferMgr()) {
        // Buffers of an earlier render system are gone: write the queues again.
        m_quadBuffer = m_primBuffer = nullptr;
        m_bufferOwner = nullptr;
        m_quadsPrepared = m_primsPrepared = false;
    }
    PrepareQuads();
    PreparePrimitives();
    SortByDepth(m_objects);
    SortByDepth(m_texts);

    // Remembers whose stream and vertex format are bound, so a run of one kind binds them only
    // once.
    enum { kNone, kQuads, kPrims, kOther } current = kNone;
    size_t qi = 0, pi = 0, oi = 0, ti = 0;
    uint32_t primVertex = 0;
    for (;;) {
        // Each round takes the smallest depth at the heads of the queues and draws all its items:
        // quads, primitives, 3D objects, then texts. With quads at 1 and 3, a primitive at 2 and a
        // text at 1, the order is quad, text, primitive, quad.
        const uint32_t depth = std::min(std::min(HeadDepth(m_quads, qi), HeadDepth(m_prims, pi)),
                                        std::min(HeadDepth(m_objects, oi), HeadDepth(m_texts, ti)));
        if (depth == kNoDepth)
            break;
        for (; qi < m_quads.size() && m_quads[qi].depth == depth; ++qi) {
            // Unwritten quads are still stepped over; if the index stood still, the same depth
            // would come up forever.
            if (!m_quadsWritten)
                continue;
            if (current != kQuads) {
                rs->SetStreamSource(0, m_quadBuffer);
                device->SetFVF(kQuadFvf);
                current = kQuads;
            }
            const S2DQuadItem& q = m_quads[qi];
            rs->SetWorldTransform(q.world);
            rs->SetTexture(0, q.texture);
            // Quads have a fixed stride of four vertices: the one at index 3 starts at vertex 12.
            device->DrawPrimitive(plat::gfx::PT_TRIANGLESTRIP, uint32_t(qi) * 4, 2);
        }
        for (; pi < m_prims.size() && m_prims[pi].depth == depth; ++pi) {
            const S2DPrimItem& p = m_prims[pi];
            // Primitives vary in length, so the start is a running sum over the sorted queue,
            // matching the packing done by PreparePrimitives.
            const uint32_t first = primVertex;
            primVertex += PrimitiveVertexCount(p.kind);
            if (!m_primsWritten)
                continue;
            if (current != kPrims) {
                rs->SetTexture(0, 0);
                rs->SetStreamSource(0, m_primBuffer);
                device->SetFVF(kPrimFvf);
                current = kPrims;
            }
            rs->SetWorldTransform(p.world);
            DrawPrimitiveAt(device, p.kind, first);
        }
        if (oi < m_objects.size() && m_objects[oi].depth == depth) {
            // All objects of this depth share one bracket, so light and states are set up and
            // restored once.
            Begin3D(0);
            for (; oi < m_objects.size() && m_objects[oi].depth == depth; ++oi)
                Draw3DItem(m_objects[oi].rect, m_objects[oi].depth, m_objects[oi].object);
            End3D();
            // The objects may have bound their own vertices; this makes the next quad or primitive
            // bind its buffer again.
            current = kOther;
        }
        for (; ti < m_texts.size() && m_texts[ti].depth == depth; ++ti) {
            const S2DTextItem& t = m_texts[ti];
            DrawTextNow(t.rect, t.font, t.text.c_str(), t.count, t.format, t.colour, t.shadowMode, t.shadowColour,
                        t.world, true);
            current = kOther; // the font engine binds its own vertices
        }
    }
}

} // namespace Ctl2D
