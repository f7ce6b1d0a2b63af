#pragma once
// Our own layout of the web screen (state 17): `StateWeb\StateWeb.xml` with every control the
// state looks up: the ordinary page's frame with its place (`WebPos`, where a caption says the
// page opened in the player's browser) and `close`, the star page's `next`, the match page's
// frame and place, `enter`, `back`, the rank page's window with its place, `GetReward`, the side
// buttons and the music title; the ranking screen (nine tabs, their windows with captioned column
// heads, the lists of ten rows and the own-row lists, the page labels and their four buttons,
// `FlashStar`) and its pop-up menu `StateWeb\PopMenu.xml`; pictures in `StateWeb\` (`sw_*`, the
// list pictures `HeadGreen.an` ... `sun.an`).
#include <string>
#include <utility>
#include <vector>

#include "support/starter/LoginLayouts.h"

namespace testsupport {

constexpr const char* kStateWebLayoutMember = "StateWeb\\StateWeb.xml";
constexpr uint32_t kStateWebBackColour = 0xFF203850u, kStateWebPlaceColour = 0xFFE8E8E0u;
// Where the buttons stand (x, y, width, height; 24 high).
struct SWebBox {
    int x, y, w, h;
};
SWebBox StateWebButton(const char* name);
std::string StateWebLayout();
constexpr const char* kStateWebPopMenuMember = "StateWeb\\PopMenu.xml";
std::string StateWebPopMenuLayout();
// The ranking lists' rows: the first row's top (screen) and the row height.
constexpr int kRankListX = 50, kRankListTop = 124, kRankRowHeight = 28;
const std::vector<SFrontDoorPicture>& StateWebPictures();

} // namespace testsupport
