#pragma once
// Our layouts of the family room's board, check-in and bank dialogs with every control and
// effect they look up (`MessageBoardDlg\MessageBoardDlg.xml`, `CheckInDlg\CheckInDlg.xml`,
// `FamilyFortuneDlg\FamilyFortuneDlg.xml`), and their pictures in their own folders.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

std::vector<std::pair<std::string, std::string>> FamilyRoomDialogLayouts();
const std::vector<SFrontDoorPicture>& FamilyRoomDialogPictures();

// Where the check-in's print of the seal lies on the screen and its colour (the pixel test).
struct SCheckInBox {
    int x, y, w, h;
};
SCheckInBox CheckInPrintBox();
constexpr uint32_t kCheckInPrintColour = 0xFFD02828u;
constexpr uint32_t kCheckInPanelColour = 0xFF2C3C5Cu;

} // namespace testsupport
