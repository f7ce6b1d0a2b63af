#pragma once
// The family title dialog: the player types a new title for one member of the own family and
// saves it in one request (7567). Whether the player may change titles is the server's word;
// the family centre shows its answer (7568) after the dialog has closed.
#include <cstdint>
#include <string>

#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlEdit;
}

class CFamilyNickNameAmendDlg : public CDlgBase {
public:
    static constexpr uint16_t kMsgTitle = 7567;
    static constexpr const char* kLayout = "FamilyNickNameAmend\\FamilyNickNameAmend.xml";
    static constexpr const char* kFolder = "FamilyNickNameAmend\\";

    // Takes the pictures of its folder and builds its layout at once.
    explicit CFamilyNickNameAmendDlg(const char* memberName);
    ~CFamilyNickNameAmendDlg() override; // pictures and the dialog layer go

    void Create() override;
    // Sends the member's name and the title as typed (an empty one too), then closes.
    void OnSave(int code, Ctl2D::ICtlInput* sender, int value);

    const std::string& GetMemberName() const { return m_memberName; }
    Ctl2D::CCtlEdit* GetEdit() const { return m_pAmend; }

private:
    std::string m_memberName;
    Ctl2D::CCtlBase* m_pWinMain = nullptr;
    Ctl2D::CCtlBase* m_pSave = nullptr;
    Ctl2D::CCtlBase* m_pCancel = nullptr;
    Ctl2D::CCtlEdit* m_pAmend = nullptr;
};
