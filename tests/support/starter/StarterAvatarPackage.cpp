/*
 * Supplies the shop skeletons in two forms, as archive members or as loose files under a folder,
 * with the same body skeleton bytes under every name. The archive form also brings the dancers'
 * meshes, textures and clips; the loose form writes skeletons only.
 */
#include "support/starter/StarterAvatarPackage.h"

#include <filesystem>

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"
#include "support/starter/StarterDancers.h"

namespace testsupport {

const std::vector<std::string>& StarterAvatarSkeletons()
{
    static const std::vector<std::string> files = {"wshop0002.hrc", "mshop0002.hrc", "wshop0001.hrc",
                                                   "mshop0001.hrc", "mshop0003.hrc"};
    return files;
}

void AddStarterAvatarPackage(ArchiveWriter& archive)
{
    // The shop's figures wear the same parts as the dancers, so they stand on the same bones.
    const std::vector<uint8_t> skeleton = StarterBodySkeleton();
    for (const std::string& file : StarterAvatarSkeletons())
        archive.Add("Avatar\\" + file, skeleton);
    // This adds the four body skeletons itself, so the loop above keeps to the shop names.
    AddStarterDancers(archive);
}

bool WriteStarterAvatarFiles(const std::string& folder)
{
    const std::filesystem::path dir = std::filesystem::path(folder) / "Datas" / "Avatar";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::vector<uint8_t> body = StarterBodySkeleton();
    // A folder that already exists is no error here.
    bool ok = !error;
    // The write stands left of `&& ok`, so one failed file does not keep the later ones from being
    // written.
    for (const std::string& file : StarterAvatarSkeletons())
        ok = WriteBytes((dir / file).string(), body) && ok;
    for (const std::string& file : StarterBodySkeletons())
        ok = WriteBytes((dir / file).string(), body) && ok;
    return ok;
}

} // namespace testsupport
