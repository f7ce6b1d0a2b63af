/*
 * Loads the password box from the UI package, gives its edit box the focus and, on OK, copies the
 * typed text into the dialog before closing.
 */
#include "dialog/lobby/RoomPasswordDlg.h"

#include "2DControl/CtlBase.h"
#include "2DControl/Delegate.h"
#include "2DControl/CtlEdit.h"
#include "dialog/DlgControls.h"
#include "dialog/popups/PopupSupport.h"
#include "system/files/Package.h"

using namespace Ctl2D;

CRoomPasswordDlg::CRoomPasswordDlg() : CLobbyRoomDlgBase(EEffects::Short)
{
}

void CRoomPasswordDlg::Create()
{
    // The UI package is current only while the layout loads; the reset keeps later loads from
    // using it.
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    BindClick("btn_OK", MakeDelegate(this, &CRoomPasswordDlg::OnOK));
    BindClick("btn_cancel", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    m_edit = FindDlgCtl("password");
    if (auto* edit = dynamic_cast<CCtlEdit*>(m_edit))
        edit->TakeFocus();
}

void CRoomPasswordDlg::OnOK(int, ICtlInput*, int)
{
    m_password = popups::TextOf(m_edit);
    Close();
}
