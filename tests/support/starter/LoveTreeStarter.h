#pragma once
// Our layout of the love tree (`LoveTreeSys\LoveTreeSystem.xml`): the tree page with the two tree
// pictures, five icon buttons with their glows and pictures, four tree slots with their lit
// effects, the bar and the four labels, the help page, the milestone prize page (ten rows) and
// the exchange page (three rows, paging, the exchange button). Its pictures live in the common
// folder `LoveTreeSys\`: the panels and buttons, the tree pictures and the icons `ICON1.an` ..
// `ICON8.an`, one colour each.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kLoveTreeLayoutMember = "LoveTreeSys\\LoveTreeSystem.xml";
constexpr int kLoveTreeX = 140, kLoveTreeY = 60, kLoveTreeW = 520, kLoveTreeH = 480;
constexpr int kLoveTreeIcons = 8;
constexpr uint32_t kLoveTreePanelColour = 0xFF2A4A30u, kLoveTreeFullColour = 0xFF30C050u,
                   kLoveTreeYoungColour = 0xFF90B060u, kLoveTreeGlowColour = 0xFFFFF080u;
uint32_t LoveTreeIconColour(int icon);
// Where the glow of icon button i (0..4) stands on the screen (its box).
struct SLoveTreeBox {
    int x, y, w, h;
};
SLoveTreeBox LoveTreeGlowBox(int button);
SLoveTreeBox LoveTreePictureBox(); // LoveAn and LoveAn1

std::string LoveTreeLayout();
const std::vector<SFrontDoorPicture>& LoveTreePictures();

} // namespace testsupport
