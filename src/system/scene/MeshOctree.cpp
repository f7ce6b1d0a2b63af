/*
 * Turns an octree and a visibility test into a compact index list for the current frame. Build
 * copies the tree and makes the triangle table once; each Prepare then walks the tree from node 0,
 * gathers triangles per subset through AddTriangle, and joins the lists. Build must run first and
 * with the same subsets, since the lists are matched to them by position. Stamps on nodes and
 * triangles record what this frame has already handled, which saves clearing flags between frames.
 */
#include "system/scene/MeshOctree.h"

#include "system/scene/MeshFile.h"

void CMeshOctree::Build(const SMeshFilePart& part)
{
    // Nodes and triangles also start with stamp 0, and Prepare raises the counter before use, so
    // nothing looks visited in the first frame.
    m_stamp = 0;
    m_leafList = part.leafList;
    m_nodes.clear();
    for (const SMeshFileOctreeNode& n : part.octree) {
        SNode node{};
        for (int i = 0; i < 6; ++i)
            node.box[i] = n.box[i];
        for (int i = 0; i < 8; ++i)
            node.children[i] = n.children[i];
        node.firstLeaf = n.firstLeaf;
        node.leafCount = n.leafCount;
        m_nodes.push_back(node);
    }
    // One entry per triangle of the index data; triangles outside every subset keep subset 0
    // and are never named by a checked leaf list of a well-formed file, but stay harmless.
    const uint32_t triangles = part.IndexCount() / 3;
    m_triangles.assign(triangles, STriangle{{0, 0, 0}, 0, 0});
    for (uint32_t t = 0; t < triangles; ++t)
        for (int k = 0; k < 3; ++k)
            m_triangles[t].v[k] = uint16_t(part.Index(3 * t + k));
    for (size_t s = 0; s < part.subsets.size(); ++s) {
        const SMeshFileSubset& sub = part.subsets[s];
        for (uint32_t f = sub.firstFace; f < sub.firstFace + sub.faceCount && f < triangles; ++f)
            m_triangles[f].subset = uint16_t(s);
    }
    m_visible.assign(part.subsets.size(), {});
    // A triangle enters its list at most once a frame, so three indices per file face normally
    // spare the per-frame push_back calls from reallocating.
    for (size_t s = 0; s < part.subsets.size(); ++s)
        m_visible[s].reserve(size_t(part.subsets[s].faceCount) * 3);
    m_low.assign(part.subsets.size(), 0);
    m_high.assign(part.subsets.size(), 0);
}

void CMeshOctree::AddTriangle(uint32_t t)
{
    STriangle& tri = m_triangles[t];
    if (tri.stamp == m_stamp)
        return; // already added through another leaf
    tri.stamp = m_stamp;
    const uint16_t s = tri.subset;
    if (s >= m_visible.size())
        return;
    for (uint16_t v : tri.v) {
        m_visible[s].push_back(v);
        if (v < m_low[s])
            m_low[s] = v;
        if (v > m_high[s])
            m_high[s] = v;
    }
}

void CMeshOctree::Prepare(const std::function<bool(const float*)>& visible, std::vector<SMeshFileSubset>& subsets,
                          std::vector<uint16_t>& indices)
{
    ++m_stamp;
    if (m_stamp == 0) { // after wrapping, no old stamp may look current
        for (STriangle& t : m_triangles)
            t.stamp = 0;
        for (SNode& n : m_nodes)
            n.stamp = 0;
        m_stamp = 1;
    }
    for (size_t s = 0; s < m_visible.size(); ++s) {
        m_visible[s].clear();
        // The range starts inverted, so the first vertex sets both ends, and a subset that
        // receives no triangle can be recognised below by high < low.
        m_low[s] = 65535;
        m_high[s] = 0;
    }
    if (!m_nodes.empty()) {
        // Each node is visited at most once a frame, so a damaged tree that names a node twice
        // cannot loop.
        m_stack.assign(1, 0);
        while (!m_stack.empty()) {
            const uint32_t id = m_stack.back();
            m_stack.pop_back();
            SNode& n = m_nodes[id];
            if (n.stamp == m_stamp)
                continue;
            n.stamp = m_stamp;
            if (!visible(n.box))
                continue;
            if (n.leafCount) {
                for (uint32_t i = 0; i < n.leafCount; ++i)
                    AddTriangle(m_leafList[n.firstLeaf + i]);
                continue;
            }
            // Child 0 means no child, as node 0 is the root. Pushing from 7 down to 0 makes the
            // lowest child come off the stack first.
            for (int c = 7; c >= 0; --c)
                if (n.children[c] != 0)
                    m_stack.push_back(n.children[c]);
        }
    }
    indices.clear();
    uint32_t total = 0;
    for (size_t s = 0; s < subsets.size() && s < m_visible.size(); ++s) {
        SMeshFileSubset& sub = subsets[s];
        sub.faceCount = uint32_t(m_visible[s].size() / 3);
        if (m_high[s] < m_low[s]) {
            sub.firstVertex = 0;
            sub.vertexCount = 0;
        } else {
            // Triangles (4, 5, 9) and (5, 4, 7) give first vertex 4 and count 9 + 1 - 4 = 6,
            // unused vertices in between included.
            sub.firstVertex = m_low[s];
            sub.vertexCount = m_high[s] + 1 - m_low[s];
        }
        sub.firstFace = total;
        total += sub.faceCount;
        indices.insert(indices.end(), m_visible[s].begin(), m_visible[s].end());
    }
}
