#pragma once
// The partner shell game's layout and pictures ("PartnerGameDLG\"): three object buttons in a
// row with the marks and opened pictures at their positions, the countdown and the three hints.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

constexpr const char* kPartnerGameLayoutMember = "PartnerGameDLG\\PartnerGameDLG.xml";
// The objects' places from left to right.
constexpr int kPartnerGameObjectX[3] = {200, 360, 520};
constexpr int kPartnerGameObjectY = 260;

std::string PartnerGameLayout();
// The layout and the folder's pictures, as members of the UI archive.
std::vector<std::pair<std::string, std::vector<uint8_t>>> PartnerGameFiles();

} // namespace testsupport
