#pragma once
// Our layout and pictures of the pet adventure result (`lobbydlg\RiskResultDlg.xml`): the window
// with the find's picture `ItemEquipped1`, its name `ItemName` and the buttons `next` and `ok`;
// the pictures of the demo's finds in `Item2D_Pack\`, named by their rows in `Datas\petdress.txt`.
// The starter set carries them; tests also read them from there.
#include <cstdint>
#include <string>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kRiskResultLayoutMember = "lobbydlg\\RiskResultDlg.xml";
// Where the window stands on the 800 x 600 screen, and its find picture inside it.
constexpr int kRiskResultX = 270, kRiskResultY = 180, kRiskResultW = 260, kRiskResultH = 220;
constexpr int kRiskPictureX = 90, kRiskPictureY = 30, kRiskPictureSide = 80;
constexpr uint32_t kRiskPanelColour = 0xFF2C3C54u;
// The finds that have a picture in the starter set (the demo's and the tests').
constexpr int32_t kRiskDemoFinds[] = {101127, 1090000, 1090900};
// The picture name of a find (its petdress.txt row) and its colour.
const char* RiskFindPictureName(int32_t itemId);
uint32_t RiskFindPictureColour(int32_t itemId);

std::string RiskResultLayout();
// The pictures in common folders (`lobbydlg\`, `Item2D_Pack\`).
const std::vector<SFrontDoorPicture>& PetDialogsPictureList();
// The layouts and `Datas\petdress.txt`.
void AddPetDialogsData(ArchiveWriter& archive);

} // namespace testsupport
