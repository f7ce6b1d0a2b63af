#pragma once
// The visible-triangle builder of a culled (stage) mesh part: an octree of boxes whose leaves
// name triangles. Each frame it collects the triangles of the leaves inside the frustum, each
// once, into one index list per subset, and gives every subset its new face and vertex range.
#include <cstdint>
#include <functional>
#include <vector>

struct SMeshFilePart;
struct SMeshFileSubset;

class CMeshOctree {
public:
    // Builds the triangle table from the part's 16-bit indices, subset by subset over each
    // subset's face range. The part must have passed the file checks.
    void Build(const SMeshFilePart& part);

    // Collects the triangles of every leaf for which `visible` (box: minimum x, y, z, maximum
    // x, y, z) holds on the way down, updates `subsets` (first face, face count, first vertex,
    // vertex count) and fills `indices` with all visible lists, subset after subset.
    void Prepare(const std::function<bool(const float*)>& visible, std::vector<SMeshFileSubset>& subsets,
                 std::vector<uint16_t>& indices);

    uint32_t GetTriangleCount() const { return uint32_t(m_triangles.size()); }

private:
    struct STriangle {
        uint16_t v[3];
        uint16_t subset;
        uint32_t stamp;
    };
    struct SNode {
        float box[6];
        uint32_t children[8];
        uint32_t firstLeaf;
        uint32_t leafCount;
        uint32_t stamp;
    };
    void AddTriangle(uint32_t t);

    uint32_t m_stamp = 0;
    std::vector<uint16_t> m_leafList;
    std::vector<SNode> m_nodes;
    std::vector<STriangle> m_triangles; // indexed by triangle number in the index data
    std::vector<std::vector<uint16_t>> m_visible;
    std::vector<uint32_t> m_low, m_high;
    std::vector<uint32_t> m_stack;
};
