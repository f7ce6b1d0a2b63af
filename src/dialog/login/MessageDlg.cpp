/*
 * Opens the play-time screen through the UI manager, fills its label and marks the dialog closed
 * on OK; the destructor closes that screen.
 */
#include "dialog/login/MessageDlg.h"

#include "2DControl/CtlLabel.h"
#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"
#include "system/files/Package.h"
#include "ui/QelUIMgr.h"

CFangChenMiDlg::~CFangChenMiDlg()
{
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->ClosePlayTimeScreen();
}

void CFangChenMiDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->OpenPlayTimeScreen(kLayout);
    m_bClosed = 0;
    if (auto* label = dynamic_cast<Ctl2D::CCtlLabel*>(FindDlgCtl("FangChenMi-Label"))) {
        // The label keeps its own horizontal and vertical format; just the third format argument
        // is forced to 0.
        label->SetFormat(label->m_hFormat, label->m_vFormat, 0);
        label->SetText(m_text);
    }
    BindClick("FangChenMi-OK", Ctl2D::MakeDelegate(this, &CFangChenMiDlg::OnOk));
}

void CFangChenMiDlg::OnOk(int, Ctl2D::ICtlInput*, int)
{
    m_bClosed = 1;
}
