#pragma once
// The contents of a `.msh` model file, read into plain data before any device buffer is made.
// The reader checks every count, size and index against the file and against each other, so a
// damaged file raises the program exception instead of driving a draw outside its buffers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum EMeshPartKind : uint32_t { MESHPART_SKINNED = 0, MESHPART_RIGID = 1, MESHPART_CULLED = 2 };

// Index format value of 16-bit indices (any other value means 32-bit).
constexpr uint32_t MESH_INDEX16 = 101;
// Size of a material record in the file and the longest texture name a material keeps.
constexpr size_t MESH_MATERIAL_RECORD = 408;
constexpr size_t MESH_MATERIAL_NAME_MAX = 71;

struct SMeshFileMaterial {
    std::array<float, 17> d3d{}; // diffuse, ambient, specular, emissive (RGBA each), power
    std::string name;
    uint32_t flags = 0;
};

struct SMeshFileSubset {
    uint32_t material = 0;
    uint32_t firstFace = 0;
    uint32_t faceCount = 0;
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    std::vector<int32_t> frameIds; // -1 marks an empty slot
};

struct SMeshFileOctreeNode {
    std::array<float, 6> box{}; // minimum x, y, z, maximum x, y, z
    std::array<uint32_t, 8> children{};
    uint32_t firstLeaf = 0;
    uint32_t leafCount = 0;
};

struct SMeshFilePart {
    uint32_t fvf = 0;
    uint32_t indexFormat = MESH_INDEX16;
    std::vector<uint8_t> indexData;
    uint32_t stride = 0;
    std::vector<uint8_t> vertexData;
    std::array<float, 3> vectorA{};
    std::array<float, 3> vectorB{};
    std::vector<SMeshFileMaterial> materials;
    uint32_t kind = MESHPART_RIGID;
    uint32_t matricesPerVertex = 0;
    uint32_t framesPerSubset = 0;
    std::vector<SMeshFileSubset> subsets;
    std::vector<std::array<float, 3>> centres; // rigid and culled parts
    uint32_t extraCount = 0;
    std::vector<uint16_t> leafList;                 // culled parts
    std::vector<SMeshFileOctreeNode> octree;        // culled parts
    std::vector<std::array<float, 16>> offsets;     // skinned parts
    std::vector<uint32_t> frameToOffset;            // skinned parts, extraCount entries

    uint32_t IndexSize() const { return indexFormat == MESH_INDEX16 ? 2 : 4; }
    uint32_t IndexCount() const { return uint32_t(indexData.size() / IndexSize()); }
    uint32_t VertexCount() const { return stride ? uint32_t(vertexData.size() / stride) : 0; }
    uint32_t Index(uint32_t i) const;
    uint32_t TotalFaces() const;
};

class CMeshFile {
public:
    // Reads a whole file image. With `longNote` the body of the note is stretched to `length`
    // (one step of 5 units, two vertices and two faces per 5 units of length).
    void Parse(const void* data, size_t size, bool longNote = false, float length = 0.0f);

    std::vector<SMeshFilePart> parts;

private:
    static void StretchLongNote(SMeshFilePart& part, uint32_t steps, class CBinReader& in);
    static void CheckPart(const SMeshFilePart& part, class CBinReader& in);
};
