#pragma once
// The rights game dialog of the starter set (`RightsGame\RightsGame.xml`): every control the
// dialog names, captioned for a player; its pictures lie in the common folder `RightsGame\`
// with the card's crowns (PlayerInfoLayout).
#include <string>

namespace testsupport {

constexpr const char* kRightsGameLayoutMember = "RightsGame\\RightsGame.xml";
constexpr int kRightsGameX = 100, kRightsGameY = 60, kRightsGameW = 600, kRightsGameH = 480;
// The pages' window inside the panel, the attendant list (three rows, one beside each pair of
// row buttons) and the rescue rows, inside the pages' window.
constexpr int kRightsPageX = 10, kRightsPageY = 110, kRightsPageW = 580, kRightsPageH = 260;
constexpr int kRightsListX = 10, kRightsListY = 30, kRightsListW = 160, kRightsRowH = 30;
constexpr int kRightsRescueY = 30, kRightsRescueRowH = 22;

std::string RightsGameLayout();

} // namespace testsupport
