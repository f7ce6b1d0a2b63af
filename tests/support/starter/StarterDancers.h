#pragma once
// Dancers of the starter set, made by our own writers in the packages the client reads: the
// body skeletons ("female.hrc", "male.hrc" and the preset outfits' "womanbone.hrc",
// "manbone.hrc"), a low-poly person in six part meshes on that skeleton (face: head and neck;
// hair; coat: chest, waist and both sleeves; trousers: hips, thighs and calves; both hands; both
// shoes) for the default dress (900001..900006 men, 900007..900012 women) and the five preset
// outfits, the parts' one-colour textures, the rows of "Datas\dress.txt" that name them, idle
// clips for the categories the rooms play, a walk and the song's dance clips. Each block of a
// part is a rigid piece moved by its own bone, so the clips bend arms and legs; a part covers
// both sides of the body, so trying on one part changes nothing of the others. Parts are lit by
// their own emission, so a part shows its texture's colour whatever the scene's lights: pixel
// tests find a dancer by colour.
//
// The figure stands on its root, facing along z, in the bind pose: shoes 0..5 high, calves
// 4..20, thighs 18..36, hips 32..46, waist 44..58, chest 58..86 (x -9..9), the sleeves hanging
// at x +-10.5..15.5 from the shoulders (83) to the hands at (+-15, 50), the hands 45..51, the
// neck 89..97 and the head a cube of half side 6 about 2 above the head bone (100 high).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

constexpr float kStarterHeadHeight = 100.0f;
constexpr float kStarterFaceHalf = 6.0f;
constexpr float kStarterFaceRise = 2.0f; // the face box's centre above the head bone
constexpr int kStarterPartSlots = 6;     // face, hair, coat, trousers, hands, shoes

// The body skeleton every body file holds: Bip01, Bip01_Pelvis, Bip01_Spine, Bip01_Spine1,
// Bip01_Neck, Bip01_Head, Bip01_R_Hand, Bip01_L_Thigh, Bip01_R_Thigh, Bip01_L_Hand, then the
// limbs' Bip01_R_UpperArm, Bip01_L_UpperArm, Bip01_R_Forearm, Bip01_L_Forearm, Bip01_L_Calf,
// Bip01_R_Calf, Bip01_L_Foot, Bip01_R_Foot (the hands hang from the forearms, the thighs from
// the pelvis). The shop's skeletons are the same.
std::vector<uint8_t> StarterBodySkeleton();
// The body skeleton files, female ones first.
const std::vector<std::string>& StarterBodySkeletons();

// The colour (0xFFRRGGBB) of a default part (slots 0..5) by sex (1 man).
uint32_t StarterPartColour(uint8_t sex, int slot);
// The coat colour of preset outfit 0..4 by sex; its other pieces take the default parts' colours.
uint32_t StarterPresetCoatColour(int preset, uint8_t sex);

// The mesh of part slot 0..5 in the default shape, showing `texture`; the one-colour 2 x 2
// texture of a part.
std::vector<uint8_t> StarterPartMesh(int slot, const std::string& texture);
// A coat's (slot 2) or trousers' (slot 3) picture on a shop tile (the goods' "show" mesh,
// `<stem>_.x`): the piece alone, small, where the tile's framing of its slot looks; empty for
// the other slots.
std::vector<uint8_t> StarterShowMesh(int slot, uint8_t sex, const std::string& texture);
std::vector<uint8_t> StarterPartTexture(uint32_t argb);

// The bangle 阿杰 wears in the demo's room 1: a small silver box at the left hand
// ("starter_man_Bangle.msh", whose word puts it in the bangle slot). Its hand trail drops effect
// 736 (StarterEffects) at both hands.
constexpr int32_t kStarterTrailBangleItem = 102046;
constexpr uint32_t kStarterBangleColour = 0xFFC0C0C0;

// Item id and file name of each dancer row of "Datas\dress.txt".
const std::vector<std::pair<int32_t, std::string>>& StarterDancerDressRows();
// The categories the fixture fills with its idle clip (both sexes, every clip of each list):
// the idles, and the duel moments and room emotes that play once.
const std::vector<uint32_t>& StarterIdleCategories();

// The walking categories the fixture fills with its walk (both sexes).
const std::vector<uint32_t>& StarterWalkCategories();

// The song's dance: four clips of one measure (2 s at 120 beats a minute) that move arms and
// legs on each beat, named "dance01.mot".."dance04.mot"; segment i of the starter song's dance
// plays clip i % 4.
constexpr uint32_t kStarterDanceClips = 4;
std::string StarterDanceClipName(uint32_t segment);

// A one-second pose (30 frames at 30 a second) of the body skeleton: the upper body leans
// forward by two units and back, so that a pose played once is seen to end.
std::vector<uint8_t> StarterPoseClip();

// Adds the body skeletons, part meshes and textures ("Avatar\...") and the idle, walk and dance
// clips ("Motion\...").
void AddStarterDancers(ArchiveWriter& archive);

} // namespace testsupport
