#pragma once
// The family notice dialog: the leaders edit the family's bulletin in a multi-line edit box and
// save it to the server in one request. The family room state opens it for the members whose
// rank allows it (the server checks that right again).
#include <cstdint>

#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlEdit;
}

class CAfficheAmendDlg : public CDlgBase {
public:
    static constexpr uint16_t kMsgAmendNotice = 7533;
    static constexpr const char* kLayout = "AfficheAmend\\AfficheAmend.xml";

    CAfficheAmendDlg() = default;
    ~CAfficheAmendDlg() override; // the dialog layer goes first

    void Create() override;
    // Sends the box's text as the new notice, then closes.
    void OnSave(int code, Ctl2D::ICtlInput* sender, int value);

    Ctl2D::CCtlEdit* GetEdit() const { return m_pEdit; }

private:
    Ctl2D::CCtlBase* m_pWinMain = nullptr;
    Ctl2D::CCtlBase* m_pSave = nullptr;
    Ctl2D::CCtlBase* m_pCancel = nullptr;
    Ctl2D::CCtlEdit* m_pEdit = nullptr;
};
