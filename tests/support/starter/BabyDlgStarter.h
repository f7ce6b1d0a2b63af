#pragma once
// Our layout of the baby dialog (`Baby\BabyInfoDlg.xml`): the window `winmain` with the two page
// tabs, the breeding page (three bars, the item counts, the two feeding pictures, the feed and
// have-baby buttons), the naming panel, the my-baby page (name, model, arrows, carry buttons and
// mark, the three bars, the three item tabs, eight slots with pictures and counts, the scroll
// bar, the speech bubble) and the close buttons. Its pictures live in the room's folder `Baby\`
// (`FeedMale.an`, `FeedFemale.an` among them). The bars and slots show the match lobby's tip window.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct SFrontDoorPicture;

constexpr const char* kBabyDlgLayoutMember = "Baby\\BabyInfoDlg.xml";
// Where the window stands on the 800 x 600 screen; the pages stand at (kBabyPageX, kBabyPageY)
// inside it.
constexpr int kBabyDlgX = 150, kBabyDlgY = 60, kBabyDlgW = 500, kBabyDlgH = 480;
constexpr int kBabyPageX = 10, kBabyPageY = 40;
// Slot i (0..7) inside the my-baby page: row i / 4, column i % 4.
constexpr int kBabySlotX = 250, kBabySlotY = 250, kBabySlotStep = 48, kBabySlotSide = 40;
constexpr uint32_t kBabyPanelColour = 0xFF4A3050u, kBabyFeedMaleColour = 0xFF3080F0u, kBabyFeedFemaleColour = 0xFFF06090u;

struct SBabyDlgPlace {
    const char* name;
    int x, y; // the control's centre on the screen
};
// The centres of the named controls on the screen, for clicks of the tests and the walk.
SBabyDlgPlace BabyDlgPlace(const char* name);

std::string BabyInfoDlgLayout();
const std::vector<SFrontDoorPicture>& BabyDlgPictures();

} // namespace testsupport
