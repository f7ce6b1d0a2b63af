#include "support/starter/RoomStarter.h"

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"
#include "support/files/StageSceneWriter.h"
#include "support/starter/GameplayPictures.h"
#include "system/stage/StageScene.h"

namespace testsupport {

const std::vector<std::string>& RoomFolders()
{
    static const std::vector<std::string> folders = {
        "room\\",        "roomdlg\\",      "invitedlg\\",   "myhousedlg\\", "MoveUpHelp\\", "CheerbandDlg\\",
        "SuperCallDlg\\", "InterMotion\\", "Baby\\",        "Plant\\",
        // The house photo's booth folder, which its background routine loads.
        "PhotoSticker\\",
        // PlantExpr\ and PlantTip\ hold the garden's own lists (HouseStarter).
    };
    return folders;
}

uint32_t RoomLoadingColour(int n)
{
    static const uint32_t colours[4] = {0xFFE04030u, 0xFF30C050u, 0xFF3050E0u, 0xFFE0C020u};
    return colours[(n - 1) & 3];
}

const std::vector<SGameplayPicture>& RoomFramePictures()
{
    static const std::vector<SGameplayPicture> pictures = [] {
        std::vector<SGameplayPicture> p;
        // The speech bubbles: the input's size icons, the bubbles of the eleven size classes.
        const std::string bubble = "Bubble2\\";
        p.push_back({bubble, "empty.an", 4, 4, 1, 0x00000000u});
        p.push_back({bubble, "addani.an", 16, 16, 2, 0xFFFFFFFFu});
        for (int n = 1; n <= 11; ++n) {
            const std::string k = std::to_string(n);
            p.push_back({bubble, "T" + k + ".an", 16, 16, 1, 0xFFE0E0E0u});
            p.push_back({bubble, "N" + k + ".an", 171, 111, 1, kRoomBubbleColour});
            p.push_back({bubble, k + ".an", 171, 111, 1, kRoomBubbleColour});
        }
        // The angel badges: sixteen small and sixteen big, the effects around them.
        const std::string angel = "AngelBadge\\";
        p.push_back({angel, "empty.an", 4, 4, 1, 0x00000000u});
        p.push_back({angel, "Angel_Badge_Small.an", 24, 24, 16, 0xFFF0C040u});
        p.push_back({angel, "Angel_Badge_Big.an", 48, 48, 16, 0xFFF0C040u});
        for (int n = 1; n <= 15; ++n)
            p.push_back({angel, "angel_eft" + std::to_string(n) + ".an", 45, 45, 2, 0x80FFFFFFu});
        p.push_back({angel, "empty_eft.an", 45, 45, 1, 0x00000000u});
        return p;
    }();
    return pictures;
}

void AddRoomStarterFiles(ArchiveWriter& archive)
{
    for (const auto& [member, bytes] : PictureFolderFiles(RoomFramePictures()))
        archive.Add("UI\\" + member, bytes);
    const uint32_t w = kRoomLoadingWidth, h = kRoomLoadingHeight;
    for (int n = 1; n <= 4; ++n) {
        std::vector<uint32_t> pixels(size_t(w) * h, RoomLoadingColour(n));
        for (uint32_t x = 0; x < w; ++x)
            pixels[x] = pixels[size_t(h - 1) * w + x] = 0xFFFFFFFFu;
        for (uint32_t y = 0; y < h; ++y)
            pixels[size_t(y) * w] = pixels[size_t(y) * w + w - 1] = 0xFFFFFFFFu;
        archive.Add("Loading\\LoadingS_" + std::to_string(n) + ".png", PngBytes(w, h, pixels));
    }
    // The room stage's walk mask (scene 52, 778 x 755 cells): every cell walkable, so that the
    // dancers walk over the stage by the arrow keys and by the server's relayed walks.
    constexpr uint32_t kCells = 778u * 755u;
    constexpr uint32_t kWords = (kCells + 31) / 32;
    fixture::StageSceneWriter stage(archive);
    stage.AddMask(CStageScene::GetPackageName(kRoomStageScene), "mask.msk",
                  fixture::MaskBytes(kCells, kWords, 0, std::vector<uint32_t>(kWords, 0xFFFFFFFFu)));
}

} // namespace testsupport
