/*
 * Builds a help popup from an XML layout in which the OK button closes the dialog and two further
 * handlers swap one picture for the other. Create looks up the controls those handlers use and
 * hides the second picture, the tick and both page buttons.
 */
#include "dialog/events/LobbyselHelpDlg.h"

#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"
#include "system/files/Package.h"

CLobbyselHelpDlg::CLobbyselHelpDlg()
{
    SetEffects(1, 1, 1);
}

CLobbyselHelpDlg::~CLobbyselHelpDlg()
{
    // A dialog that was constructed but whose m_bCreated was not set skips the release.
    if (m_bCreated)
        ReleaseDialogLayer();
}

void CLobbyselHelpDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    ResetCurrentPackage();
    m_pMainWnd = FindDlgCtl(kMainWindowName);
    m_ok = BindClick("ButtonOK", Ctl2D::MakeDelegate(this, &CLobbyselHelpDlg::OnOK));
    m_pic1Btn = BindClick("Pic1Btn", Ctl2D::MakeDelegate(this, &CLobbyselHelpDlg::OnPic1Btn));
    m_pic2Btn = BindClick("Pic2Btn", Ctl2D::MakeDelegate(this, &CLobbyselHelpDlg::OnPic2Btn));
    m_check = FindDlgCtl("CheckMoveUpHelp");
    m_pic1 = FindDlgCtl("Pic1");
    m_pic2 = FindDlgCtl("Pic2");
    ShowCtl(m_pic2, false);
    // Both page buttons were bound above, so showing them again is enough to bring the picture
    // switching to life.
    for (Ctl2D::CCtlBase* hidden : {m_check, m_pic1Btn, m_pic2Btn})
        ShowCtl(hidden, false);
}

void CLobbyselHelpDlg::OnOK(int, Ctl2D::ICtlInput*, int)
{
    // The first-login flow sees the popup closed and lets the security password's question
    // come (it cleared the question's flag before opening the popup).
    Close();
}

void CLobbyselHelpDlg::OnPic1Btn(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(m_pic1, true);
    ShowCtl(m_pic2, false);
}

void CLobbyselHelpDlg::OnPic2Btn(int, Ctl2D::ICtlInput*, int)
{
    ShowCtl(m_pic1, false);
    ShowCtl(m_pic2, true);
}
