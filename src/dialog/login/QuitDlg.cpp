/*
 * Opens the quit box in the top screen and turns OK, Cancel and their keys into a posted destroy
 * message or a closed flag.
 */
#include "dialog/login/QuitDlg.h"

#include <new>

#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"
#include "platform/EventPump.h"
#include "platform/WindowMessage.h"
#include "system/WindowWnd.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

CQuitDlg::~CQuitDlg()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->CloseTopScreen();
}

void CQuitDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->OpenTopScreen(kLayout);
    m_bClosed = 0;
    BindClick("Dialog-OK", Ctl2D::MakeDelegate(this, &CQuitDlg::OnOk));
    BindClick("Dialog-Cancel", Ctl2D::MakeDelegate(this, &CQuitDlg::OnCancel));
    m_keys.Bind(FindDlgCtl(kMainWindowName), [this] { OnOk(0, nullptr, 0); }, [this] { OnCancel(0, nullptr, 0); });
}

void CQuitDlg::OnOk(int, Ctl2D::ICtlInput*, int)
{
    // The message is posted to the event queue, not handled inside this click, and the box is not
    // marked closed here.
    if (CWindowWnd* wnd = CWindowWnd::Get())
        plat::EventPump::Get().PostMessage(wnd->GetTopWindow(), plat::WM_DESTROY, 0, 0);
}

void CQuitDlg::OnCancel(int, Ctl2D::ICtlInput*, int)
{
    m_bClosed = 1;
}

IStateDialog* MakeQuitQuestion(bool confirmation)
{
    // The result is null when no confirmation is asked for and also when the allocation fails, so
    // the caller must check it.
    return confirmation ? new (std::nothrow) CQuitDlg() : nullptr;
}
