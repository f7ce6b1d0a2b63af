#include "support/starter/StarterDancers.h"

#include <array>
#include <set>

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

enum EBone { kBip01, kPelvis, kSpine, kSpine1, kNeck, kHead, kRightHand, kLeftThigh, kRightThigh, kLeftHand, kBones };

// Where each part slot's box sits: its bone, its centre in the bone's frame and its half side.
struct SPartBox {
    EBone bone;
    std::array<float, 3> centre;
    float half;
    const char* word;
};
constexpr SPartBox kParts[kStarterPartSlots] = {
    {kHead, {0, kStarterFaceRise, 0}, kStarterFaceHalf, "face"},
    {kHead, {0, 11, 2}, 4, "hair"},
    {kSpine1, {0, -2, 0}, 10, "coat"},
    {kPelvis, {0, -10, 0}, 8, "pant"},
    {kRightHand, {0, 0, 0}, 3, "hand"},
    {kBip01, {0, 4, 0}, 4, "shoes"},
};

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
    return std::string("starter_") + SexWord(sex) + "_" + kParts[slot].word;
}

std::string PresetCoatStem(int preset, uint8_t sex)
{
    return "starter_preset" + std::to_string(preset) + "_" + SexWord(sex) + "_coat";
}

// Lit by its emission alone: the texture's colour whatever the lights.
std::vector<uint8_t> PartMesh(int slot, const std::string& texture)
{
    SMeshFilePart p = fixture::BoxPart(kParts[slot].centre, kParts[slot].half, texture);
    p.materials[0].d3d = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0};
    p.subsets[0].frameIds = {int32_t(kParts[slot].bone)};
    return fixture::WriteMsh({p});
}

constexpr const char* kBangleStem = "starter_man_Bangle";

std::vector<uint8_t> BangleMesh()
{
    SMeshFilePart p = fixture::BoxPart({0, 0, 0}, 2, std::string(kBangleStem) + ".dds");
    p.materials[0].d3d = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0};
    p.subsets[0].frameIds = {int32_t(kLeftHand)};
    return fixture::WriteMsh({p});
}

std::vector<uint8_t> Texture(uint32_t argb)
{
    return DdsArgb(2, 2, {argb, argb, argb, argb});
}

// A slow sway of the upper body by half a unit, so an idle is seen to play without moving
// the parts off the spots the pixel tests look at.
std::vector<uint8_t> IdleClip()
{
    fixture::MotTrack track;
    track.frame = kSpine;
    track.translationKeys = {{{0, 10, 0}, 0.0f}, {{0.5f, 10, 0}, 15.0f}, {{0, 10, 0}, 30.0f}};
    return fixture::WriteMot({track}, 30.0f);
}

} // namespace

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
    const char* names[kBones] = {"Bip01",         "Bip01_Pelvis",  "Bip01_Spine", "Bip01_Spine1",
                                 "Bip01_Neck",    "Bip01_Head",    "Bip01_R_Hand", "Bip01_L_Thigh",
                                 "Bip01_R_Thigh", "Bip01_L_Hand"};
    const float at[kBones][2] = {{0, 0},   {0, 40},  {0, 10}, {0, 15}, {0, 20},
                                 {0, 15},  {15, -15}, {-6, -5}, {6, -5}, {-15, -15}};
    for (int i = 0; i < kBones; ++i) {
        f[i].name = names[i];
        f[i].local = fixture::Translation(at[i][0], at[i][1], 0);
    }
    f[kBip01].child = kPelvis;
    f[kPelvis].child = kSpine;
    f[kSpine].child = kSpine1;
    f[kSpine].sibling = kLeftThigh;
    f[kLeftThigh].sibling = kRightThigh;
    f[kSpine1].child = kNeck;
    f[kNeck].child = kHead;
    f[kNeck].sibling = kRightHand;
    f[kRightHand].sibling = kLeftHand;
    return fixture::WriteHrc(f);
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
    archive.Add(fixture::PackageMember(kAvatarPackage, std::string(kBangleStem) + ".msh"), BangleMesh());
    archive.Add(fixture::PackageMember(kAvatarPackage, std::string(kBangleStem) + ".dds"),
                Texture(kStarterBangleColour));
    const std::vector<uint8_t> clip = IdleClip();
    std::set<std::string> clips; // a clip may stand in more than one list
    for (uint32_t category : StarterIdleCategories())
        for (uint8_t male : {uint8_t(0), uint8_t(1)})
            for (const std::string& name : CMotionLib::CategoryClipNames(category, male))
                if (clips.insert(name).second)
                    archive.Add(fixture::PackageMember(kMotionPackage, name), clip);
}

} // namespace testsupport
