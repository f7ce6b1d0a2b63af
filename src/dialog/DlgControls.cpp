/*
 * Wraps the UI manager's name lookup and the basic control calls, so that dialogs can pass a
 * lookup's result straight on without a null check. With no manager or no such control, a step
 * does nothing. The sub-window pair is built from the enable and show helpers.
 */
#include "dialog/DlgControls.h"

#include <cstdlib>
#include <string>

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "2DControl/Delegate.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

Ctl2D::CCtlBase* FindDlgCtl(const char* name)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    return ui ? ui->FindRegisteredCtl(name) : nullptr;
}

Ctl2D::CCtlBase* BindClick(const char* name, Ctl2D::CDelegate* handler)
{
    Ctl2D::CCtlBase* control = FindDlgCtl(name);
    // Without a control nobody would hold the delegate, so it is freed here. In both cases the
    // caller has given it away and must not use the pointer again.
    if (control)
        control->AddHandler(Ctl2D::kOnClick, handler);
    else
        delete handler;
    return control;
}

void ShowCtl(Ctl2D::CCtlBase* control, bool visible)
{
    if (control)
        control->SetVisible(visible);
}

void EnableCtl(Ctl2D::CCtlBase* control, bool enable)
{
    if (control)
        control->SetEnable(enable);
}

void ToggleCtl(Ctl2D::CCtlBase* control)
{
    if (control)
        control->SetVisible(!control->IsVisible());
}

void OpenSubWindow(Ctl2D::CCtlBase* mainWindow, Ctl2D::CCtlBase* subWindow)
{
    EnableCtl(mainWindow, false);
    ShowCtl(subWindow, true);
}

void LeaveSubWindow(Ctl2D::CCtlBase* mainWindow, Ctl2D::CCtlBase* subWindow)
{
    EnableCtl(mainWindow, true);
    ShowCtl(subWindow, false);
}

void LoadDialogLayout(const char* path)
{
    SetCurrentPackage("Datas\\UI.bin");
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->OpenDialogScreen(path, true);
}

void ReleaseDialogLayer()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseDialogScreen();
}

int TrailingNumber(Ctl2D::ICtlInput* sender)
{
    Ctl2D::CCtlBase* control = Ctl2D::CtlFromInput(sender);
    if (!control)
        return 0;
    const std::string& name = control->m_name;
    size_t i = name.size();
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9')
        --i;
    // "check12" stops at i = 5 and gives 12; "check" has no digits and "a1234" has four, so both
    // give 0. A caller cannot tell these from a real "check0".
    return i < name.size() && name.size() - i < 4 ? std::atoi(name.c_str() + i) : 0;
}
