#include "support/starter/StarterDancers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "avatar/AvatarTextureNames.h"
#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"
#include "support/files/StageSceneWriter.h"
#include "system/motion/MotionLib.h"

namespace testsupport {

namespace {

constexpr const char* kAvatarPackage = "Datas\\Avatar.bin";
constexpr const char* kMotionPackage = "Datas\\Motion.bin";
constexpr int32_t kNone = 0x7FFFFFFF;

enum EBone {
    kBip01, kPelvis, kSpine, kSpine1, kNeck, kHead, kRightHand, kLeftThigh, kRightThigh, kLeftHand,
    kRightUpperArm, kLeftUpperArm, kRightForearm, kLeftForearm, kLeftCalf, kRightCalf, kLeftFoot, kRightFoot, kBones
};

// The bones' names, and where each stands in its parent's frame in the bind pose (no bone turns:
// x to the figure's right, y up). Arms and legs hang straight down, so a clip that turns a
// shoulder or a hip about its bone swings the whole limb below it.
struct SBone {
    const char* name;
    float x, y;
};
constexpr SBone kBoneTable[kBones] = {
    {"Bip01", 0, 0},           {"Bip01_Pelvis", 0, 40},     {"Bip01_Spine", 0, 10},     {"Bip01_Spine1", 0, 15},
    {"Bip01_Neck", 0, 20},     {"Bip01_Head", 0, 15},       {"Bip01_R_Hand", 1, -17},   {"Bip01_L_Thigh", -6, -5},
    {"Bip01_R_Thigh", 6, -5},  {"Bip01_L_Hand", -1, -17},   {"Bip01_R_UpperArm", 13, 18}, {"Bip01_L_UpperArm", -13, 18},
    {"Bip01_R_Forearm", 1, -16}, {"Bip01_L_Forearm", -1, -16}, {"Bip01_L_Calf", 0, -17}, {"Bip01_R_Calf", 0, -17},
    {"Bip01_L_Foot", 0, -16},  {"Bip01_R_Foot", 0, -16},
};

// One block of a part: the bone it moves with, its centre in the bone's frame and its half
// sizes. Each block is a rigid piece of its own in the part's mesh, placed by its bone alone.
struct SBlock {
    EBone bone;
    std::array<float, 3> centre;
    std::array<float, 3> half;
};
// The blocks of each part slot, the piece a click on the part finds first. A part that covers
// a limb covers both sides, so that trying on one part (a coat) takes away nothing of another.
const std::vector<SBlock>& PartBlocks(int slot)
{
    static const std::vector<SBlock> blocks[kStarterPartSlots] = {
        // face: the head (a cube of half side kStarterFaceHalf) and the neck under it
        {{kHead, {0, kStarterFaceRise, 0}, {kStarterFaceHalf, kStarterFaceHalf, kStarterFaceHalf}},
         {kNeck, {0, 7, 0}, {2.5f, 5, 2.5f}}},
        // hair: a cap over the head
        {{kHead, {0, 9, 0.5f}, {6.5f, 2.5f, 6.5f}}},
        // coat: chest, waist, and both sleeves (upper arm and forearm)
        {{kSpine1, {0, 7, 0}, {9, 14, 5}},
         {kSpine, {0, 1, 0}, {8, 7, 4.5f}},
         {kRightUpperArm, {0, -8, 0}, {2.6f, 8.5f, 2.6f}},
         {kLeftUpperArm, {0, -8, 0}, {2.6f, 8.5f, 2.6f}},
         {kRightForearm, {0, -8, 0}, {2.2f, 8.5f, 2.2f}},
         {kLeftForearm, {0, -8, 0}, {2.2f, 8.5f, 2.2f}}},
        // trousers: hips, thighs and calves
        {{kPelvis, {0, -1, 0}, {8.5f, 7, 4.8f}},
         {kLeftThigh, {0, -8.5f, 0}, {3.3f, 9, 3.3f}},
         {kRightThigh, {0, -8.5f, 0}, {3.3f, 9, 3.3f}},
         {kLeftCalf, {0, -7.5f, 0}, {2.8f, 8, 2.8f}},
         {kRightCalf, {0, -7.5f, 0}, {2.8f, 8, 2.8f}}},
        // hands
        {{kRightHand, {0, -2, 0}, {2.2f, 3, 1.8f}}, {kLeftHand, {0, -2, 0}, {2.2f, 3, 1.8f}}},
        // shoes
        {{kLeftFoot, {0, 0.5f, 0}, {3, 2.5f, 4.5f}}, {kRightFoot, {0, 0.5f, 0}, {3, 2.5f, 4.5f}}},
    };
    return blocks[slot];
}
const char* const kPartWords[kStarterPartSlots] = {"face", "hair", "coat", "pant", "hand", "shoes"};

constexpr uint32_t kWomenColours[kStarterPartSlots] = {0xFFFF80C0, 0xFF802040, 0xFFFF2080,
                                                       0xFF602040, 0xFFFFA0D0, 0xFF401020};
constexpr uint32_t kMenColours[kStarterPartSlots] = {0xFF20E0E0, 0xFF202080, 0xFF2060FF,
                                                     0xFF203060, 0xFF80F0F0, 0xFF101040};
constexpr uint32_t kPresetCoats[2][5] = {
    {0xFF80FF00, 0xFFFFE000, 0xFFFF4000, 0xFFC040FF, 0xFF00C0A0}, // women
    {0xFF40FF40, 0xFFFFFF40, 0xFFFF8000, 0xFF8040FF, 0xFF40FFC0}, // men
};

// Slots 0 to 5 of the five preset outfits (the avatar builder's table); kNone: no piece.
constexpr int32_t kPresetItems[2][5][kStarterPartSlots] = {
    {{kNone, 963, 964, kNone, 965, 966},
     {kNone, 967, 968, kNone, kNone, kNone},
     {kNone, 982, 983, kNone, kNone, 984},
     {900007, 1454, 1455, 1456, 900011, 1457},
     {900007, 1463, 1464, kNone, 1466, 1465}},
    {{kNone, 959, 960, kNone, 961, 962},
     {kNone, 971, 972, kNone, kNone, kNone},
     {kNone, 979, 980, kNone, kNone, 981},
     {900001, 1449, 1450, 1451, 900005, 1452},
     {900001, 1459, 1460, kNone, 1462, 1461}},
};

const char* SexWord(uint8_t sex)
{
    return sex == 1 ? "man" : "woman";
}

std::string PartStem(uint8_t sex, int slot)
{
    return std::string("starter_") + SexWord(sex) + "_" + kPartWords[slot];
}

std::string PresetCoatStem(int preset, uint8_t sex)
{
    return "starter_preset" + std::to_string(preset) + "_" + SexWord(sex) + "_coat";
}

// Lit by its emission alone: the texture's colour whatever the lights.
std::vector<uint8_t> BlocksMesh(const std::vector<SBlock>& blocks, const std::string& texture)
{
    std::vector<SMeshFilePart> parts;
    for (const SBlock& b : blocks) {
        SMeshFilePart p = fixture::CuboidPart(b.centre, b.half, texture);
        p.materials[0].d3d = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0};
        p.subsets[0].frameIds = {int32_t(b.bone)};
        parts.push_back(std::move(p));
    }
    return fixture::WriteMsh(parts);
}

std::vector<uint8_t> PartMesh(int slot, const std::string& texture)
{
    return BlocksMesh(PartBlocks(slot), texture);
}

constexpr const char* kBangleStem = "starter_man_Bangle";

std::vector<uint8_t> BangleMesh()
{
    return BlocksMesh({{kLeftHand, {0, 1, 0}, {2.6f, 1.2f, 2.3f}}}, std::string(kBangleStem) + ".dds");
}

std::vector<uint8_t> Texture(uint32_t argb)
{
    return DdsArgb(2, 2, {argb, argb, argb, argb});
}

// Clips are written at 30 frames a second; at the starter song's 120 beats a minute a beat is
// 15 frames and a measure (one dance step of 2 s) 60.
constexpr float kFramesPerBeat = 15.0f;
constexpr float kPi = 3.14159265f;

// One moment of a clip: the turn of every bone (degrees about x, y, z, in that order) and how far
// the pelvis sinks.
struct SPose {
    std::array<std::array<float, 3>, kBones> turn{};
    float sink = 0;
};

using Quat = std::array<float, 4>; // x, y, z, w

Quat Mul(const Quat& a, const Quat& b)
{
    return {a[3] * b[0] + a[0] * b[3] + a[1] * b[2] - a[2] * b[1], a[3] * b[1] - a[0] * b[2] + a[1] * b[3] + a[2] * b[0],
            a[3] * b[2] + a[0] * b[1] - a[1] * b[0] + a[2] * b[3], a[3] * b[3] - a[0] * b[0] - a[1] * b[1] - a[2] * b[2]};
}

// The key of a turn as the clip file stores it (the sense of w opposite).
Quat TurnKey(const std::array<float, 3>& degrees)
{
    Quat q{0, 0, 0, 1};
    for (int axis = 0; axis < 3; ++axis) {
        const float half = degrees[axis] * kPi / 360.0f;
        Quat r{0, 0, 0, std::cos(half)};
        r[axis] = std::sin(half);
        q = Mul(q, r);
    }
    q[3] = -q[3];
    return q;
}

// A clip of `frames` frames sampled from `pose` every frame: every bone but the root gets a turn
// and its place, so that a clip also puts back the limbs an earlier clip moved.
template <typename PoseAt>
std::vector<uint8_t> SampledClip(float frames, PoseAt pose, float spineSway = 0.0f)
{
    std::vector<fixture::MotTrack> tracks(kBones - 1);
    for (int f = 0; f <= int(frames); ++f) {
        const float t = float(f);
        const SPose p = pose(t);
        for (int bone = 1; bone < kBones; ++bone) {
            fixture::MotTrack& track = tracks[bone - 1];
            track.frame = uint32_t(bone);
            track.rotationKeys.push_back({TurnKey(p.turn[bone]), t});
            float x = kBoneTable[bone].x, y = kBoneTable[bone].y;
            if (bone == kPelvis)
                y -= p.sink;
            if (bone == kSpine)
                x += spineSway * std::sin(2 * kPi * t / frames);
            track.translationKeys.push_back({{x, y, 0}, t});
        }
    }
    return fixture::WriteMot(tracks, frames);
}

// Near 1 on a beat, 0 half-way between two beats.
float OnBeat(float t)
{
    return 0.5f + 0.5f * std::cos(2 * kPi * t / kFramesPerBeat);
}

// A slow sway of the upper body by half a unit, so an idle is seen to play without moving the
// parts off the spots the pixel tests look at; the limbs hang at rest.
std::vector<uint8_t> IdleClip()
{
    return SampledClip(30.0f, [](float) { return SPose{}; }, 0.5f);
}

// Two steps a second: the legs swing from the hips, the knees bend on the leg behind, the arms
// swing against the legs.
std::vector<uint8_t> WalkClip()
{
    return SampledClip(30.0f, [](float t) {
        SPose p;
        const float s = std::sin(2 * kPi * t / 30.0f);
        p.turn[kLeftThigh][0] = 28 * s;
        p.turn[kRightThigh][0] = -28 * s;
        p.turn[kLeftCalf][0] = s < 0 ? -30 * s : 0;
        p.turn[kRightCalf][0] = s > 0 ? 30 * s : 0;
        p.turn[kLeftUpperArm][0] = -22 * s;
        p.turn[kRightUpperArm][0] = 22 * s;
        p.turn[kLeftForearm][0] = p.turn[kRightForearm][0] = -12;
        p.sink = 1.0f * std::fabs(s);
        return p;
    });
}

// The song's dance: one clip a measure (four beats), every clip moving arms and legs on the beat.
std::vector<uint8_t> DanceClip(int which)
{
    return SampledClip(4 * kFramesPerBeat, [which](float t) {
        SPose p;
        const float beat = OnBeat(t);
        const int count = int(t / kFramesPerBeat) % 4;          // which beat of the measure
        const float swing = std::sin(kPi * t / kFramesPerBeat); // one way on odd beats, back on even
        switch (which) {
        case 0: // arms thrown up and out on each beat, knees bouncing
            p.turn[kRightUpperArm][2] = 35 + 105 * beat;
            p.turn[kLeftUpperArm][2] = -(35 + 105 * beat);
            p.turn[kRightForearm][2] = 30 * beat;
            p.turn[kLeftForearm][2] = -30 * beat;
            p.turn[kLeftThigh][0] = p.turn[kRightThigh][0] = -18 * beat;
            p.turn[kLeftCalf][0] = p.turn[kRightCalf][0] = 32 * beat;
            p.sink = 3 * beat;
            break;
        case 1: // side steps left and right, the arms swinging and the body turning with them
            p.turn[kLeftThigh][2] = -25 * std::max(0.0f, swing);
            p.turn[kRightThigh][2] = 25 * std::max(0.0f, -swing);
            p.turn[kLeftUpperArm][0] = 40 * swing;
            p.turn[kRightUpperArm][0] = -40 * swing;
            p.turn[kLeftUpperArm][2] = -20;
            p.turn[kRightUpperArm][2] = 20;
            p.turn[kLeftForearm][0] = p.turn[kRightForearm][0] = -45;
            p.turn[kSpine][1] = 15 * swing;
            p.sink = 2 * beat;
            break;
        case 2: // the right arm high and waving, the left hand on the hip, hips swaying
            p.turn[kRightUpperArm][2] = 150;
            p.turn[kRightForearm][2] = 35 * swing;
            p.turn[kLeftUpperArm][2] = -40;
            p.turn[kLeftForearm][2] = 100;
            p.turn[kSpine][2] = 10 * swing;
            p.turn[kLeftThigh][2] = -8 * swing;
            p.turn[kRightThigh][2] = -8 * swing;
            p.turn[kLeftCalf][0] = p.turn[kRightCalf][0] = 20 * beat;
            p.sink = 2 * beat;
            break;
        default: // hands meeting in a clap on each beat, a kick on every beat, the legs taking turns
            p.turn[kRightUpperArm][0] = p.turn[kLeftUpperArm][0] = -70;
            p.turn[kRightUpperArm][2] = 10 + 40 * (1 - beat);
            p.turn[kLeftUpperArm][2] = -(10 + 40 * (1 - beat));
            p.turn[kRightForearm][1] = p.turn[kLeftForearm][1] = 0;
            (count % 2 ? p.turn[kRightThigh] : p.turn[kLeftThigh])[0] = -50 * std::fabs(swing);
            (count % 2 ? p.turn[kRightCalf] : p.turn[kLeftCalf])[0] = 30 * (1 - std::fabs(swing));
            break;
        }
        return p;
    });
}

} // namespace

std::string StarterDanceClipName(uint32_t segment)
{
    return "dance0" + std::to_string(segment % kStarterDanceClips + 1) + ".mot";
}

const std::vector<uint32_t>& StarterWalkCategories()
{
    // The default walk (6) and the forms' walk (29).
    static const std::vector<uint32_t> categories = {6, 29};
    return categories;
}

std::vector<uint8_t> StarterPoseClip()
{
    fixture::MotTrack track;
    track.frame = kSpine;
    track.translationKeys = {{{0, 10, 0}, 0.0f}, {{0, 10, 2}, 15.0f}, {{0, 10, 0}, 30.0f}};
    return fixture::WriteMot({track}, 30.0f);
}

std::vector<uint8_t> StarterBodySkeleton()
{
    std::vector<fixture::HrcFrame> f(kBones);
    for (int i = 0; i < kBones; ++i) {
        f[i].name = kBoneTable[i].name;
        f[i].local = fixture::Translation(kBoneTable[i].x, kBoneTable[i].y, 0);
    }
    f[kBip01].child = kPelvis;
    f[kPelvis].child = kSpine;
    f[kSpine].child = kSpine1;
    f[kSpine].sibling = kLeftThigh;
    f[kLeftThigh].sibling = kRightThigh;
    f[kLeftThigh].child = kLeftCalf;
    f[kRightThigh].child = kRightCalf;
    f[kLeftCalf].child = kLeftFoot;
    f[kRightCalf].child = kRightFoot;
    f[kSpine1].child = kNeck;
    f[kNeck].child = kHead;
    f[kNeck].sibling = kRightUpperArm;
    f[kRightUpperArm].sibling = kLeftUpperArm;
    f[kRightUpperArm].child = kRightForearm;
    f[kLeftUpperArm].child = kLeftForearm;
    f[kRightForearm].child = kRightHand;
    f[kLeftForearm].child = kLeftHand;
    return fixture::WriteHrc(f);
}

std::vector<uint8_t> StarterPartMesh(int slot, const std::string& texture)
{
    if (slot < 0 || slot >= kStarterPartSlots)
        return {};
    return PartMesh(slot, texture);
}

std::vector<uint8_t> StarterShowMesh(int slot, uint8_t sex, const std::string& texture)
{
    // The shop's tile frames a piece by its slot at 5.5 times, the point 240 (a man's coat), 220
    // (a woman's) or 150 (trousers) below the view's middle: a piece of about 13 x 13 about
    // 240 / 5.5 up fills the tile above its texts, the whole coat of a dancer would show as a strip of its waist.
    constexpr float kScale = 5.5f;
    if (slot == 2) {
        const float c = (sex == 1 ? 240.0f : 220.0f) / kScale;
        return BlocksMesh({{kBip01, {0, c + 2.5f, 0}, {4, 4, 2.5f}},
                           {kBip01, {0, c - 4, 0}, {3.5f, 2.5f, 2.2f}},
                           {kBip01, {-5.4f, c + 0.8f, 0}, {1.2f, 5.2f, 1.2f}},
                           {kBip01, {5.4f, c + 0.8f, 0}, {1.2f, 5.2f, 1.2f}}},
                          texture);
    }
    if (slot == 3) {
        const float c = 150.0f / kScale;
        return BlocksMesh({{kBip01, {0, c + 5, 0}, {4, 2, 2.4f}},
                           {kBip01, {-2.3f, c - 1.5f, 0}, {1.6f, 5, 1.6f}},
                           {kBip01, {2.3f, c - 1.5f, 0}, {1.6f, 5, 1.6f}}},
                          texture);
    }
    return {};
}

std::vector<uint8_t> StarterPartTexture(uint32_t argb)
{
    return Texture(argb);
}

const std::vector<std::string>& StarterBodySkeletons()
{
    static const std::vector<std::string> files = {"female.hrc", "womanbone.hrc", "male.hrc", "manbone.hrc"};
    return files;
}

uint32_t StarterPartColour(uint8_t sex, int slot)
{
    if (slot < 0 || slot >= kStarterPartSlots)
        return 0;
    return (sex == 1 ? kMenColours : kWomenColours)[slot];
}

uint32_t StarterPresetCoatColour(int preset, uint8_t sex)
{
    return preset < 0 || preset > 4 ? 0 : kPresetCoats[sex == 1 ? 1 : 0][preset];
}

const std::vector<std::pair<int32_t, std::string>>& StarterDancerDressRows()
{
    static const std::vector<std::pair<int32_t, std::string>> rows = [] {
        std::vector<std::pair<int32_t, std::string>> r;
        for (uint8_t sex : {uint8_t(1), uint8_t(0)})
            for (int slot = 0; slot < kStarterPartSlots; ++slot)
                r.emplace_back((sex == 1 ? 900001 : 900007) + slot, PartStem(sex, slot) + ".msh");
        for (uint8_t sex : {uint8_t(1), uint8_t(0)})
            for (int preset = 0; preset < 5; ++preset)
                for (int slot = 0; slot < kStarterPartSlots; ++slot) {
                    const int32_t id = kPresetItems[sex][preset][slot];
                    if (id == kNone || id >= 900001)
                        continue; // no piece, or a default part listed above
                    r.emplace_back(id, (slot == 2 ? PresetCoatStem(preset, sex) : PartStem(sex, slot)) + ".msh");
                }
        r.emplace_back(kStarterTrailBangleItem, std::string(kBangleStem) + ".msh");
        return r;
    }();
    return rows;
}

const std::vector<uint32_t>& StarterIdleCategories()
{
    // Playing seats (0), onlookers (3, 21, 33, 82) and the preset outfits' idles (17); the PK
    // match's opening (7), win (8) and lose (9) motions, played once: a duellist counts as back
    // in its idle, and the round's result is reported, only once such a motion has ended. The
    // room's emotes (36) are played once too: the dancer walks again when one has ended.
    static const std::vector<uint32_t> categories = {0, 3, 7, 8, 9, 17, 21, 33, 36, 82};
    return categories;
}

void AddStarterDancers(ArchiveWriter& archive)
{
    const std::vector<uint8_t> skeleton = StarterBodySkeleton();
    for (const std::string& file : StarterBodySkeletons())
        archive.Add(fixture::PackageMember(kAvatarPackage, file), skeleton);
    for (uint8_t sex : {uint8_t(0), uint8_t(1)}) {
        for (int slot = 0; slot < kStarterPartSlots; ++slot) {
            const std::string stem = PartStem(sex, slot);
            archive.Add(fixture::PackageMember(kAvatarPackage, stem + ".msh"), PartMesh(slot, stem + ".dds"));
            archive.Add(fixture::PackageMember(kAvatarPackage, stem + ".dds"), Texture(StarterPartColour(sex, slot)));
        }
        for (int preset = 0; preset < 5; ++preset) {
            const std::string stem = PresetCoatStem(preset, sex);
            archive.Add(fixture::PackageMember(kAvatarPackage, stem + ".msh"), PartMesh(2, stem + ".dds"));
            archive.Add(fixture::PackageMember(kAvatarPackage, stem + ".dds"),
                        Texture(StarterPresetCoatColour(preset, sex)));
        }
    }
    // The eye blink shows the blink faces of the player's skin colour on the face's block in turn
    // (open, half closed, closed); they keep the face's colour, so that a dancer's face stays its
    // colour instead of turning untextured white at its first blink.
    for (uint8_t sex : {uint8_t(0), uint8_t(1)}) {
        std::set<std::string> faces;
        for (int skin = 0; skin < avatar_tex::kSkinColors; ++skin)
            for (int step = 0; step < avatar_tex::kBlinkFaceCount; ++step)
                faces.insert(avatar_tex::BlinkFace(skin, step, sex == 1));
        for (const std::string& face : faces)
            archive.Add(fixture::PackageMember(kAvatarPackage, face), Texture(StarterPartColour(sex, 0)));
    }
    archive.Add(fixture::PackageMember(kAvatarPackage, std::string(kBangleStem) + ".msh"), BangleMesh());
    archive.Add(fixture::PackageMember(kAvatarPackage, std::string(kBangleStem) + ".dds"),
                Texture(kStarterBangleColour));
    std::set<std::string> clips; // a clip may stand in more than one list
    const auto addCategories = [&](const std::vector<uint32_t>& categories, const std::vector<uint8_t>& clip) {
        for (uint32_t category : categories)
            for (uint8_t male : {uint8_t(0), uint8_t(1)})
                for (const std::string& name : CMotionLib::CategoryClipNames(category, male))
                    if (clips.insert(name).second)
                        archive.Add(fixture::PackageMember(kMotionPackage, name), clip);
    };
    addCategories(StarterIdleCategories(), IdleClip());
    addCategories(StarterWalkCategories(), WalkClip());
    for (uint32_t i = 0; i < kStarterDanceClips; ++i)
        archive.Add(fixture::PackageMember(kMotionPackage, StarterDanceClipName(i)), DanceClip(int(i)));
}

} // namespace testsupport
