#pragma once
// Our layout of the rainbow task dialog (`RainbowDlg\RainbowDlg.xml`): the window with its seven
// cups (each a picture of its colour) and their colour names, the four pages (transform, task A,
// task B, completed), the colour texts, the cool-down clock, the red count and the buttons. Its
// pictures live in the common folder `RainbowDlg\`, at the sizes the controls show them.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kRainbowDlgLayoutMember = "RainbowDlg\\RainbowDlg.xml";
// Where the window stands on the 800 x 600 screen, and where cup i (0..6) stands inside it.
constexpr int kRainbowX = 150, kRainbowY = 70, kRainbowW = 500, kRainbowH = 460;
constexpr int kRainbowCupX = 30, kRainbowCupY = 40, kRainbowCupStep = 64, kRainbowCupSide = 40;
constexpr uint32_t kRainbowPanelColour = 0xFF203040u;
uint32_t RainbowCupColour(int colour);
// Where a button of the window stands (its centre on the screen), for the walk and the tests.
struct SRainbowButton {
    const char* name;
    int x, y; // inside the window
};
const std::vector<SRainbowButton>& RainbowButtons();

std::string RainbowDlgLayout();
// The lobby dialogs' lists take the layout and the pictures in (LobbyDialogsLayout).
const std::vector<SFrontDoorPicture>& RainbowDlgPictureList();

} // namespace testsupport
