#pragma once
// A glowing ribbon that follows two moving points: each update pushes the newest pair to the
// head and shifts the older ones back one segment; drawn additively with one texture whose u
// coordinate runs along the ribbon.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/math/Vector.h"

class CRibbonTrail {
public:
    // Layout XYZ | DIFFUSE | TEX1, 24 bytes.
    struct SVertex {
        float x, y, z;
        uint32_t colour;
        float u, v;
    };

    // Allocates 3n + 2 vertices and 12n indices and fills texture coordinates, colours and
    // indices. A count of 0 makes an empty trail that never draws; counts beyond what one
    // batch of the shared buffers holds (170) are cut to it.
    void Init(uint32_t segments, uint32_t texture, uint32_t colour);
    void ShiftHistory();
    void PushHead(const plat::math::Vector3& a, const plat::math::Vector3& b);
    // 2n while the trail is still filling (nothing drawn); then draws and returns the 4n
    // triangles drawn (0 when the device refused).
    uint32_t Render();
    void Clear();
    void Free();

    // True once 2n updates have been counted since Init or Clear.
    bool IsReady() const { return m_segments && m_updates >= 2 * m_segments; }
    uint32_t GetSegmentCount() const { return m_segments; }
    const std::vector<SVertex>& GetVertices() const { return m_vertices; }
    const std::vector<uint16_t>& GetIndices() const { return m_indices; }
    uint32_t GetTexture() const { return m_texture; }
    bool IsFull() const { return m_full != 0; }

    float scale = 1.0f; // kept for the owner

private:
    uint32_t m_segments = 0;
    std::vector<SVertex> m_vertices;
    std::vector<uint16_t> m_indices;
    uint32_t m_texture = 0;
    uint32_t m_updates = 0;
    uint8_t m_full = 0;
};
