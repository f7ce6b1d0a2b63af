#include "support/starter/StarterAvatarPackage.h"

#include <filesystem>

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/SceneFiles.h"

namespace testsupport {

const std::vector<std::string>& StarterAvatarSkeletons()
{
    static const std::vector<std::string> files = {"wshop0002.hrc", "mshop0002.hrc", "wshop0001.hrc", "mshop0001.hrc",
                                                   "mshop0003.hrc", "female.hrc",    "male.hrc"};
    return files;
}

void AddStarterAvatarPackage(ArchiveWriter& archive)
{
    const std::vector<uint8_t> skeleton = fixture::WriteHrc(fixture::ThreeBoneFrames());
    for (const std::string& file : StarterAvatarSkeletons())
        archive.Add("Avatar\\" + file, skeleton);
}

bool WriteStarterAvatarFiles(const std::string& folder)
{
    const std::filesystem::path dir = std::filesystem::path(folder) / "Datas" / "Avatar";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::vector<uint8_t> skeleton = fixture::WriteHrc(fixture::ThreeBoneFrames());
    bool ok = !error;
    for (const std::string& file : StarterAvatarSkeletons())
        ok = WriteBytes((dir / file).string(), skeleton) && ok;
    return ok;
}

} // namespace testsupport
