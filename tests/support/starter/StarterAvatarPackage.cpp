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

namespace {
// A standing figure's three bones under the names the avatars look up: the head 100 above the
// feet, so that what the scenes keep over a dancer's head (the room's plates) stands on screen.
std::vector<uint8_t> StarterSkeleton()
{
    std::vector<fixture::HrcFrame> f = fixture::ThreeBoneFrames();
    f[1].name = "Bip01_Spine";
    f[1].local = fixture::Translation(0, 60, 0);
    f[2].name = "Bip01_Head";
    f[2].local = fixture::Translation(0, 40, 0);
    return fixture::WriteHrc(f);
}
} // namespace

void AddStarterAvatarPackage(ArchiveWriter& archive)
{
    const std::vector<uint8_t> skeleton = StarterSkeleton();
    for (const std::string& file : StarterAvatarSkeletons())
        archive.Add("Avatar\\" + file, skeleton);
    AddStarterDancers(archive);
}

bool WriteStarterAvatarFiles(const std::string& folder)
{
    const std::filesystem::path dir = std::filesystem::path(folder) / "Datas" / "Avatar";
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::vector<uint8_t> skeleton = StarterSkeleton();
    bool ok = !error;
    for (const std::string& file : StarterAvatarSkeletons())
        ok = WriteBytes((dir / file).string(), skeleton) && ok;
    const std::vector<uint8_t> body = StarterBodySkeleton();
    for (const std::string& file : StarterBodySkeletons())
        ok = WriteBytes((dir / file).string(), body) && ok;
    return ok;
}

} // namespace testsupport
