/*
 * Finds the notice box and its two buttons in the loaded layout, puts the notice held in the
 * family data into the box, and on save sends the box's text in one message and closes. A layout
 * that lacks a control clears the control pointers and closes at once, so a null m_pEdit means
 * there is nothing to save.
 */
#include "dialog/family/AfficheAmendDlg.h"

#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/edit/EditText.h"
#include "data/player/FamilyData.h"
#include "dialog/DlgControls.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"

namespace {
constexpr const char* kSource = ".\\dialog\\family\\AfficheAmendDlg";
}

CAfficheAmendDlg::~CAfficheAmendDlg()
{
    ReleaseDialogLayer();
}

void CAfficheAmendDlg::Create()
{
    LoadDialogLayout(kLayout);
    m_pWinMain = FindDlgCtl("WinMain");
    m_pSave = FindDlgCtl("save");
    m_pCancel = FindDlgCtl("cancel");
    m_pEdit = dynamic_cast<Ctl2D::CCtlEdit*>(FindDlgCtl("amendaffiche"));
    if (!m_pWinMain || !m_pSave || !m_pCancel || !m_pEdit) {
        // A damaged layout: nothing can be edited or sent.
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_ERROR, kSource, __LINE__, "CAfficheAmendDlg::Create", "the notice layout lacks a control");
        m_pSave = m_pCancel = m_pWinMain = nullptr;
        m_pEdit = nullptr;
        Close();
        return;
    }
    m_pWinMain->SetVisible(true);
    m_pSave->AddHandler(Ctl2D::kOnClick, Ctl2D::MakeDelegate(this, &CAfficheAmendDlg::OnSave));
    m_pCancel->AddHandler(Ctl2D::kOnClick, Ctl2D::MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    m_pEdit->TakeFocus();
    m_pEdit->SetSingleLine(false);
    // The box starts from the notice held locally, with no request to the server; without family
    // data it starts empty.
    const CFamilyData* family = CFamilyData::Get();
    if (Ctl2D::CEditText* engine = m_pEdit->GetEngine())
        engine->SetTextNoNotify(family ? family->GetNotice() : "");
}

void CAfficheAmendDlg::OnSave(int, Ctl2D::ICtlInput*, int)
{
    // Null after a damaged layout, when there is no text to read.
    if (!m_pEdit)
        return;
    CMsg msg;
    msg.ID(kMsgAmendNotice) << m_pEdit->GetText();
    if (CInstanceMgr* inst = CInstanceMgr::Get())
        if (INetHandler* net = inst->GetNetHandler())
            net->Send(msg, 0, 0);
    Close();
}
