#pragma once
// Dancers of the starter set, made by our own writers in the packages the client reads: the
// body skeletons ("female.hrc", "male.hrc" and the preset outfits' "womanbone.hrc",
// "manbone.hrc"), one box per body part at its bone (face, hair, coat, trousers, hands, shoes)
// for the default dress (900001..900006 men, 900007..900012 women) and the five preset
// outfits, the parts' one-colour textures, the rows of "Datas\dress.txt" that name them, and
// idle clips for the categories the rooms play. Parts are lit by their own emission, so a part
// shows its texture's colour whatever the scene's lights: pixel tests find a dancer by colour.
//
// The figure stands on its root: shoes 0..8 high, trousers 20..40, coat 50..75, hands at the
// right (x 15, y 50) and the left hand opposite it (x -15), the face a box of half side 6 about
// 2 above the head bone (100 high).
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
// Bip01_Neck, Bip01_Head, Bip01_R_Hand, Bip01_L_Thigh, Bip01_R_Thigh, Bip01_L_Hand.
std::vector<uint8_t> StarterBodySkeleton();
// The body skeleton files, female ones first.
const std::vector<std::string>& StarterBodySkeletons();

// The colour (0xFFRRGGBB) of a default part (slots 0..5) by sex (1 man).
uint32_t StarterPartColour(uint8_t sex, int slot);
// The coat colour of preset outfit 0..4 by sex; its other pieces take the default parts' colours.
uint32_t StarterPresetCoatColour(int preset, uint8_t sex);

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

// A one-second pose (30 frames at 30 a second) of the body skeleton: the upper body leans
// forward by two units and back, so that a pose played once is seen to end.
std::vector<uint8_t> StarterPoseClip();

// Adds the body skeletons, part meshes and textures ("Avatar\...") and the idle clips
// ("Motion\...").
void AddStarterDancers(ArchiveWriter& archive);

} // namespace testsupport
