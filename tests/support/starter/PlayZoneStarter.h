#pragma once
// Our layouts of the hall's play zone (the 娱乐场所 building): the carnival dialog
// (`angel\carnie.xml`: 许愿签到, 拼图, 寻宝, 取消 and the close button on a panel), the angel gift
// dialog its check-in leads to (`angel\AngelGift.xml`: eleven avatar views and the close button)
// and the wish dialog after it (`angel\WishDlg.xml`: the wish window with 进入许愿池 and 关闭, the wish
// choice and the money windows with their cancel buttons, the price list). Their pictures live in
// the common folder `angel\`: a panel per window size (`angel_panel_<w>x<h>`) and a button face
// per width (`angel_button_<w>`).
#include <string>
#include <utility>
#include <vector>

class ArchiveWriter;

namespace testsupport {

struct SFrontDoorPicture;
const std::vector<SFrontDoorPicture>& PlayZonePictureList();

constexpr const char* kCarnieLayoutMember = "angel\\carnie.xml";
constexpr const char* kAngelGiftLayoutMember = "angel\\AngelGift.xml";
constexpr const char* kWishLayoutMember = "angel\\WishDlg.xml";

// Member name (below the UI package) and layout text.
std::vector<std::pair<std::string, std::string>> PlayZoneLayouts();
void AddPlayZoneData(ArchiveWriter& archive);

} // namespace testsupport
