#pragma once
// The starter set's stand-in pet: kind 1000120 at growth stage 1 (the demo's pet dialog lists
// one) as a three-bone skeleton `petavatar\tianshixiong_bone_1.hrc` with one box for its body
// item 1051302 (`starter_pet_body_1.msh`, lit by its own emission in `kStarterPetColour`), and
// the body item's row of the pet dress table. Rooms then draw a seat's pet as a coloured box
// behind its owner.
#include <cstdint>
#include <string>

class ArchiveWriter;

namespace testsupport {

constexpr int32_t kStarterPetKind = 1000120;
constexpr uint8_t kStarterPetStage = 1;
constexpr uint32_t kStarterPetColour = 0xFFFF8000u;
// The mood picture over a pet (`PetExpr\expr0.an` of the lobby's pictures), one colour.
constexpr uint32_t kStarterPetMoodColour = 0xFFFF40FFu;
// The companion icons among the lobby's common pictures: `expr0.an` and `expr11.an` .. `expr14.an`.
constexpr unsigned kStarterPetIconPictures = 5;

// The skeleton, the body mesh and its texture into the pet avatar package.
void AddStarterPet(ArchiveWriter& archive);
// The body item's line of `Datas\petdress.txt` ("1051302 starter_pet_body_1.msh\r\n").
std::string StarterPetDressRows();

// The stand-in baby: kind 1100000 (the boy) as the three-bone skeleton
// `Baby\BabyAvatar\1100000_baobaoman.hrc` in `Datas\Baby\BabyAvatar.bin` with one box for the
// boy's first body item 1110000 (`starter_baby_body.msh`, lit by its own emission in
// `kStarterBabyColour`), and that item's row of `Datas\Baby\babydress.txt`. The baby dialog then
// draws the born baby as a coloured box.
constexpr int32_t kStarterBabyKind = 1100000;
constexpr uint32_t kStarterBabyColour = 0xFF30E0E0u;
void AddStarterBaby(ArchiveWriter& archive);

} // namespace testsupport
