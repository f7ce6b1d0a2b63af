#pragma once
// The community hall's two place menus, which the states around the hall (family centre, family
// room, the own house) show under their buttons too.
#include <functional>
#include <initializer_list>

namespace Ctl2D {
class CDelegate;
class ICtlInput;
} // namespace Ctl2D

namespace hallmenus {

constexpr int kPlacesItems = 4;
constexpr int kServicesItems = 5;

// The community hall's places menu (`Apply_Pop_Menu`, four items) or services menu
// (`Formal_Pop_Menu`, five items) at its default place, the other hidden: each item's click
// gets a handler from `handler`, the items named in `disabled` are disabled.
void ShowHallMenu(bool places, const std::function<Ctl2D::CDelegate*()>& handler, std::initializer_list<int> disabled);
// The index of the places (or services) menu's item that raised a click; -1 for another control.
int ClickedItem(Ctl2D::ICtlInput* sender, bool places);

} // namespace hallmenus
