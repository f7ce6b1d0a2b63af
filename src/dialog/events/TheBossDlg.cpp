/*
 * Loads the boss notice's layout from the UI package, ties its OK button to the base class's
 * close, and releases the dialog layer on destruction.
 */
#include "dialog/events/TheBossDlg.h"

#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"
#include "system/files/Package.h"

CTheBossDlg::~CTheBossDlg()
{
    if (m_bCreated)
        ReleaseDialogLayer();
}

void CTheBossDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_ok = BindClick("TheBossDlg_Btn_OK", Ctl2D::MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
}
