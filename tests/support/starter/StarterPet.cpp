#include "support/starter/StarterPet.h"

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
} // namespace

void AddStarterPet(ArchiveWriter& archive)
{
    archive.Add("petavatar\\tianshixiong_bone_1.hrc", fixture::WriteHrc(fixture::ThreeBoneFrames()));
    // A box 16 units high standing on the ground, lit by its emission alone so that it shows
    // its texture's colour whatever the lights.
    SMeshFilePart body = fixture::BoxPart({0, 8, 0}, 8, kBodyTexture);
    body.materials[0].d3d = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0};
    archive.Add(std::string("petavatar\\") + kBodyMesh, fixture::WriteMsh({body}));
    archive.Add(std::string("petavatar\\") + kBodyTexture,
                DdsArgb(2, 2, {kStarterPetColour, kStarterPetColour, kStarterPetColour, kStarterPetColour}));
}

std::string StarterPetDressRows()
{
    return std::to_string(kBodyItem) + " " + kBodyMesh + "\r\n";
}

} // namespace testsupport
