#pragma once
// Our own layouts of the shop (states 14 and 20): the screen `Shop\Shop.xml` with every control
// the shop looks up (tabs along the top, the tab panels and the goods, suit and recommended
// tiles on the left, the avatars and money on the right), the community hall's pop menus
// `StateCommunityHall\PopMenu.xml` the shop opens, the shop's picture folders and its pictures.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kShopLayoutMember = "Shop\\Shop.xml";
constexpr const char* kShopPopMenuMember = "StateCommunityHall\\PopMenu.xml";

// Where the panels stand on the screen (the pixel tests look there) and their colours.
struct SShopPlaces {
    int panelX = 8, panelY = 34, panelW = 470, panelH = 28; // the tab panels (Exclusive ...)
    int listX = 8, listY = 112, listW = 470, listH = 340;    // normalwin, suitwin, Elaboratewin
    // The first column of goods tiles, so far into the list that a hovered tile's model stays on
    // the screen: its view grows and moves up and left by up to 0.175 of its size (19 pixels of
    // 108), and a model's view that leaves the screen is not drawn at all. The tiles stand in two
    // rows of four, 112 x 164, 116 and 168 apart.
    int tileX = 10, tileY = 4;
};
constexpr uint32_t kShopBackColour = 0xFF1C2A44u;
constexpr uint32_t kShopPanelColour = 0xFF6A3C8Cu;
constexpr uint32_t kShopElaborateColour = 0xFF2C8C5Au;
constexpr uint32_t kShopFlashSaleColour = 0xFF8CB4D8u; // the flash-sale panel, light so its labels show
constexpr uint32_t kShopMoneyFaceColour = 0xFFE8C030u; // PetExpr\money.an
constexpr uint32_t kShopDlgFrameColour = 0xFF3A5A78u;  // shopdlg\shopdlg_frame
constexpr uint32_t kShopDlgButtonColour = 0xFFD8A850u; // shopdlg\shopdlg_button

// Every control name of the shop screen.
const std::vector<std::string>& ShopScreenControls();
std::string ShopScreenLayout();
std::string ShopPopMenuLayout();
// UI folders the shop loads that other starter lists may not hold.
const std::vector<std::string>& ShopFolders();
// The screen's pictures in the folder `shop\` and the pet companion's `PetExpr\money.an`.
const std::vector<SFrontDoorPicture>& ShopPictureList();

} // namespace testsupport
