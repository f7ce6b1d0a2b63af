#pragma once
// Our own layout of the star agency's screen (state 27): `StateSuperStar\StateSuperStar.xml`
// with every control the screen looks up (the company figures along the top, the dialog buttons
// on the left, ten shelves in two rows, the friend list on the right with its page buttons, the
// effect windows, the scene area `shortcut` under them all, the backdrop's two bands framing the
// open street), the thirteen picture folders the screen loads and their pictures.
#include <cstdint>
#include <string>
#include <vector>

#include "support/starter/LoginLayouts.h"

class ArchiveWriter;

namespace testsupport {

constexpr const char* kSuperStarLayoutMember = "StateSuperStar\\StateSuperStar.xml";

const std::vector<std::string>& SuperStarControls();
std::string SuperStarLayout();
// The agency's satisfaction purchase and help dialogs.
constexpr const char* kSuperStarApproveMember = "SuperStarDialog\\ApproveDlg\\ApproveDlg.xml";
constexpr const char* kSuperStarHelpMember = "SuperStarDialog\\HelpDlg\\HelpDlg.xml";
std::string SuperStarApproveLayout();
std::string SuperStarHelpLayout();
constexpr uint32_t kSuperStarHelpPageColours[4] = {0xFF3060C0u, 0xFF30A060u, 0xFFC06030u, 0xFFA030A0u};
const std::vector<std::string>& SuperStarFolders();
const std::vector<SFrontDoorPicture>& SuperStarPictures();
// The street: scene 55 (the company levels 0 to 9) as one flat stage, the customer of kind 0 (the
// body skeleton with a box of kCustomerColour standing on it) and the customers' walk clip.
void AddSuperStarStreet(ArchiveWriter& archive);

// Where the company figures stand (the pixel test looks there) and the screen's colours.
struct SSuperStarBox {
    int x, y, w, h;
};
SSuperStarBox SuperStarFigureBox();
SSuperStarBox SuperStarCloseBox();
// The open street between the backdrop's two bands (the 3D street shows there).
SSuperStarBox SuperStarStreetBox();
constexpr uint32_t kSuperStarBackColour = 0xFF402858u;
constexpr uint32_t kSuperStarPanelColour = 0xFF6048A0u;
constexpr uint32_t kSuperStarButtonColour = 0xFFE0A030u;
// The first purchase level's label over a customer (what the pixel test looks for).
constexpr uint32_t kSuperStarCustomerLabelColour = 0xFF20E0F0u;
constexpr uint32_t kSuperStarCustomerColour = 0xFFF0F040u;

} // namespace testsupport
