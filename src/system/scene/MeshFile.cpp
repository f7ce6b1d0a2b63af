/*
 * Reads a model file image into plain part records and refuses data that does not fit together.
 * Parse walks the file strictly in order, since each table's size comes from fields read just
 * before it. For a long note it lengthens the geometry as soon as a part's vertices are in and
 * enlarges the last subset later to match. CheckPart runs at the end of each part, when the tables
 * it compares, stretched ones included, are complete. The checks rely on the reader's Fail not
 * returning.
 */
#include "system/scene/MeshFile.h"

#include <cmath>
#include <cstring>

#include "system/files/BinReader.h"

namespace {
constexpr const char* kMeshFileSource = "system\\Mesh";
// Adds up to 68 bytes: format and index fields 12, vertex fields 8, two vectors 24, material count
// 4, kind and subset fields 16, extra count 4. It must follow any change to the fields Parse reads
// for an empty part.
constexpr size_t kPartMinimum = 4 * 3 + 4 * 2 + 24 + 4 + 4 * 4 + 4; // a part with no data at all
// The stretched note writes 16-bit indices up to 2E + 6.
constexpr uint32_t kMaxLongNoteSteps = (65535 - 6) / 2;
} // namespace

// The index data is a plain byte array, so memcpy avoids reading it through a wider pointer type.
// There is no bounds check: `i` must be below IndexCount.
uint32_t SMeshFilePart::Index(uint32_t i) const
{
    if (IndexSize() == 2) {
        uint16_t v;
        std::memcpy(&v, indexData.data() + size_t(i) * 2, 2);
        return v;
    }
    uint32_t v;
    std::memcpy(&v, indexData.data() + size_t(i) * 4, 4);
    return v;
}

uint32_t SMeshFilePart::TotalFaces() const
{
    uint32_t total = 0;
    for (const SMeshFileSubset& s : subsets)
        total += s.faceCount;
    return total;
}

// Lengthens the note by `steps` segments of two triangles and two vertices. Vertices 5 and 6 form
// the movable end: they are copied for each new pair, then all pairs are spaced 5 units apart.
void CMeshFile::StretchLongNote(SMeshFilePart& part, uint32_t steps, CBinReader& in)
{
    if (part.IndexSize() != 2 || part.indexData.size() < 18)
        in.Fail("long-note index data", "needs at least nine 16-bit indices");
    if (part.stride < 12 || part.stride % 4 != 0 || part.VertexCount() < 7)
        in.Fail("long-note vertex data", "needs seven vertices with a position");
    size_t oldIndexBytes = part.indexData.size();
    part.indexData.resize(oldIndexBytes + size_t(12) * steps, 0);
    for (uint32_t s = 1; s <= steps; ++s) {
        // Joins each pair of vertices to the next. Step 1 writes 6, 5, 7 and 7, 8, 6, which closes
        // the quad between vertices 5, 6 and 7, 8. Writing starts at byte 18, after the first nine
        // indices, and replaces whatever followed them.
        const uint16_t six[6] = {uint16_t(2 * s + 4), uint16_t(2 * s + 3), uint16_t(2 * s + 5),
                                 uint16_t(2 * s + 5), uint16_t(2 * s + 6), uint16_t(2 * s + 4)};
        std::memcpy(part.indexData.data() + 18 + size_t(s - 1) * 12, six, 12);
    }
    const size_t stride = part.stride;
    part.vertexData.resize(part.vertexData.size() + 2 * size_t(steps) * stride, 0);
    // Taken only after the resize, which may move the storage.
    uint8_t* v = part.vertexData.data();
    // Odd vertices copy vertex 5 and even ones vertex 6, so each side keeps its own x and other
    // attributes.
    for (uint32_t j = 7; j <= 2 * steps + 6; ++j)
        std::memmove(v + j * stride, v + ((j - 7) % 2 == 0 ? 5 : 6) * stride, stride);
    for (uint32_t j = 5; j <= 2 * steps + 6; ++j) {
        // Both vertices of a pair get the same z: 5 and 6 give 5, 7 and 8 give 10, and the last
        // pair gives 5 * (steps + 1). With no steps, vertices 5 and 6 are still set to 5.
        float z = 5.0f * float(int((j + 1) / 2) - 2);
        float tv = 1.0f - z * 0.03205128f;
        std::memcpy(v + j * stride + 8, &z, 4);
        // The last float of the vertex is taken as the texture's v coordinate, so the vertex
        // format must end with it. It falls by about 0.16 per segment.
        std::memcpy(v + j * stride + stride - 4, &tv, 4);
    }
}

void CMeshFile::CheckPart(const SMeshFilePart& part, CBinReader& in)
{
    const uint32_t indexCount = part.IndexCount();
    const uint32_t vertexCount = part.VertexCount();
    for (uint32_t i = 0; i < indexCount; ++i)
        if (part.Index(i) >= vertexCount)
            in.Fail("index data", "names a vertex past the vertex data");
    for (const SMeshFileSubset& s : part.subsets) {
        if (s.material >= part.materials.size())
            in.Fail("subset", "names a missing material");
        // Added in 64 bits, because a 32-bit sum could wrap: first face 0xFFFFFFFF plus one face
        // would come out as 0 and pass.
        if (uint64_t(s.firstFace) + s.faceCount > indexCount / 3)
            in.Fail("subset", "faces run past the index data");
        if (uint64_t(s.firstVertex) + s.vertexCount > vertexCount)
            in.Fail("subset", "vertices run past the vertex data");
    }
    if (part.kind == MESHPART_CULLED) {
        const uint32_t triangles = indexCount / 3;
        for (uint16_t t : part.leafList)
            if (t >= triangles)
                in.Fail("octree leaf list", "names a missing triangle");
        for (const SMeshFileOctreeNode& n : part.octree) {
            if (uint64_t(n.firstLeaf) + n.leafCount > part.leafList.size())
                in.Fail("octree node", "leaf entries run past the leaf list");
            // Only a node without leaf entries has its children checked, so code that walks the
            // tree must not follow the children of a node that has some.
            if (n.leafCount == 0)
                for (uint32_t c : n.children)
                    if (c >= part.octree.size())
                        in.Fail("octree node", "names a missing child");
        }
    }
    if (part.kind == MESHPART_SKINNED)
        for (uint32_t o : part.frameToOffset)
            if (o >= part.offsets.size())
                in.Fail("frame-to-offset map", "names a missing offset matrix");
}

void CMeshFile::Parse(const void* data, size_t size, bool longNote, float length)
{
    parts.clear();
    CBinReader in(data, size, "mesh", kMeshFileSource, "CMesh::Load");
    in.Skip(12, "tag");
    uint32_t partCount = in.Count(in.U32("part count"), kPartMinimum, "part count");
    uint32_t steps = 0;
    if (longNote) {
        // One step per whole 5 units: length 52 gives 10 steps, so 20 more faces and 20 more
        // vertices.
        float e = std::trunc(length * 0.2f);
        if (!(e >= 0.0f)) // negative or not a number: no extra step
            e = 0.0f;
        // Tested while still a float, so an infinite or huge length fails here and never reaches
        // the integer cast.
        if (e > float(kMaxLongNoteSteps))
            in.Fail("long note length", "is too long for 16-bit indices");
        steps = uint32_t(e);
    }
    parts.resize(partCount);
    for (SMeshFilePart& part : parts) {
        part.fvf = in.U32("vertex format");
        uint32_t m = in.U32("index data size");
        part.indexFormat = in.U32("index format");
        // The size is checked before the resize, so a damaged value fails before it can ask for a
        // huge allocation.
        in.Count(m, 1, "index data size");
        part.indexData.resize(m);
        in.Bytes(part.indexData.data(), m, "index data");
        if (m % part.IndexSize() != 0)
            in.Fail("index data size", "is not a whole number of indices");
        uint32_t v = in.U32("vertex data size");
        part.stride = in.U32("vertex stride");
        in.Count(v, 1, "vertex data size");
        // The zero test comes first because the remainder by the stride would otherwise divide by
        // zero.
        if (part.stride == 0 || part.stride % 4 != 0 || v % part.stride != 0)
            in.Fail("vertex stride", "does not divide the vertex data");
        part.vertexData.resize(v);
        in.Bytes(part.vertexData.data(), v, "vertex data");
        if (longNote)
            StretchLongNote(part, steps, in);
        in.Floats(part.vectorA.data(), 3, "vector A");
        in.Floats(part.vectorB.data(), 3, "vector B");
        uint32_t materialCount = in.Count(in.U32("material count"), MESH_MATERIAL_RECORD, "material count");
        part.materials.resize(materialCount);
        for (SMeshFileMaterial& mat : part.materials) {
            in.Floats(mat.d3d.data(), 17, "material");
            mat.name = in.FixedString(MESH_MATERIAL_RECORD - 68 - 4, "material name");
            if (mat.name.size() > MESH_MATERIAL_NAME_MAX)
                in.Fail("material name", "is longer than 71 characters");
            mat.flags = in.U32("material flags");
        }
        part.kind = in.U32("part kind");
        if (part.kind > MESHPART_CULLED)
            in.Fail("part kind", "is unknown");
        part.matricesPerVertex = in.U32("matrices per vertex");
        uint32_t tableSize = in.U32("subset table size");
        uint32_t subsetCount = in.Count(in.U32("subset count"), 24, "subset count");
        if (subsetCount) {
            // Each table entry is 24 bytes plus 4 per frame slot. A table size of 80 for two
            // subsets gives 40 bytes each, so 4 slots.
            uint32_t perSubset = tableSize / subsetCount;
            if (perSubset < 24 || (perSubset - 24) % 4 != 0)
                in.Fail("subset table size", "does not fit the subset count");
            part.framesPerSubset = (perSubset - 24) / 4;
        }
        part.subsets.resize(subsetCount);
        for (SMeshFileSubset& s : part.subsets) {
            s.material = in.U32("subset material");
            s.firstFace = in.U32("subset first face");
            s.faceCount = in.U32("subset face count");
            s.firstVertex = in.U32("subset first vertex");
            s.vertexCount = in.U32("subset vertex count");
            // This word is read only to stay in step with the file; the frame ids themselves
            // follow after the whole table.
            in.U32("subset frame list");
        }
        if (longNote && subsetCount) {
            // Matches the two faces and two vertices per step that StretchLongNote added, so the
            // new part of the note is drawn with the last subset.
            part.subsets.back().faceCount += 2 * steps;
            part.subsets.back().vertexCount += 2 * steps;
        }
        in.Count(subsetCount, size_t(part.framesPerSubset) * 4, "frame ids");
        for (SMeshFileSubset& s : part.subsets) {
            s.frameIds.resize(part.framesPerSubset);
            for (int32_t& id : s.frameIds)
                id = int32_t(in.U32("frame id"));
        }
        if (part.kind != MESHPART_SKINNED) {
            part.centres.resize(in.Count(subsetCount, 12, "subset centres"));
            for (auto& c : part.centres)
                in.Floats(c.data(), 3, "subset centre");
        }
        // Present for each kind of part, so it is read before the branch; skinned parts use it as
        // the length of their frame-to-offset map.
        part.extraCount = in.U32("extra count");
        if (part.kind == MESHPART_CULLED) {
            if (part.IndexSize() != 2)
                in.Fail("culled part", "needs 16-bit indices");
            part.leafList.resize(in.Count(in.U32("leaf list length"), 2, "leaf list length"));
            for (uint16_t& t : part.leafList) {
                uint8_t b[2];
                in.Bytes(b, 2, "leaf list");
                // Puts the value together low byte first, so bytes 0x34, 0x12 give 0x1234 on any
                // machine.
                t = uint16_t(b[0] | b[1] << 8);
            }
            // A node takes 64 bytes: six floats, eight child indices and two leaf fields.
            part.octree.resize(in.Count(in.U32("octree node count"), 64, "octree node count"));
            for (SMeshFileOctreeNode& n : part.octree) {
                in.Floats(n.box.data(), 6, "octree box");
                for (uint32_t& c : n.children)
                    c = in.U32("octree child");
                n.firstLeaf = in.U32("octree first leaf");
                n.leafCount = in.U32("octree leaf count");
            }
        } else if (part.kind == MESHPART_SKINNED) {
            part.offsets.resize(in.Count(in.U32("offset matrix count"), 64, "offset matrix count"));
            for (auto& m16 : part.offsets)
                in.Floats(m16.data(), 16, "offset matrix");
            part.frameToOffset.resize(in.Count(part.extraCount, 4, "frame-to-offset map"));
            for (uint32_t& o : part.frameToOffset)
                o = in.U32("frame-to-offset map");
        }
        CheckPart(part, in);
    }
}
