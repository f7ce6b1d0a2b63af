#pragma once
// Our layout and pictures of the item bag (`ItemDlg\`): the main window "WinItemMain" with the
// balances, the equipped panel, the cabinet, the tabs and the details, and over it every feature
// window the bag looks up (invitation, title chooser, banner, radar, avatar bag, lucky bag,
// nickname, growth lottery), hidden by the dialog. A feature window disables the main window
// while it shows, so each takes the main window's box, its panel at its own place under its
// controls. The starter set carries them; tests also write them as loose files.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kItemDlgLayoutMember = "ItemDlg\\ItemDlg.xml";
// The banner window's expression panel, a pop menu of the same folder.
constexpr const char* kItemPopMenuMember = "ItemDlg\\ItemPopMenu.xml";
constexpr int kPopMenuW = 220, kPopMenuH = 160;
// The avatar bag's slot tip (`Tips\AvatarTip.xml`): a window with its caption label.
constexpr const char* kAvatarTipFile = "AvatarTip.xml";
std::string AvatarTipLayout();
// Where the main window stands on the 800 x 600 screen, and its colours.
struct SItemDlgPlaces {
    int windowX = 40, windowY = 40, windowW = 720, windowH = 520;
};
constexpr uint32_t kItemDlgFrameColour = 0xFF2E6A8Cu;
constexpr uint32_t kItemDlgButtonColour = 0xFFD8E8F4u;
constexpr uint32_t kItemDlgSlotColour = 0xFF9CC3DAu;

std::string ItemDlgLayout();
std::string ItemPopMenuLayout();
// The folder's own pictures, the faces and panels at every size the layouts ask for among them;
// the starter set adds them to the folder's common pictures.
const std::vector<SFrontDoorPicture>& ItemDlgPictureList();
// Member name (below the UI package) and bytes of the folder's tables and pictures, the folder
// holding only the bag's own pictures (loose files of the tests).
std::vector<std::pair<std::string, std::vector<uint8_t>>> ItemDlgPictures();

// The growth lottery's award table of `Datas.bin`: levels 1 to 4, lines of one award for both
// sexes and of a male and a female award.
constexpr const char* kGrowLotteryAwardMember = "GrowLotteryAward.txt";
std::string StarterGrowLotteryAwards();

// The layout and the lottery's award table; the pictures go with the common folder's
// (StarterData.cpp).
void AddItemDlgData(ArchiveWriter& archive);
// Writes the layout and the pictures below `folder`/Datas/UI as the client reads loose files.
void WriteItemDlgFiles(const std::string& folder);

} // namespace testsupport
