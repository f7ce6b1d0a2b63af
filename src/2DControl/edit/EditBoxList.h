#pragma once
// The process-wide side of edit boxes: every text engine in order of construction, the one
// active engine that receives typed text, and the main window's procedure that routes keys,
// characters, clicks and the input method to it (installed by the first engine's Init, removed
// with the last engine). The keyboard focus input part and the message-box flag are the UI
// manager's (kept here so that the controls reach them without it).
#include <cstdint>
#include <vector>

namespace plat {
class Window;
}

namespace Ctl2D {

class CEditText;
class ICtlInput;

const std::vector<CEditText*>& GetEditBoxList();
void RegisterEditBox(CEditText* engine);
void UnregisterEditBox(CEditText* engine);

CEditText* GetActiveEdit();
void SetActiveEdit(CEditText* engine);
// The first engine of the list becomes active and its box takes the keyboard focus (dialogs do
// this when they open and close).
void ActivateFirstEditBox();

// The input part that receives keyboard events; cleared when its control goes.
ICtlInput* GetKeyFocus();
void SetKeyFocus(ICtlInput* input);
void ForgetKeyFocus(ICtlInput* input);
bool GetMsgBoxFlag();
void SetMsgBoxFlag(bool set);

// The window whose procedure the engines take over: the main window, or the one a test sets.
plat::Window* GetEditHostWindow();
void SetEditHostWindow(plat::Window* window);
// Puts EditWndProc in place of the window's procedure when none is saved yet.
void InstallEditWndProc(plat::Window* window);
bool IsEditWndProcInstalled();
// Gives the window its own procedure back (the last engine goes, or the window is destroyed
// before the engines: it must not be reached afterwards).
void ReleaseEditWndProc(plat::Window& window);

// Hands a message on to the procedure EditWndProc replaced (the window's default without one).
intptr_t CallSavedProc(plat::Window& window, uint32_t message, intptr_t wParam, intptr_t lParam);

intptr_t EditWndProc(plat::Window& window, uint32_t message, intptr_t wParam, intptr_t lParam);

} // namespace Ctl2D
