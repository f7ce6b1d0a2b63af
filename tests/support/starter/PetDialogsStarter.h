#pragma once
// Our layout and pictures of the pet adventure result (`lobbydlg\RiskResultDlg.xml`): the window
// with the find's picture `ItemEquipped1`, its name `ItemName` and the buttons `next` and `ok`;
// the pictures of the demo's finds in `Item2D_Pack\`, named by their rows in `Datas\petdress.txt`.
// The growth wings dialog (`ChibangDlg\ChinbangDlg.xml`) with its pictures `IconE1..7`,
// `Icon1..8`, `task1..10`, `accomplish`, `Buy`, `experienceMap` and `empty` (each ".an").
// The player card's monster capture panel (`win_ec` in the card's layout, over the card) with its
// four cells and the not-met picture `PlayerInformationDlg\ec_mob_unknown.an`.
// The starter set carries them; tests also read them from there.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ArchiveWriter;
class LayoutWriter;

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

// The capture panel on the screen (the card's layout stands at 0, 0 of the screen): cell r (0..3)
// at (kCaptureCellX + r * kCaptureCellStep, kCaptureCellY) inside the panel; its model view at the
// cell's top, its lights in info windows 1 and 2 (light k at kCaptureLightX + k * kCaptureLightStep,
// at kCaptureLightY inside the info window, which stands at kCaptureInfoY in the cell).
constexpr int kCaptureX = 100, kCaptureY = 40, kCaptureW = 600, kCaptureH = 520;
constexpr int kCaptureCellX = 10, kCaptureCellY = 50, kCaptureCellStep = 140, kCaptureCellW = 130, kCaptureCellH = 360;
constexpr int kCaptureModelX = 5, kCaptureModelY = 5, kCaptureModelW = 120, kCaptureModelH = 150;
constexpr int kCaptureInfoY = 160, kCaptureLightX = 4, kCaptureLightY = 80, kCaptureLightStep = 20, kCaptureLightSide = 16;
constexpr uint32_t kCapturePanelColour = 0xFF243040u, kCaptureLightColour = 0xFF40F060u, kCaptureUnknownColour = 0xFF9060C0u;
// Writes the panel as a child window of the card's layout (drawn over the card: first).
void WriteMonsterCapturePanel(LayoutWriter& w);

constexpr const char* kWingsLayoutMember = "ChibangDlg\\ChinbangDlg.xml";
// The wings dialog on the screen, and its task rows (row r at kWingsRowY + r * kWingsRowStep).
constexpr int kWingsX = 150, kWingsY = 80, kWingsW = 500, kWingsH = 440;
constexpr int kWingsRowX = 200, kWingsRowY = 120, kWingsRowStep = 50;
constexpr uint32_t kWingsPanelColour = 0xFF30283Cu, kWingsTaskColour = 0xFF5080C0u, kWingsDoneColour = 0xFF40D080u;
std::string WingsLayout();

std::string RiskResultLayout();
// The pictures in common folders (`lobbydlg\`, `Item2D_Pack\`).
const std::vector<SFrontDoorPicture>& PetDialogsPictureList();
// How many of them the common unload drops (those of `ChibangDlg\`).
size_t PetDialogsUnloadedPictureCount();
// The layouts and `Datas\petdress.txt`.
void AddPetDialogsData(ArchiveWriter& archive);

} // namespace testsupport
