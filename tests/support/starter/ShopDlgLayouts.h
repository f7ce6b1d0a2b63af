#pragma once
// Our layouts of the shop's purchase dialogs (folder `ShopDlg\`): the buy form, the pet buy form
// with its naming stage, the gold-leaf form, the gift and pet-gift forms, the pack, pack-gift and
// on-sale forms, the buy-all and shopping-bag forms (three rows of lines), each with every control
// the dialogs look up, on the frame and button pictures of the starter set's `shopdlg\` folder
// (ShopDlgPictures, in ShopPictureList). The starter set carries them; tests also write them as loose files.
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;

// Where the dialogs' frame stands on the screen (the pixel test looks there), and the choice
// area inside it where the one-goods forms open their price, payment and friend lists.
struct SShopDlgPlaces {
    static constexpr int frameX = 200, frameY = 100, frameW = 400, frameH = 400;
    static constexpr int choiceX = 170, choiceY = 90, choiceW = 214, choiceH = 120;
};

// Member name below the UI package and text of each layout.
const std::vector<std::pair<std::string, std::string>>& ShopDlgLayouts();
// The pictures of the folder `shopdlg\` the layouts show, one per look and size.
const std::vector<SFrontDoorPicture>& ShopDlgPictures();
// Writes the layouts below `folder`/Datas/UI as the client reads loose files.
void WriteShopDlgFiles(const std::string& folder);

} // namespace testsupport
