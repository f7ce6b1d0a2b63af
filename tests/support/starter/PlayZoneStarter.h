#pragma once
// Our layouts of the hall's play zone (the 娱乐场所 building): the carnival dialog
// (`angel\carnie.xml`: 许愿签到, 拼图, 寻宝, 取消 and the close button on a panel), the angel gift
// dialog its check-in leads to (`angel\AngelGift.xml`: eleven avatar views with their buttons, `GiftOK`)
// and the wish pool's dialogs: the wish dialog (`angel\WishDlg.xml`: both angels' levels and
// devotion, the ways to the lists and gifts, 进入许愿池 with the angel choice, the price list, the
// couple button, the money window), the angel dialog (`angel\AngelDlg.xml`: hearts, tips, the
// wish buttons and the wish text window) and the two paged lists (`angel\WishList.xml`,
// `angel\WishGiftList.xml`: the list, five page check boxes, four paging buttons). Their pictures live in
// the common folder `angel\`: a panel per window size (`angel_panel_<w>x<h>`) and a button face
// per width (`angel_button_<w>`), the strip scroll bar's arrow and thumb (`angel_scroll_arrow`,
// `angel_scroll_thumb`).
#include <cstdint>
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
constexpr const char* kAngelLayoutMember = "angel\\AngelDlg.xml";
constexpr const char* kWishListLayoutMember = "angel\\WishList.xml";
constexpr const char* kWishGiftListLayoutMember = "angel\\WishGiftList.xml";

// The hub's strip: entry button i's middle on the screen, and the colour of an entry's look
// (1 normal, 2 hover and focus, 3 pushed).
void PlayZoneStripButtonMiddle(int button, int& x, int& y);
uint32_t PlayZoneStripColour(int entry, int look);

// Member name (below the UI package) and layout text.
std::vector<std::pair<std::string, std::string>> PlayZoneLayouts();
void AddPlayZoneData(ArchiveWriter& archive);
// The layouts and pictures as loose files below `folder`/Datas/UI.
void WritePlayZoneFiles(const std::string& folder);

} // namespace testsupport
