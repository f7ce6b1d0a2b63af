/*
 * Turns in-memory models, skeletons, motions, cameras and dance sequences into the bytes of their
 * files, and builds small models and skeletons to feed those writers. Each writer pushes fields
 * into a CByteWriter in file order and returns its bytes, so the order of the calls is the format
 * itself. Most counts come from the vector sizes, but some fields go out exactly as the caller set
 * them and must agree with the lists beside them. The part builders pack vertex and index bytes by
 * hand, and WriteMsh copies those bytes unchanged.
 */
#include "support/files/SceneFiles.h"

#include <cstring>

#include "support/files/ByteWriter.h"

namespace fixture {

std::vector<uint8_t> WriteMsh(const std::vector<SMeshFilePart>& parts)
{
    CByteWriter w;
    w.Fixed("MESH00000001", 12).U32(uint32_t(parts.size()));
    for (const SMeshFilePart& p : parts) {
        // The length before the index data is in bytes, not indices: the twelve 16-bit indices of
        // RigidQuadPart give 24.
        w.U32(p.fvf).U32(uint32_t(p.indexData.size())).U32(p.indexFormat).Raw(p.indexData.data(), p.indexData.size());
        w.U32(uint32_t(p.vertexData.size())).U32(p.stride).Raw(p.vertexData.data(), p.vertexData.size());
        w.Floats(p.vectorA.data(), 3).Floats(p.vectorB.data(), 3);
        w.U32(uint32_t(p.materials.size()));
        for (const SMeshFileMaterial& m : p.materials)
            w.Floats(m.d3d.data(), 17).Fixed(m.name, 336).U32(m.flags);
        w.U32(p.kind).U32(p.matricesPerVertex);
        uint32_t c = uint32_t(p.subsets.size());
        // Byte size of the subset block, then the subset count. A subset takes six 32-bit words
        // (24 bytes) plus 4 bytes per frame id, so two subsets with one frame each give 2 * 28 =
        // 56. The size is only right when every frameIds list holds exactly framesPerSubset
        // entries.
        w.U32(c * (24 + 4 * p.framesPerSubset)).U32(c);
        for (const SMeshFileSubset& s : p.subsets)
            w.U32(s.material).U32(s.firstFace).U32(s.faceCount).U32(s.firstVertex).U32(s.vertexCount).U32(0);
        // The frame ids follow as one block after all the fixed subset records, not beside their
        // own subset. An id of -1 is written as 0xFFFFFFFF.
        for (const SMeshFileSubset& s : p.subsets)
            for (int32_t id : s.frameIds)
                w.U32(uint32_t(id));
        // No count precedes the centres. The rigid and culled builders below supply one per
        // subset, and a list of another length would shift everything after it.
        for (const auto& centre : p.centres)
            w.Floats(centre.data(), 3);
        w.U32(p.extraCount);
        // Only culled and skinned parts have a tail; for any other kind extraCount is the last
        // field of the part.
        if (p.kind == MESHPART_CULLED) {
            w.U32(uint32_t(p.leafList.size()));
            for (uint16_t t : p.leafList)
                w.U16(t);
            w.U32(uint32_t(p.octree.size()));
            for (const SMeshFileOctreeNode& n : p.octree) {
                w.Floats(n.box.data(), 6);
                for (uint32_t ch : n.children)
                    w.U32(ch);
                w.U32(n.firstLeaf).U32(n.leafCount);
            }
        } else if (p.kind == MESHPART_SKINNED) {
            w.U32(uint32_t(p.offsets.size()));
            for (const auto& m : p.offsets)
                w.Floats(m.data(), 16);
            // The frame map has no count of its own, unlike the offset matrices before it.
            // SkinnedStripPart keeps both lists and extraCount at the same length.
            for (uint32_t o : p.frameToOffset)
                w.U32(o);
        }
    }
    return w.bytes;
}

std::vector<uint8_t> WriteHrc(const std::vector<HrcFrame>& frames)
{
    CByteWriter w;
    w.Fixed("HRC000000001", 12).U32(uint32_t(frames.size()));
    // Frames refer to each other by their index in this vector, so reordering it breaks the child
    // and sibling links. The fixtures leave a link at 0 where there is no further frame, which
    // works because index 0 is the root.
    for (const HrcFrame& f : frames)
        w.Floats(f.local.data(), 16).U32(f.child).U32(f.sibling).Fixed("", 12).Fixed(f.name, 28);
    return w.bytes;
}

std::vector<uint8_t> WriteMot(const std::vector<MotTrack>& tracks, float length)
{
    CByteWriter w;
    w.Fixed("MOT000000001", 12).U32(uint32_t(tracks.size()));
    for (const MotTrack& t : tracks) {
        // All four key counts come before any key, and the key blocks must then follow in the same
        // order: matrix, rotation, scale, translation. Each key is its value followed by its time,
        // so a matrix key takes 17 floats.
        w.U32(t.frame).U32(uint32_t(t.matrixKeys.size())).U32(uint32_t(t.rotationKeys.size()));
        w.U32(uint32_t(t.scaleKeys.size())).U32(uint32_t(t.translationKeys.size()));
        for (const auto& [m, time] : t.matrixKeys)
            w.Floats(m.data(), 16).F32(time);
        for (const auto& [q, time] : t.rotationKeys)
            w.Floats(q.data(), 4).F32(time);
        for (const auto& [s, time] : t.scaleKeys)
            w.Floats(s.data(), 3).F32(time);
        for (const auto& [v, time] : t.translationKeys)
            w.Floats(v.data(), 3).F32(time);
    }
    w.F32(length);
    return w.bytes;
}

std::vector<uint8_t> WriteCdt(const CCameraFile& cam)
{
    CByteWriter w;
    // Any version other than 2 or 3 gets the tag of version 4.
    w.Fixed(cam.version == 2 ? "CV0000000002" : cam.version == 3 ? "CV0000000003" : "CV0000000004", 12);
    w.U32(cam.duration);
    // Version 2 has no byte for the fixed eye, so its fixedTarget byte follows the duration
    // directly.
    if (cam.version >= 3)
        w.U8(cam.fixedEye);
    // keyCount is written as given and not taken from the eye, up and target lists, so the caller
    // has to keep them in step.
    w.U8(cam.fixedTarget).U32(cam.keyCount);
    for (const auto& k : cam.eye)
        w.Floats(k.data(), 4);
    for (const auto& k : cam.up)
        w.Floats(k.data(), 3);
    for (const auto& k : cam.target)
        w.Floats(k.data(), 4);
    return w.bytes;
}

std::vector<uint8_t> WriteCameraList(const std::vector<std::string>& specs)
{
    CByteWriter w;
    w.U32(uint32_t(specs.size()));
    for (const std::string& s : specs)
        w.CStr(s);
    return w.bytes;
}

std::vector<DpsSegment> EvenDance(uint32_t count, float seconds)
{
    std::vector<DpsSegment> dance;
    // Every segment is identical and holds one step, so the whole dance lasts count * seconds:
    // three segments of 2.0 make 6.0. A count of 0 gives an empty dance.
    for (uint32_t i = 0; i < count; ++i) {
        DpsStep step;
        step.name = "dance01.mot";
        step.duration = seconds;
        dance.push_back({0, 4, {step}});
    }
    return dance;
}

std::vector<uint8_t> WriteDps(int version, uint32_t header, const std::vector<DpsSegment>& segments)
{
    CByteWriter w;
    // The tag fills its 8 bytes exactly when the version has one digit: version 2 gives
    // "PAS00002".
    w.Fixed("PAS0000" + std::to_string(version), 8);
    if (version >= 1)
        w.U32(header);
    w.Fixed("title", 260).U32(uint32_t(segments.size()));
    for (const DpsSegment& seg : segments) {
        w.U32(seg.header1).U32(seg.header2).U32(uint32_t(seg.steps.size()));
        for (const DpsStep& s : seg.steps) {
            // Each version only appends fields to the step of the one before it. A step takes 272
            // bytes in version 0, 292 in version 1, 304 in version 2 and 305 in version 3.
            w.Fixed(s.name, 260).U32(s.value1).U32(s.value2).F32(s.duration);
            if (version >= 1)
                w.Floats(s.a.data(), 3).U32(s.extra).U32(0xDEADBEEF);
            if (version >= 2)
                w.Floats(s.b.data(), 3);
            if (version >= 3)
                w.U8(s.flag);
        }
    }
    return w.bytes;
}

std::array<float, 16> Translation(float x, float y, float z)
{
    // Elements 12 to 14 hold the offset, which is the fourth row of a row-major matrix meant for
    // row vectors.
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
}

namespace {
void PutFloats(std::vector<uint8_t>& out, std::initializer_list<float> values)
{
    for (float f : values) {
        uint8_t b[4];
        // Copies the float's bits in host byte order, which agrees with the low-byte-first indices
        // below on a little-endian machine.
        std::memcpy(b, &f, 4);
        out.insert(out.end(), b, b + 4);
    }
}
void PutIndices16(std::vector<uint8_t>& out, std::initializer_list<uint16_t> values)
{
    for (uint16_t v : values) {
        // Low byte first, two bytes per index, so a triangle takes 6 bytes of index data.
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    }
}
SMeshFileMaterial WhiteMaterial(uint32_t flags, const std::string& texture)
{
    SMeshFileMaterial m;
    // Seventeen floats in D3DMATERIAL9 order: diffuse and ambient are all ones, while specular,
    // emissive and power are zero.
    m.d3d = {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    m.name = texture;
    m.flags = flags;
    return m;
}
} // namespace

SMeshFilePart BoxPart(const std::array<float, 3>& centre, float half, const std::string& texture)
{
    return CuboidPart(centre, {half, half, half}, texture);
}

SMeshFilePart CuboidPart(const std::array<float, 3>& centre, const std::array<float, 3>& half, const std::string& texture)
{
    SMeshFilePart p;
    p.fvf = 0x102; // XYZ | TEX1
    // Three position floats and two texture coordinates, 4 bytes each.
    p.stride = 20;
    // Four corners per face so that every face carries the whole texture; faces wind clockwise
    // seen from outside.
    static const int kFaces[6][4][3] = {
        {{-1, -1, -1}, {-1, 1, -1}, {1, -1, -1}, {1, 1, -1}}, {{1, -1, 1}, {1, 1, 1}, {-1, -1, 1}, {-1, 1, 1}},
        {{-1, -1, 1}, {-1, 1, 1}, {-1, -1, -1}, {-1, 1, -1}}, {{1, -1, -1}, {1, 1, -1}, {1, -1, 1}, {1, 1, 1}},
        {{-1, 1, -1}, {-1, 1, 1}, {1, 1, -1}, {1, 1, 1}},     {{-1, -1, 1}, {-1, -1, -1}, {1, -1, 1}, {1, -1, -1}},
    };
    for (int f = 0; f < 6; ++f) {
        // Scales the unit corner by the half size and moves it to the centre: centre 5 and half 2
        // give 3 or 7. The texture coordinates come from the corner number, so corner 0 gets (0,
        // 1) and corner 3 gets (1, 0).
        for (int v = 0; v < 4; ++v)
            PutFloats(p.vertexData, {centre[0] + half[0] * float(kFaces[f][v][0]), centre[1] + half[1] * float(kFaces[f][v][1]),
                                     centre[2] + half[2] * float(kFaces[f][v][2]), float(v >> 1), float(1 - (v & 1))});
        // Corners are not shared between faces, so face 2 starts at vertex 8 and uses 8, 9, 10 and
        // 10, 9, 11. The second triangle runs along the shared edge in the opposite direction,
        // which keeps both windings the same.
        const uint16_t b = uint16_t(4 * f);
        PutIndices16(p.indexData, {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 2), uint16_t(b + 1), uint16_t(b + 3)});
    }
    p.materials = {WhiteMaterial(0, texture)};
    p.kind = MESHPART_RIGID;
    p.matricesPerVertex = 0;
    p.framesPerSubset = 1;
    // In order: material, first face, face count, first vertex, vertex count, frame ids. Six faces
    // of two triangles and four corners give the 12 and the 24.
    p.subsets = {{0, 0, 12, 0, 24, {0}}};
    p.centres = {centre};
    return p;
}

SMeshFilePart RigidQuadPart(uint32_t specialFlags, const std::string& texture)
{
    SMeshFilePart p;
    p.fvf = 0x102; // XYZ | TEX1
    p.stride = 20;
    // Quad 0 at z 0, quad 1 at z 10.
    for (float z : {0.0f, 10.0f})
        for (int i = 0; i < 4; ++i)
            PutFloats(p.vertexData, {float(i & 1) - 0.5f, float(i >> 1) - 0.5f, z, float(i & 1), float(1 - (i >> 1))});
    // Indices count from the start of the part's vertex data, not from the subset's first vertex,
    // which is why the second quad uses 4 to 7.
    PutIndices16(p.indexData, {0, 2, 1, 1, 2, 3, 4, 6, 5, 5, 6, 7});
    p.materials = {WhiteMaterial(0, texture), WhiteMaterial(specialFlags, texture)};
    p.kind = MESHPART_RIGID;
    p.matricesPerVertex = 0;
    p.framesPerSubset = 1;
    // Subset 1 takes material 1, faces 2 and 3 and vertices 4 to 7; both subsets hang on frame 0.
    p.subsets = {{0, 0, 2, 0, 4, {0}}, {1, 2, 2, 4, 4, {0}}};
    p.centres = {{0, 0, 0}, {0, 0, 10}};
    return p;
}

SMeshFilePart SkinnedStripPart(uint32_t vertices, uint32_t bones, const std::vector<float>& bindY)
{
    SMeshFilePart p;
    p.fvf = 0x1108; // XYZB2 | LASTBETA_UBYTE4 | TEX1
    // 12 bytes of position, 4 of weight, 4 index bytes and 8 of texture coordinates.
    p.stride = 28;
    p.materials = {WhiteMaterial(0, "")};
    p.kind = MESHPART_SKINNED;
    p.matricesPerVertex = 2;
    p.framesPerSubset = 2;
    // One segment per pair of neighbouring frames, each with its own rows of two vertices, 10
    // units long; blend slot 0 is the lower frame of the segment, slot 1 the upper one.
    const uint32_t segments = bones > 1 ? bones - 1 : 1;
    // The division rounds down, so the part may hold fewer vertices than asked: 50 vertices over 4
    // bones give 3 segments of 8 rows, 48 in all. At least two rows are needed, because one row
    // has no faces and would make the divisor rows - 1 zero.
    uint32_t rows = vertices / (2 * segments);
    if (rows < 2)
        rows = 2;
    for (uint32_t s = 0; s < segments; ++s) {
        const uint32_t base = s * rows * 2;
        for (uint32_t r = 0; r < rows; ++r) {
            // Runs from 0 on the first row of the segment to 1 on its last.
            float f = float(r) / float(rows - 1);
            for (int side = 0; side < 2; ++side) {
                float y = (float(s) + f) * 10.0f;
                // Only the weight of slot 0 is stored; the weight of slot 1 is what remains up to
                // 1. Neighbouring segments repeat their border row at the same height: at y 10
                // segment 0 gives all weight to its slot 1 and segment 1 to its slot 0, and both
                // mean frame 1. A single bone has weight 1 throughout.
                PutFloats(p.vertexData, {side ? 1.0f : -1.0f, y, 0.0f, bones > 1 ? 1.0f - f : 1.0f});
                p.vertexData.insert(p.vertexData.end(), {uint8_t(0), uint8_t(1), uint8_t(0), uint8_t(0)});
                PutFloats(p.vertexData, {float(side), 1.0f - f});
            }
        }
        // Has to be read before this segment's indices are added. With 10 rows a segment adds 18
        // triangles, so the second one starts at face 18.
        const uint32_t firstFace = uint32_t(p.indexData.size() / 6);
        for (uint32_t r = 0; r + 1 < rows; ++r) {
            // Vertex numbers are stored in 16 bits, so the whole strip must not exceed 65536
            // vertices.
            uint16_t a = uint16_t(base + 2 * r);
            PutIndices16(p.indexData, {a, uint16_t(a + 2), uint16_t(a + 1), uint16_t(a + 1), uint16_t(a + 2), uint16_t(a + 3)});
        }
        // With a single bone slot 1 names no frame. Its weight is zero there, so it adds nothing.
        int32_t upper = bones > 1 ? int32_t(s + 1) : -1;
        p.subsets.push_back({0, firstFace, (rows - 1) * 2, base, rows * 2, {int32_t(s), upper}});
    }
    p.extraCount = bones;
    // The offset undoes the bind height: bone 2 at the default height 20 gets a translation of
    // -20. A bindY shorter than bones is allowed, and the remaining bones fall back to 10 units
    // per index.
    for (uint32_t b = 0; b < bones; ++b)
        p.offsets.push_back(Translation(0, -(b < bindY.size() ? bindY[b] : 10.0f * float(b)), 0));
    // Frame and offset numbers are the same here.
    for (uint32_t b = 0; b < bones; ++b)
        p.frameToOffset.push_back(b);
    return p;
}

SMeshFilePart OctreePart()
{
    SMeshFilePart p;
    p.fvf = 0x102;
    p.stride = 20;
    // Four triangles side by side along x: triangle t spans x = 10t .. 10t + 5.
    for (int t = 0; t < 4; ++t)
        for (int v = 0; v < 3; ++v)
            PutFloats(p.vertexData, {10.0f * t + (v == 1 ? 5.0f : 0.0f), v == 2 ? 5.0f : 0.0f, 0.0f, 0.0f, 0.0f});
    PutIndices16(p.indexData, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    p.materials = {WhiteMaterial(0, "")};
    p.kind = MESHPART_CULLED;
    p.framesPerSubset = 1;
    // The subsets split the triangles as 0, 1 and 2, 3, which differs from the leaf split, so the
    // right leaf reaches into both subsets.
    p.subsets = {{0, 0, 2, 0, 6, {0}}, {0, 2, 2, 6, 6, {0}}};
    p.centres = {{5, 0, 0}, {25, 0, 0}};
    // Leaf 1 (x 0..15) holds triangles 0 and 1; leaf 2 (x 10..40) holds 1, 2 and 3.
    p.leafList = {0, 1, 1, 2, 3};
    SMeshFileOctreeNode root;
    // Boxes are the minimum corner followed by the maximum corner.
    root.box = {0, 0, -1, 40, 5, 1};
    // Children are positions in the octree vector set below, so left must stay at 1 and right at
    // 2. A 0 marks an unused slot, as the root is nobody's child.
    root.children = {1, 2, 0, 0, 0, 0, 0, 0};
    SMeshFileOctreeNode left;
    left.box = {0, 0, -1, 15, 5, 1};
    left.firstLeaf = 0;
    left.leafCount = 2;
    SMeshFileOctreeNode right;
    right.box = {10, 0, -1, 40, 5, 1};
    // Start and length of a run in leafList: entries 2 to 4 are triangles 1, 2 and 3. Triangle 1
    // spans x 10 to 15, exactly where the two leaf boxes overlap.
    right.firstLeaf = 2;
    right.leafCount = 3;
    p.octree = {root, left, right};
    return p;
}

SMeshFilePart LongNotePart()
{
    SMeshFilePart p;
    p.fvf = 0x102;
    p.stride = 20;
    for (int i = 0; i < 7; ++i)
        PutFloats(p.vertexData, {float(i), 0.0f, 0.0f, 0.0f, 0.0f});
    // The first two triangles share an edge and the third stands apart. All vertices lie on the x
    // axis, so the triangles have no area and only the counts and index layout matter.
    PutIndices16(p.indexData, {0, 1, 2, 2, 1, 3, 4, 5, 6});
    p.materials = {WhiteMaterial(0, "")};
    p.kind = MESHPART_RIGID;
    p.framesPerSubset = 1;
    p.subsets = {{0, 0, 3, 0, 7, {0}}};
    p.centres = {{0, 0, 0}};
    return p;
}

std::vector<HrcFrame> ThreeBoneFrames()
{
    std::vector<HrcFrame> f(3);
    f[0].name = "Bip01";
    f[0].child = 1;
    f[1].name = "Bip01 Spine";
    f[1].local = Translation(0, 10, 0);
    f[1].child = 2;
    f[2].name = "Bip01 Head";
    // Local to the spine, so the head stands at height 15 in the model. The bindY that matches
    // this skeleton is {0, 10, 15}.
    f[2].local = Translation(0, 5, 0);
    return f;
}

} // namespace fixture
