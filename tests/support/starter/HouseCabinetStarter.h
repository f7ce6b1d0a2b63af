#pragma once
// Our layouts of the house wardrobe (`MyHouseDlg\HouseCabinetDlg.xml`) and its slot pop menu
// (`MyHouseDlg\PopMenu.xml`). The window holds the player's view on the left; the tabs, the
// eighteen category labels (each class page's labels on one row), the class arrows, the 3 x 3
// item slots with their views, marks and count labels, the paging, the balances and the buttons
// on the right; the renewal and gift pack windows with every control the wardrobe looks up.
// The slot buttons' face is clear, so that the views under them show. Pictures live in
// `MyHouseDlg\`, one colour each, and two item pictures in `Item2D_Pack\`.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kHouseCabinetLayoutMember = "MyHouseDlg\\HouseCabinetDlg.xml";
constexpr const char* kHouseCabinetPopMenuMember = "MyHouseDlg\\PopMenu.xml";
// The split dialog's layout and the per-part texts it reads from `Datas.bin`.
constexpr const char* kAvtDepartLayoutMember = "MyHouseDlg\\AvtDepartDlg.xml";
constexpr const char* kAvatarDepartMember = "AvatarDepart.txt";
constexpr int kDepartX = 200, kDepartY = 150, kDepartW = 400, kDepartH = 290;
constexpr int kCabinetX = 60, kCabinetY = 40, kCabinetW = 680, kCabinetH = 520;
// Slot i (0..8) inside the window: row i / 3, column i % 3.
constexpr int kCabinetSlotX = 240, kCabinetSlotY = 110, kCabinetSlotW = 130, kCabinetSlotH = 100;
constexpr int kCabinetSlotStepX = 140, kCabinetSlotStepY = 110;
constexpr uint32_t kCabinetPanelColour = 0xFF2E3A58u;
constexpr uint32_t kCabinetEquipColour = 0xFFF0C020u;
// The picture-only items the starter set has pictures of, their dress rows' names and colours.
constexpr int32_t kCabinetPictureItems[] = {1421, 1432};
const char* CabinetPictureName(int32_t itemId);
uint32_t CabinetPictureColour(int32_t itemId);

std::string HouseCabinetLayout();
std::string HouseCabinetPopMenuLayout();
std::string AvtDepartLayout();
std::string AvatarDepartText();
const std::vector<SFrontDoorPicture>& HouseCabinetPictures();

} // namespace testsupport
