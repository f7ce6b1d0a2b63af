#pragma once
// Our layouts of the lovers dialog (`MerryDlg\MerryDlg.xml`: the seven screens, the six screen
// buttons, the navigation, the name and vow boxes, the two ring lists of fifteen, the hall bar,
// the name chooser, the music banner, the fox) and of its pop menus (`MerryDlg\PopMenu.xml`:
// `Apply_Pop_Menu` with four items, `Formal_Pop_Menu` with five), their pictures in `MerryDlg\`,
// and the stand-in fox (`Avatar\dance0001_fox.hrc` and `.msh`).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

class ArchiveWriter;

namespace testsupport {

std::vector<std::pair<std::string, std::string>> MerryDlgLayouts();
const std::vector<SFrontDoorPicture>& MerryDlgPictures();
// The fox's skeleton and mesh into the avatar package.
void AddMerryDlgFox(ArchiveWriter& archive);

constexpr uint32_t kMerryPanelColour = 0xFF5A2C48u;
// Where the music banner's title stands on the screen (the pixel test).
struct SMerryBox {
    int x, y, w, h;
};
SMerryBox MerryBannerBox();

} // namespace testsupport
