#pragma once
// Our layout of the bracelet dialog (`BangleSystem\BangleSystem.xml`): the frame `WinCommon` with
// the six tabs and the close button, and the page windows with every control the dialog looks
// up (buying, boxes, engraving, forging with its help and reward windows, showing and giving),
// each page window inside the frame, over all of it. Its pictures in `BangleSystem\` (a common
// folder): the panel, buttons, the clear `empty.an`, the fixed pictures of the buy slots and the
// forge results, the bracelets 102005, 102006 and 102027 at every stage with their titles, and
// the three boxes 102100, 102101 and 102102 with their three looks. Every picture is one colour with a light frame.
#include <cstdint>
#include <string>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kBangleLayoutMember = "BangleSystem\\BangleSystem.xml";
// Another player's bracelets (`BangleSystem\BangleSystemShow.xml`): the show page's controls
// with the give list in one frame, its title and `ShowBtnClose`.
constexpr const char* kBangleShowLayoutMember = "BangleSystem\\BangleSystemShow.xml";
// The frame and the page windows on the screen.
constexpr int kBangleX = 80, kBangleY = 40, kBangleW = 640, kBangleH = 520;
// The bracelets and boxes that have pictures.
constexpr int32_t kBangleKinds[] = {102005, 102006, 102027};
constexpr int32_t kBangleBoxes[] = {102100, 102101, 102102};
// Bracelet and box pictures' sides.
constexpr uint32_t kBanglePicW = 80, kBanglePicH = 60;
constexpr uint32_t kBangleResultW = 120, kBangleResultH = 40;
// The first give row of the show page inside the page window (rows 22 apart).
constexpr int kBangleGiveRowY = 390;
// The forge page's result picture inside the page window.
constexpr int kBangleResultX = 260, kBangleResultY = 60;
// The colour of a bracelet picture (kind, stage 0..2; stage 3 the title), a box's (look 0 small,
// 1 box page, 2 worn), and the fixed pictures.
uint32_t BangleColour(int32_t kind, int stage);
uint32_t BangleBoxColour(int32_t box, int look);
constexpr uint32_t kBangleForgeOkColour = 0xFF30D060u, kBangleForgeFailedColour = 0xFFD03030u;
constexpr uint32_t kBanglePanelColour = 0xFF3A2848u;

std::string BangleSystemLayout();
std::string BangleSystemShowLayout();
const std::vector<SFrontDoorPicture>& BangleSystemPictures();
void AddBangleSystemData(ArchiveWriter& archive);

} // namespace testsupport
