#pragma once
// Writers of the 3D model, skeleton, motion, camera and dance-sequence files, and the small
// fixtures the scene tests share (a rigid quad, a skinned strip, an octree stage, a long note, a
// three-bone skeleton, motions with matrix keys and with rotation, scale and translation keys).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "system/scene/CameraFile.h"
#include "system/scene/MeshFile.h"

namespace fixture {

std::vector<uint8_t> WriteMsh(const std::vector<SMeshFilePart>& parts);

struct HrcFrame {
    std::array<float, 16> local{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    uint32_t child = 0;
    uint32_t sibling = 0;
    std::string name;
};
std::vector<uint8_t> WriteHrc(const std::vector<HrcFrame>& frames);

struct MotTrack {
    uint32_t frame = 0;
    std::vector<std::pair<std::array<float, 16>, float>> matrixKeys;
    std::vector<std::pair<std::array<float, 4>, float>> rotationKeys;
    std::vector<std::pair<std::array<float, 3>, float>> scaleKeys;
    std::vector<std::pair<std::array<float, 3>, float>> translationKeys;
};
std::vector<uint8_t> WriteMot(const std::vector<MotTrack>& tracks, float length);

// Writes the tag of `version` (2 to 4) and the keys as the version stores them.
std::vector<uint8_t> WriteCdt(const CCameraFile& cam);
std::vector<uint8_t> WriteCameraList(const std::vector<std::string>& specs);

struct DpsStep {
    std::string name;
    uint32_t value1 = 0, value2 = 0;
    float duration = 0;
    std::array<float, 3> a{};
    uint32_t extra = 0;
    std::array<float, 3> b{};
    uint8_t flag = 0;
};
struct DpsSegment {
    uint32_t header1 = 0, header2 = 0;
    std::vector<DpsStep> steps;
};
std::vector<uint8_t> WriteDps(int version, uint32_t header, const std::vector<DpsSegment>& segments);
// The dance the song fixtures play: `count` segments of one "dance01.mot" step of `seconds`.
std::vector<DpsSegment> EvenDance(uint32_t count, float seconds = 2.0f);

// A matrix with a translation row.
std::array<float, 16> Translation(float x, float y, float z);

// One rigid part: a cube of half side `half` about `centre` (24 vertices XYZ | TEX1, 12 faces)
// in one subset whose material shows `texture`.
SMeshFilePart BoxPart(const std::array<float, 3>& centre, float half, const std::string& texture);
// The same with its own half size along x, y and z.
SMeshFilePart CuboidPart(const std::array<float, 3>& centre, const std::array<float, 3>& half, const std::string& texture);
// One rigid part: a unit quad (4 vertices XYZ | TEX1, 2 faces) in subset 0 with a plain
// material, and a second quad in subset 1 whose material has `specialFlags`.
SMeshFilePart RigidQuadPart(uint32_t specialFlags = 0x01, const std::string& texture = "");
// One skinned part of about `vertices` vertices (XYZ | 1 blend weight + 4 indices | TEX1, 2
// matrices per vertex) in a strip along y, 10 units per pair of neighbouring frames, blended
// over frames 0..bones-1. `bindY` gives each frame's height in the bind pose (the offset
// matrices move it back to the origin); empty means 10 units apart.
SMeshFilePart SkinnedStripPart(uint32_t vertices, uint32_t bones, const std::vector<float>& bindY = {});
// A culled part: 4 triangles in two leaves of a two-level octree; triangle 1 sits in both leaves.
SMeshFilePart OctreePart();
// A long-note body: 7 vertices (XYZ | TEX1), 9 indices, one subset of 3 faces.
SMeshFilePart LongNotePart();
// Three frames: root "Bip01", its child "Bip01 Spine" at (0, 10, 0), and that frame's child
// "Bip01 Head" at (0, 5, 0).
std::vector<HrcFrame> ThreeBoneFrames();

} // namespace fixture
