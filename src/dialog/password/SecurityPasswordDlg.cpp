#include "dialog/password/SecurityPasswordDlg.h"

#include <string>

#include "2DControl/CtlEdit.h"
#include "2DControl/Delegate.h"
#include "2DControl/edit/EditText.h"
#include "dialog/DlgControls.h"
#include "dialog/password/Md5HexDigest.h"
#include "dialog/password/SecurityPassword.h"
#include "system/base/LogMgr.h"
#include "system/files/Package.h"
#include "system/render/UIPicMgr.h"
#include "ui/QelUIMgr.h"

using namespace Ctl2D;

namespace {
constexpr const char* kDlgSource = ".\\dialog\\password\\SecurityPasswordDlg";
// The UI manager's layer of the security password.
constexpr int kPasswordLayer = 14;
} // namespace

CSecurityPasswordDlg::CSecurityPasswordDlg()
{
    CSecurityPassword::Instance()->m_dlgClosed = 0;
}

CSecurityPasswordDlg::~CSecurityPasswordDlg()
{
    CQelUIMgr* ui = CQelUIMgr::Get();
    // Replaced while open: the box still stands on the layer, and what was typed goes with it.
    // (Closed by its flag, the box was wiped by the last Update and the layer is gone already.)
    Ctl2D::CCtlBase* layer = ui ? ui->GetLayer(kPasswordLayer) : nullptr;
    if (layer && layer->m_firstChild)
        WipeTyped();
    // A dialog replaced by a fresh one leaves the layer and the state to its successor.
    if (ui && ui->GetPasswordDlg() != nullptr && ui->GetPasswordDlg() != this)
        return;
    if (ui)
        ui->ClosePasswordScreen();
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->UnloadPics(kPicFolder);
    CSecurityPassword::Instance()->m_dlgClosed = 1;
}

void CSecurityPasswordDlg::Create()
{
    if (CUIPicMgr* pics = CUIPicMgr::Get())
        pics->LoadPics(kPicFolder, 0);
    SetCurrentPackage("Datas\\UI.bin");
    if (CQelUIMgr* ui = CQelUIMgr::Get())
        ui->OpenPasswordScreen(kLayout);
    m_pSecurityPassword = FindDlgCtl("SecurityPassword");
    m_pOK = BindClick("OK", MakeDelegate(this, &CSecurityPasswordDlg::OnOK));
    m_pCancel = BindClick("Cancel", MakeDelegate(this, &CSecurityPasswordDlg::OnCancel));
    m_pSecPassword = dynamic_cast<CCtlEdit*>(FindDlgCtl("SecPassword"));
    if (!m_pSecurityPassword || !m_pOK || !m_pCancel || !m_pSecPassword) {
        if (CLogMgr* log = CLogMgr::Get())
            log->Write(LOG_WARNING, kDlgSource, __LINE__, "CSecurityPasswordDlg::Create",
                       "the password layout lacks SecurityPassword, OK, Cancel or SecPassword");
    }
    if (!m_pSecPassword)
        return;
    // The box masks what is typed and keeps it off the clipboard whatever the layout says.
    if (CEditText* engine = m_pSecPassword->GetEngine()) {
        engine->m_options |= CEditText::kPassword;
        engine->m_mask = '*';
    }
    m_pSecPassword->m_options |= CEditText::kPassword;
    m_pSecPassword->EnterHandlers().Add(MakeDelegate(this, &CSecurityPasswordDlg::OnEnter));
    m_pSecPassword->TakeFocus();
}

void CSecurityPasswordDlg::Update()
{
    if (m_pSecPassword)
        m_pSecPassword->TakeFocus();
    m_bClosed = CSecurityPassword::Instance()->m_dlgClosed;
    if (m_bClosed)
        WipeTyped(); // the UI manager removes the box after this frame
}

void CSecurityPasswordDlg::WipeTyped()
{
    if (CEditText* engine = m_pSecPassword ? m_pSecPassword->GetEngine() : nullptr)
        engine->WipeText();
}

void CSecurityPasswordDlg::Close()
{
    CSecurityPassword::Instance()->m_dlgClosed = 1;
}

void CSecurityPasswordDlg::OnOK(int, ICtlInput*, int)
{
    Submit();
}

void CSecurityPasswordDlg::OnEnter()
{
    Submit();
}

void CSecurityPasswordDlg::OnCancel(int, ICtlInput*, int)
{
    CSecurityPassword::Instance()->m_dlgClosed = 1;
}

void CSecurityPasswordDlg::Submit()
{
    CEditText* engine = m_pSecPassword ? m_pSecPassword->GetEngine() : nullptr;
    if (!engine)
        return; // a layout without the box (logged when it was built): Cancel still closes
    bool sent = false;
    {
        // Hashed where it lies: no copy of the typed text is made.
        const std::string& typed = engine->GetText();
        const DigestText digest = Md5HexDigest(typed.data(), static_cast<int32_t>(typed.size()));
        if (digest) {
            CSecurityPassword::Instance()->SendPassword(digest.get());
            sent = true;
        } else if (CLogMgr* log = CLogMgr::Get()) {
            log->Write(LOG_ERROR, kDlgSource, __LINE__, "CSecurityPasswordDlg::Submit", "the password digest could not be made");
        }
    }
    engine->WipeText();
    // Hidden until the answer; without a check sent the player may try again or cancel.
    if (sent)
        ShowCtl(m_pSecurityPassword, false);
}
