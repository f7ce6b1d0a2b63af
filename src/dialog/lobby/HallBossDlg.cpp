/*
 * Loads the boss notice's layout from the UI package, wires its OK button to the base close
 * handler, and gives the layer back on destruction.
 */
#include "dialog/lobby/HallBossDlg.h"

#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"
#include "system/files/Package.h"

CHallBossDlg::~CHallBossDlg()
{
    if (m_bCreated)
        ReleaseDialogLayer();
}

void CHallBossDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_ok = BindClick("TheBossDlg_Btn_OK", Ctl2D::MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
}
