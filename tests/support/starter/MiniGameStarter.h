#pragma once
// Our layouts of the garden's two mini-games in `MiniGame\`: `PlantGameDlg.xml` (the start panel
// with the difficulty boxes, the game panel with two tracks of pots, bars and result pictures,
// five lives, the target label and the press effects) and `WormGameDlg.xml` (the difficulty
// panel, the hit-point panel, the worm field `BUNote` with its six lane markers, the caught bar
// and the two logo effects). Both cover the screen; their pictures are plain colour blocks.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kMiniGameFolder = "MiniGame\\";
constexpr const char* kPlantGameLayoutMember = "MiniGame\\PlantGameDlg.xml";
constexpr const char* kWormGameLayoutMember = "MiniGame\\WormGameDlg.xml";

// The plant game's tracks: where each pot starts (the layout's `Flower_progress%d`), and the
// target label's box (its middle is the target).
constexpr int kPlantTrackX[2] = {700, 700}, kPlantTrackY[2] = {60, 120};
constexpr int kPlantTargetX = 200, kPlantTargetW = 100;
// The press effects' length on their 20 ms steps.
constexpr int kPlantPressMs = 100;

// The worm field's box, column width and lane spacing; the worm picture's colour.
constexpr int kWormFieldX = 100, kWormFieldY = 150, kWormFieldW = 600, kWormFieldH = 300;
constexpr int kWormColumnWidth = 16, kWormLaneSpacing = 40;
constexpr uint32_t kWormColour = 0xFF30C040u;
// The logos' length.
constexpr int kWormLogoMs = 200;

std::string PlantGameLayout();
std::string WormGameLayout();
// Both layouts: (member, text).
std::vector<std::pair<std::string, std::string>> MiniGameLayouts();
// The pictures of `MiniGame\` the layouts use, the worm's frames among them.
const std::vector<SFrontDoorPicture>& MiniGamePictures();

} // namespace testsupport
