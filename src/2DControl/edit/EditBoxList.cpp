#include "2DControl/edit/EditBoxList.h"

#include <algorithm>

#include "2DControl/CtlEdit.h"
#include "2DControl/edit/EditText.h"
#include "platform/Window.h"
#include "system/WindowWnd.h"
#include "ui/QelUIMgr.h"

namespace Ctl2D {

namespace {
std::vector<CEditText*> g_edits;
CEditText* g_active = nullptr;
ICtlInput* g_keyFocus = nullptr;
bool g_msgBox = false;
plat::Window* g_hostWindow = nullptr;
plat::Window* g_procWindow = nullptr; // the window whose procedure is saved
plat::Window::Proc g_savedProc;
bool g_procSaved = false;

CEditText* DefaultEditEngine()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    auto* spare = ui ? dynamic_cast<CCtlEdit*>(ui->GetSpareEdit()) : nullptr;
    return spare ? spare->GetEngine() : nullptr;
}
} // namespace

const std::vector<CEditText*>& GetEditBoxList()
{
    return g_edits;
}

void RegisterEditBox(CEditText* engine)
{
    g_edits.push_back(engine);
}

void UnregisterEditBox(CEditText* engine)
{
    g_edits.erase(std::remove(g_edits.begin(), g_edits.end(), engine), g_edits.end());
    if (g_active == engine || std::find(g_edits.begin(), g_edits.end(), g_active) == g_edits.end()) {
        CEditText* fallback = DefaultEditEngine();
        g_active = (fallback && fallback != engine) ? fallback : nullptr;
    }
    if (g_edits.empty() && g_procSaved && g_procWindow)
        ReleaseEditWndProc(*g_procWindow);
}

CEditText* GetActiveEdit()
{
    return g_active;
}

void SetActiveEdit(CEditText* engine)
{
    g_active = engine;
}

void ActivateFirstEditBox()
{
    if (g_edits.empty())
        return;
    g_active = g_edits.front();
    if (CCtlEdit* owner = g_active->GetOwner())
        g_keyFocus = owner;
}

ICtlInput* GetKeyFocus()
{
    return g_keyFocus;
}

void SetKeyFocus(ICtlInput* input)
{
    g_keyFocus = input;
}

void ForgetKeyFocus(ICtlInput* input)
{
    if (g_keyFocus == input)
        g_keyFocus = nullptr;
}

bool GetMsgBoxFlag()
{
    return g_msgBox;
}

void SetMsgBoxFlag(bool set)
{
    g_msgBox = set;
}

plat::Window* GetEditHostWindow()
{
    if (g_hostWindow)
        return g_hostWindow;
    CWindowWnd* main = CWindowWnd::Get();
    return main ? main->GetTopWindow() : nullptr;
}

void SetEditHostWindow(plat::Window* window)
{
    g_hostWindow = window;
}

void InstallEditWndProc(plat::Window* window)
{
    if (g_procSaved || !window)
        return;
    g_savedProc = window->GetProc();
    g_procWindow = window;
    g_procSaved = true;
    window->SetProc(&EditWndProc);
}

bool IsEditWndProcInstalled()
{
    return g_procSaved;
}

void ReleaseEditWndProc(plat::Window& window)
{
    if (!g_procSaved || g_procWindow != &window)
        return;
    window.SetProc(g_savedProc);
    g_savedProc = nullptr;
    g_procWindow = nullptr;
    g_procSaved = false;
}

intptr_t CallSavedProc(plat::Window& window, uint32_t message, intptr_t wParam, intptr_t lParam)
{
    if (g_procSaved && g_savedProc)
        return g_savedProc(window, message, wParam, lParam);
    return window.DefaultProc(message, wParam, lParam);
}

} // namespace Ctl2D
