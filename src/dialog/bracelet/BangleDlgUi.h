#pragma once
// What the bracelet dialog's files share over the controls its layout registered. A missing
// control is skipped.
#include <string>

namespace Ctl2D {
class CCtlBase;
} // namespace Ctl2D

namespace bangledlg {

Ctl2D::CCtlBase* Ctl(const char* name);
// The control of a numbered name ("BuyMoney%d").
Ctl2D::CCtlBase* Numbered(const char* format, int n);
void Enable(const char* name, bool on);
void Show(const char* name, bool on);
// The selected (held-down) look of a button.
void Tick(const char* name, bool on);
// Moves a control to (x, y) in its parent.
void Place(Ctl2D::CCtlBase* control, int x, int y);
// A label's or button's text; an edit box's without telling its change listeners.
void SetText(Ctl2D::CCtlBase* control, const std::string& text);
void SetTextColour(Ctl2D::CCtlBase* control, unsigned colour);
void SetShadow(Ctl2D::CCtlBase* control, int mode, unsigned colour);

} // namespace bangledlg
