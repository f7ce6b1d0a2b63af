/*
 * Each of the two choice buttons sets its own flag and closes the dialog. The close button sets
 * neither, so two false flags after closing mean that the player chose nothing.
 */
#include "dialog/lobby/CohabitCreateDlg.h"

#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"
#include "system/files/Package.h"

using namespace Ctl2D;

CCohabitCreateDlg::CCohabitCreateDlg() : CLobbyRoomDlgBase(EEffects::Turning)
{
}

void CCohabitCreateDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_inviteButton = BindClick("invition", MakeDelegate(this, &CCohabitCreateDlg::OnBtnInvite));
    m_closeButton = BindClick("close", MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    m_searchButton = BindClick("collection", MakeDelegate(this, &CCohabitCreateDlg::OnBtnSearch));
}

void CCohabitCreateDlg::OnBtnInvite(int, ICtlInput*, int)
{
    // Set before Close, so the choice can already be read by whatever reacts to the closing.
    m_invite = 1;
    Close();
}

void CCohabitCreateDlg::OnBtnSearch(int, ICtlInput*, int)
{
    m_search = 1;
    Close();
}
