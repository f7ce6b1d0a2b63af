/*
 * Keeps a ribbon as a fixed strip of vertices whose positions move along it while indices, colours
 * and texture coordinates stay as Init wrote them. An update is ShiftHistory and then PushHead:
 * the shift frees the head pair and the push overwrites it. Render draws nothing until enough
 * updates are counted, then copies the arrays into the shared buffers and issues one draw call.
 */
#include "system/scene/RibbonTrail.h"

#include <cstring>

#include "platform/gfx/Device.h"
#include "system/render/HwBufferMgrD3D.h"
#include "system/render/RenderSysD3D.h"

namespace {
// The 12n indices of a trail are appended to the shared index buffer of 2048 entries.
constexpr uint32_t kMaxSegments = 2048 / 12;
} // namespace

void CRibbonTrail::Init(uint32_t segments, uint32_t texture, uint32_t colour)
{
    if (segments > kMaxSegments)
        segments = kMaxSegments;
    m_segments = segments;
    m_texture = texture;
    m_updates = 0;
    m_full = 0;
    // Vertices 0 and 1 are the head pair; each segment s adds a centre at 2 + 3s and its far pair
    // at 3 + 3s and 4 + 3s. The head pair keeps colour 0.
    m_vertices.assign(3 * size_t(segments) + 2, SVertex{0, 0, 0, 0, 0, 0});
    m_indices.assign(12 * size_t(segments), 0);
    if (!segments)
        return;
    m_vertices[0].v = 0.0f;
    m_vertices[1].v = 1.0f;
    const float n = float(segments);
    for (uint32_t s = 0; s < segments; ++s) {
        SVertex& mid = m_vertices[2 + 3 * s];
        SVertex& top = m_vertices[3 + 3 * s];
        SVertex& bottom = m_vertices[4 + 3 * s];
        // u is 0 at the head and 1 at the tail: with 4 segments, segment 1 has its centre at 0.375
        // and its far pair at 0.5.
        mid.u = (float(s) + 0.5f) / n;
        mid.v = 0.5f;
        top.u = bottom.u = (float(s) + 1.0f) / n;
        top.v = 0.0f;
        bottom.v = 1.0f;
        mid.colour = top.colour = bottom.colour = colour;
        const uint16_t f = uint16_t(3 * s);
        // Four triangles around the centre f + 2, between the near pair f, f + 1 and the far pair
        // f + 3, f + 4. Neighbouring segments share a pair, so f steps by 3.
        const uint16_t fan[12] = {f, uint16_t(f + 1), uint16_t(f + 2), f, uint16_t(f + 2), uint16_t(f + 3),
                                  uint16_t(f + 2), uint16_t(f + 1), uint16_t(f + 4), uint16_t(f + 3), uint16_t(f + 2),
                                  uint16_t(f + 4)};
        for (int i = 0; i < 12; ++i)
            m_indices[12 * s + i] = fan[i];
    }
}

void CRibbonTrail::ShiftHistory()
{
    if (!m_segments)
        return;
    auto copyPos = [](SVertex& to, const SVertex& from) {
        to.x = from.x;
        to.y = from.y;
        to.z = from.z;
    };
    // Runs from tail to head so that each copy reads a position not yet overwritten. The early
    // return above also keeps m_segments - 1 from wrapping at 0.
    for (uint32_t s = m_segments - 1; s >= 1; --s) {
        copyPos(m_vertices[3 + 3 * s], m_vertices[3 * s]);
        copyPos(m_vertices[4 + 3 * s], m_vertices[1 + 3 * s]);
        copyPos(m_vertices[2 + 3 * s], m_vertices[2 + 3 * (s - 1)]);
    }
    copyPos(m_vertices[3], m_vertices[0]);
    copyPos(m_vertices[4], m_vertices[1]);
    if (!m_full && m_updates < 2 * m_segments)
        ++m_updates;
}

void CRibbonTrail::PushHead(const plat::math::Vector3& a, const plat::math::Vector3& b)
{
    if (!m_segments)
        return;
    SVertex* v = m_vertices.data();
    v[0].x = a.x, v[0].y = a.y, v[0].z = a.z;
    v[1].x = b.x, v[1].y = b.y, v[1].z = b.z;
    // Averages the four corners of the first segment: 0, 2, 4, 6 gives edge midpoints 1 and 5,
    // hence 3. It needs the shifted pair in v[3] and v[4], so ShiftHistory must come first.
    auto mid = [](float p0, float p3, float p1, float p4) {
        const float m1 = p0 + (p3 - p0) * 0.5f;
        const float m2 = p1 + (p4 - p1) * 0.5f;
        return m1 + (m2 - m1) * 0.5f;
    };
    v[2].x = mid(v[0].x, v[3].x, v[1].x, v[4].x);
    v[2].y = mid(v[0].y, v[3].y, v[1].y, v[4].y);
    v[2].z = mid(v[0].z, v[3].z, v[1].z, v[4].z);
}

uint32_t CRibbonTrail::Render()
{
    if (!IsReady())
        return 2 * m_segments;
    // From here ShiftHistory stops counting, until Clear or Init resets the count.
    m_full = 1;
    CRenderSysD3D* rs = CRenderSysD3D::Get();
    CHwBufferMgrD3D* buffers = CHwBufferMgrD3D::Get();
    if (!rs || !rs->GetDevice() || !buffers)
        return 0;
    // The points are used as world positions, so no node transform applies.
    const plat::math::Matrix identity = plat::math::Matrix::Identity();
    rs->SetWorldTransform(&identity);
    rs->SetTexture(0, m_texture);
    rs->SetCullMode(0);
    rs->SetBlendMode(1, 1);
    rs->SetDepthState(true, true);
    CHwVtxBufferD3D* vb = buffers->GetSharedVertexBuffer(g_vfTextured);
    CHwIdxBufferD3D* ib = buffers->GetSharedIndexBuffer();
    uint32_t baseVertex = 0, startIndex = 0;
    void* v = vb ? vb->LockElements(&baseVertex, uint32_t(m_vertices.size())) : nullptr;
    if (!v)
        return 0;
    std::memcpy(v, m_vertices.data(), m_vertices.size() * sizeof(SVertex));
    vb->Unlock();
    void* idx = ib ? ib->LockElements(&startIndex, uint32_t(m_indices.size())) : nullptr;
    if (!idx)
        return 0;
    std::memcpy(idx, m_indices.data(), m_indices.size() * 2);
    ib->Unlock();
    rs->SetStreamSource(0, vb);
    rs->SetIndices(ib);
    plat::gfx::Device* dev = rs->GetDevice();
    dev->SetFVF(plat::gfx::FVF_XYZ | plat::gfx::FVF_DIFFUSE | plat::gfx::FVF_TEX1);
    // The indices count from the trail's own vertex 0; baseVertex and startIndex say where the two
    // locks placed this batch in the shared buffers.
    const plat::gfx::Result r = dev->DrawIndexedPrimitive(plat::gfx::PT_TRIANGLELIST, int32_t(baseVertex), 0,
                                                          uint32_t(m_vertices.size()), startIndex, 4 * m_segments);
    return r == plat::gfx::OK ? 4 * m_segments : 0;
}

void CRibbonTrail::Clear()
{
    // The old positions stay in place, but 2n new updates must pass before they could be drawn,
    // which replaces them all.
    m_updates = 0;
    m_full = 0;
}

void CRibbonTrail::Free()
{
    m_vertices.clear();
    m_vertices.shrink_to_fit();
    m_indices.clear();
    m_indices.shrink_to_fit();
    // A zero count makes the other methods return early, so they never index the emptied arrays.
    m_segments = 0;
}
