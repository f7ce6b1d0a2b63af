#include "support/starter/RoomStarter.h"

#include "support/files/ArchiveWriter.h"
#include "support/files/ImageFixtures.h"

namespace testsupport {

const std::vector<std::string>& RoomFolders()
{
    static const std::vector<std::string> folders = {
        "room\\",        "roomdlg\\",      "invitedlg\\",   "Bubble2\\", "myhousedlg\\", "MoveUpHelp\\", "CheerbandDlg\\",
        "SuperCallDlg\\", "InterMotion\\", "Baby\\",        "Plant\\",   "PlantExpr\\",  "PlantTip\\",
    };
    return folders;
}

uint32_t RoomLoadingColour(int n)
{
    static const uint32_t colours[4] = {0xFFE04030u, 0xFF30C050u, 0xFF3050E0u, 0xFFE0C020u};
    return colours[(n - 1) & 3];
}

void AddRoomStarterFiles(ArchiveWriter& archive)
{
    const uint32_t w = kRoomLoadingWidth, h = kRoomLoadingHeight;
    for (int n = 1; n <= 4; ++n) {
        std::vector<uint32_t> pixels(size_t(w) * h, RoomLoadingColour(n));
        for (uint32_t x = 0; x < w; ++x)
            pixels[x] = pixels[size_t(h - 1) * w + x] = 0xFFFFFFFFu;
        for (uint32_t y = 0; y < h; ++y)
            pixels[size_t(y) * w] = pixels[size_t(y) * w + w - 1] = 0xFFFFFFFFu;
        archive.Add("Loading\\LoadingS_" + std::to_string(n) + ".png", PngBytes(w, h, pixels));
    }
}

} // namespace testsupport
