#pragma once
// What the house dialogs share over their controls: the held-down look of a tab or row button.
namespace Ctl2D {
class CCtlBase;
}

namespace housedlg {

// A check box keeps the look as its checked state (a click elsewhere leaves it); a plain button
// shows it as pressed until the next mouse event away from it.
void SetSelectedLook(Ctl2D::CCtlBase* control, bool selected);
bool HasSelectedLook(const Ctl2D::CCtlBase* control);

} // namespace housedlg
