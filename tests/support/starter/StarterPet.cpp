#include "support/starter/StarterPet.h"

#include <string>
#include <vector>

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"

namespace testsupport {

namespace {
constexpr const char* kBodyMesh = "starter_pet_body_1.msh";
constexpr const char* kBodyTexture = "starter_pet_body.dds";
// The kind's body coat (one of the seven body items the pet builder gives kind 1000120).
constexpr int32_t kBodyItem = 1051302;
// The baby's mesh (no growth stage in its name) on the boy's first body item.
constexpr const char* kBabyMesh = "starter_baby_body.msh";
constexpr int32_t kBabyBodyItem = 1110000;
constexpr float kBabySide = 16;

// A skeleton and one box on it, `side` units high and standing on the ground, lit by its emission
// alone so that it shows its texture's colour whatever the lights; `folder` ends with a backslash.
void AddStandInModel(ArchiveWriter& archive, const std::string& folder, const std::string& skeleton,
                     const std::string& mesh, const std::string& texture, float side, uint32_t colour)
{
    // The bone names the rooms look up to place the companion's name over its head.
    std::vector<fixture::HrcFrame> frames = fixture::ThreeBoneFrames();
    frames[1].name = "Bip01_Spine";
    frames[2].name = "Bip01_Head";
    archive.Add(folder + skeleton, fixture::WriteHrc(frames));
    SMeshFilePart body = fixture::BoxPart({0, side / 2, 0}, side / 2, texture);
    body.materials[0].d3d = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0};
    archive.Add(folder + mesh, fixture::WriteMsh({body}));
    archive.Add(folder + texture, DdsArgb(2, 2, {colour, colour, colour, colour}));
}
} // namespace

void AddStarterPet(ArchiveWriter& archive)
{
    AddStandInModel(archive, "petavatar\\", "tianshixiong_bone_1.hrc", kBodyMesh, kBodyTexture, 16, kStarterPetColour);
}

void AddStarterBaby(ArchiveWriter& archive)
{
    AddStandInModel(archive, "Baby\\BabyAvatar\\", "1100000_baobaoman.hrc", kBabyMesh, "starter_baby_body.dds", kBabySide,
                    kStarterBabyColour);
    archive.Add("Baby\\babydress.txt", std::to_string(kBabyBodyItem) + " " + kBabyMesh + "\r\n");
}

std::string StarterPetDressRows()
{
    return std::to_string(kBodyItem) + " " + kBodyMesh + "\r\n";
}

} // namespace testsupport
