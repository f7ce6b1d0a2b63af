/*
 * Drives the end of a client run: one function posts the close message to the client's window, the
 * other, called repeatedly, finds the dialog that asks about it and raises a click on its button.
 */
#include "support/CloseQuestion.h"

#include "2DControl/CtlBase.h"
#include "2DControl/CtlInput.h"
#include "dialog/DlgBase.h"
#include "dialog/popups/ActiveDegreeDlg.h"
#include "platform/EventPump.h"
#include "state/StateMgr.h"
#include "system/WindowWnd.h"
#include "ui/QelUIMgr.h"

namespace testsupport {

namespace {
// Presses the named button of a built dialog; false while the dialog is not built yet.
void Press(const CDlgBase* dialog, const char* button)
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    Ctl2D::CCtlBase* control = ui && dialog->IsCreated() ? ui->FindRegisteredCtl(button) : nullptr;
    if (control)
        control->Raise(Ctl2D::kOnClick, 0, reinterpret_cast<uintptr_t>(static_cast<Ctl2D::ICtlInput*>(control)), 0);
}
} // namespace

// True means a question is held, not that the button was pressed: while the dialog is unbuilt,
// Press does nothing and a later call tries again. The quit dialog is looked for first.
bool AnswerCloseQuestion()
{
    CStateMgr* mgr = CStateMgr::Get();
    if (!mgr)
        return false;
    if (auto* quit = dynamic_cast<CDlgBase*>(mgr->GetDialog(CStateMgr::DLG_QUIT))) {
        Press(quit, "Dialog-OK");
        return true;
    }
    if (auto* exit = dynamic_cast<CActiveDegreeDlg*>(mgr->GetDialog(CStateMgr::DLG_OVERLAY))) {
        Press(exit, "ExitGame");
        return true;
    }
    return false;
}

void CloseClientWindow()
{
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_CLOSE, 0, 0);
}

} // namespace testsupport
