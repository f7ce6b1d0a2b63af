#pragma once
// What whole-client tests read and press on screen through the UI manager's names: a control,
// a click as a player's press raises it, a label's text and the notice box's text; and the
// Escape key.
#include <string>

namespace Ctl2D {
class CCtlBase;
}

namespace testsupport {

Ctl2D::CCtlBase* UiCtl(const char* name);
// False when no control has the name.
bool UiClick(const char* name);
// Shown and taking input: the control and every ancestor visible and enabled (false when no
// control has the name).
bool UiUsable(const char* name);
// "" for a missing control or one that is no label.
std::string UiLabel(const char* name);
std::string UiNoticeText();
// The control of that name anywhere on the screen exists and is visible.
bool UiVisible(const char* name);
// The Escape key's release, as the input manager reports it to the UI manager.
void UiEscape();

} // namespace testsupport
