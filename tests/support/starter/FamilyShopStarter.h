#pragma once
// Our own layout of the family shop (state 25): the screen `FamilyShop\FamilyShop.xml` with every
// control and effect the shop looks up (the page tabs, four goods slots and the page strip on the
// left, the preview area on the right, the ways out along the top; the pay, preview and family
// mail windows over them), and the pictures of the folder `FamilyShop\`: the screen's blocks, the
// goods pictures of the starter goods file (`SignIn_small\check%d.png` ... `Prop_small\prop%d.png`)
// and the furniture pictures of the preview window.
#include <cstdint>
#include <string>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

constexpr const char* kFamilyShopLayoutMember = "FamilyShop\\FamilyShop.xml";

// Every control and every effect name of the screen.
const std::vector<std::string>& FamilyShopControls();
const std::vector<std::string>& FamilyShopEffects();
std::string FamilyShopLayout();
const std::vector<std::string>& FamilyShopFolders();
const std::vector<SFrontDoorPicture>& FamilyShopPictures();

// Where slot n (0..3) stands on the screen, its owned mark and its buy button (the pixel test
// looks there), and their colours.
struct SFamilyShopBox {
    int x, y, w, h;
};
SFamilyShopBox FamilyShopSlotBox(int slot);
SFamilyShopBox FamilyShopOwnedBox(int slot);
SFamilyShopBox FamilyShopBuyBox(int slot);
constexpr uint32_t kFamilyShopBackColour = 0xFF283018u;
constexpr uint32_t kFamilyShopSlotColour = 0xFF3C5068u;
constexpr uint32_t kFamilyShopOwnedColour = 0xFFE03030u;
constexpr uint32_t kFamilyShopBuyColour = 0xFF40B040u;
// The colour of goods picture n (1 based) of page p (1..6).
uint32_t FamilyShopGoodsColour(int page, int n);

} // namespace testsupport
