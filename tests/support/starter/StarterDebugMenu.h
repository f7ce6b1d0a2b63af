#pragma once
// The developer menu's screen in the starter set: five labelled entries named as the menu looks
// them up ("game", "avatar", "scene", "sound", "effect") in a column, and the arrow label that
// the menu moves beside the chosen entry.
#include <string>

namespace testsupport {

// Member name in the archive (the client asks for "Datas\UI\dbgmenu.xml").
constexpr const char* kStarterDebugMenuMember = "UI\\dbgmenu.xml";
// Entry i's label is at (kDebugMenuLeft, kDebugMenuTop + i * kDebugMenuStep), 160 x 30; the
// arrow sits 24 px to the left of its entry.
constexpr int kDebugMenuLeft = 320;
constexpr int kDebugMenuTop = 200;
constexpr int kDebugMenuStep = 40;
constexpr int kDebugMenuArrowX = -24;

std::string StarterDebugMenuLayout();

} // namespace testsupport
