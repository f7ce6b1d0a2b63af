#pragma once
// Small helpers of dialogs over the controls their layouts registered: finding one by name
// (without remembering an absent name), binding a click handler, showing and enabling. A
// missing control is skipped.
namespace Ctl2D {
class CCtlBase;
class CDelegate;
class ICtlInput;
} // namespace Ctl2D

Ctl2D::CCtlBase* FindDlgCtl(const char* name);
// Binds the delegate to the click list of the named control; deletes it when there is none.
// Returns the control.
Ctl2D::CCtlBase* BindClick(const char* name, Ctl2D::CDelegate* handler);
void ShowCtl(Ctl2D::CCtlBase* control, bool visible);
void EnableCtl(Ctl2D::CCtlBase* control, bool enable);
// Shows a hidden control, hides a visible one.
void ToggleCtl(Ctl2D::CCtlBase* control);
// A modal sub-window: opening it disables the dialog's main window, leaving it enables the main
// window again and hides the sub-window.
void OpenSubWindow(Ctl2D::CCtlBase* mainWindow, Ctl2D::CCtlBase* subWindow);
void LeaveSubWindow(Ctl2D::CCtlBase* mainWindow, Ctl2D::CCtlBase* subWindow);
// Loads a dialog's layout from the UI archive into the dialog layer (the state's screen is
// disabled while it is open).
void LoadDialogLayout(const char* path);
// The dialog layer's clean-up of a dialog's destructor.
void ReleaseDialogLayer();
// The number at the end of the sender's name ("check3" -> 3); 0 for none or for a run of more
// than three digits, which no numbered control of a layout has.
int TrailingNumber(Ctl2D::ICtlInput* sender);
