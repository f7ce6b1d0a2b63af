/*
 * Lets the player type a title for one member and sends it in a single message with the member's
 * name. The constructor loads the dialog's pictures and then builds the layout through Create,
 * which binds the buttons and empties the edit box. OnSave sends whatever the box holds and
 * closes; cancel goes straight to the base class's close. The destructor unloads the pictures
 * before it releases the dialog layer.
 */
#include "dialog/family/FamilyNickNameAmendDlg.h"

#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/buttons/CtlButton.h"
#include "2DControl/edit/EditText.h"
#include "dialog/DlgControls.h"
#include "net/Msg.h"
#include "net/NetHandler.h"
#include "system/InstanceMgr.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"

namespace {
constexpr const char* kNickNameSource = ".\\dialog\\family\\FamilyNickNameAmendDlg";

void NickNameClickSoundOnly(Ctl2D::CCtlBase* control)
{
    if (auto* button = dynamic_cast<Ctl2D::CCtlButton*>(control)) {
        button->m_clickSoundOn = 1;
        button->m_hoverSoundOn = 0;
    }
}
} // namespace

CFamilyNickNameAmendDlg::CFamilyNickNameAmendDlg(const char* memberName) : m_memberName(memberName ? memberName : "")
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->LoadPics(kFolder, 0);
    // A virtual call inside a constructor runs this class's own Create; an override in a derived
    // class would not be reached from here.
    Create();
}

CFamilyNickNameAmendDlg::~CFamilyNickNameAmendDlg()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->UnloadPics(kFolder);
    ReleaseDialogLayer();
}

void CFamilyNickNameAmendDlg::Create()
{
    SetCurrentPackage("Datas\\UI.bin");
    LoadDialogLayout(kLayout);
    m_pWinMain = FindDlgCtl("WinMain");
    m_pSave = BindClick("save", Ctl2D::MakeDelegate(this, &CFamilyNickNameAmendDlg::OnSave));
    m_pCancel = BindClick("cancel", Ctl2D::MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    m_pAmend = dynamic_cast<Ctl2D::CCtlEdit*>(FindDlgCtl("amend"));
    // A missing control is only logged and building goes on, which is why each later use of these
    // pointers has to allow for null.
    if (!m_pWinMain || !m_pSave || !m_pCancel || !m_pAmend)
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kNickNameSource, __LINE__, "CFamilyNickNameAmendDlg::Create",
                       "the title layout lacks WinMain, save, cancel or amend");
    if (m_pWinMain)
        m_pWinMain->SetVisible(true);
    NickNameClickSoundOnly(m_pSave);
    NickNameClickSoundOnly(m_pCancel);
    if (m_pAmend) {
        m_pAmend->TakeFocus();
        if (Ctl2D::CEditText* engine = m_pAmend->GetEngine())
            engine->SetTextNoNotify("");
    }
}

void CFamilyNickNameAmendDlg::OnSave(int, Ctl2D::ICtlInput*, int)
{
    CMsg msg;
    // The member's name comes before the title. The temporary title string lives until the end of
    // this statement, so its c_str() must not be kept beyond it.
    msg.ID(kMsgTitle) << m_memberName.c_str() << (m_pAmend ? m_pAmend->GetText() : std::string()).c_str();
    if (CInstanceMgr* inst = CInstanceMgr::Get())
        if (INetHandler* net = inst->GetNetHandler())
            net->Send(msg, 0, 0);
    Close();
}
