#pragma once
// Builds a room pop menu from its layout in `Datas\UI.bin` (the UI manager's pop menu layer,
// replacing the one there). A layout that cannot be built is logged under the caller's name and
// leaves no menu: false.
// The player menu (window `Pop_SPMenu`) the room and the shared house share: its ten items, shown
// by the target (own, friend, blacklisted), at the mouse inside the screen, stacked 27 px a row.
#include <array>
#include <functional>
#include <string>

namespace Ctl2D {
class CCtlBase;
}

namespace roompopmenus {

bool BuildPopMenu(const char* layout, const char* function);

// The items in their order, which is the order they stack in.
enum EPlayerItem {
    ITEM_INFO, ITEM_BABY, ITEM_WHISPER, ITEM_ADD_FRIEND, ITEM_DEL_FRIEND,
    ITEM_MAIL, ITEM_ADD_BLACKLIST, ITEM_DEL_BLACKLIST, ITEM_INTER_MOTION, ITEM_CERTIFICATE,
    kPlayerItems
};
constexpr int kPlayerItemStep = 27;

struct SPlayerMenu {
    Ctl2D::CCtlBase* window = nullptr;
    std::array<Ctl2D::CCtlBase*, kPlayerItems> items{};
};

// Builds `layout`'s player menu on `target` (the viewed player's name and sex noted; without a
// record of the name: no friend, not blacklisted, sex 1); `bind` attaches each found item's click
// (given the item's index). The menu is shown at the mouse, moved back inside the 800 x 600
// screen. False when the layout cannot be built (no menu).
bool OpenPlayerMenu(const char* layout, const char* function, const std::string& target,
                    const std::function<void(int, Ctl2D::CCtlBase*)>& bind, SPlayerMenu& menu);
// Where a menu at the cursor goes: moved left and up by what would pass the screen's right and
// bottom edges (the items' farthest offset plus one item's size).
void PlacePlayerMenu(Ctl2D::CCtlBase* window, float maxX, float maxY, float width, float height, float cursorX,
                     float cursorY);

} // namespace roompopmenus
