#pragma once
// Our layout of the family room's badge exchange (`BadgeExchange\BadgeExchange.xml`): the window
// `WinMain` with the two page buttons, the special badge page (five badges with their four marks
// each) and the family badge page (the owned and total counts, a grid of 15 cells of three rows
// with picture, number, shade and choice button, its scroll bar, the exchange and close
// buttons). Its pictures in `BadgeExchange\`: the panel, the buttons, the marks, the special
// badges `emblem_eft1.an`..`emblem_eft5.an` and the family badges `Emblem\big0.an`..`big49.an`,
// each one colour with a light frame.
#include <cstdint>
#include <string>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kBadgeExchangeLayoutMember = "BadgeExchange\\BadgeExchange.xml";
// The window on the screen; grid cell j (0..14) stands at row j / 5, column j % 5 inside the
// family page window, which covers the window below its page buttons.
constexpr int kBadgeX = 150, kBadgeY = 60, kBadgeW = 500, kBadgeH = 480;
constexpr int kBadgePageY = 40, kBadgeCellX = 20, kBadgeCellY = 40, kBadgeCellStepX = 84, kBadgeCellStepY = 110;
constexpr int kBadgeSide = 48;
constexpr uint32_t kBadgePanelColour = 0xFF30284Au;
// The colour of family badge n (0..49) and of special badge i (1..5).
uint32_t BadgeColour(int n);
uint32_t SpecialBadgeColour(int i);

std::string BadgeExchangeLayout();
const std::vector<SFrontDoorPicture>& BadgeExchangePictures();
void AddBadgeExchangeData(ArchiveWriter& archive);

} // namespace testsupport
