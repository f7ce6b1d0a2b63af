#pragma once
// The password dialog of the security password: a masked box, OK and Cancel, on the UI
// manager's security-password layer (14), which the UI manager owns and runs. OK (or Enter in
// the box) sends the digest of the typed bytes and hides the window until the server answers;
// the typed text is wiped at once. Cancel and Escape close it and send nothing.
#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlBase;
class CCtlEdit;
} // namespace Ctl2D

class CSecurityPasswordDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "SecurityPassword\\SecurityPassword.xml";
    static constexpr const char* kPicFolder = "SecurityPassword\\";

    // Marks the dialog open (CSecurityPassword::m_dlgClosed = 0).
    CSecurityPasswordDlg();
    // Releases the layer and the pictures and marks the dialog closed.
    ~CSecurityPasswordDlg() override;

    void Create() override;
    // Keeps the input focus in the box and closes when the password object says so.
    void Update() override;
    void OnNetMsg(CMsg*) override {}
    // Escape: closed, nothing sent, the held request kept.
    void Close() override;
    void OnEscape() override { Close(); }

    void OnOK(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCancel(int code, Ctl2D::ICtlInput* sender, int value);
    void OnEnter();

    Ctl2D::CCtlBase* m_pSecurityPassword = nullptr;
    Ctl2D::CCtlBase* m_pOK = nullptr;
    Ctl2D::CCtlBase* m_pCancel = nullptr;
    Ctl2D::CCtlEdit* m_pSecPassword = nullptr;

private:
    void Submit();
    // Empties the box, overwriting what was typed.
    void WipeTyped();
};
