#pragma once
// Founding a partner team: the player picks a team name, may ask the server whether it is free,
// and founds the team after a confirmation. Every request goes through the partner team
// module, which has already read the answers when the dialog sees them and keeps their result
// and refusal text. The community hall owns the dialog and deletes it once closed.
#include <cstdint>
#include <memory>
#include <string>

#include "dialog/DlgBase.h"

namespace Ctl2D {
class ICtlInput;
} // namespace Ctl2D

class CPartnerDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "Partner\\PartnerDlg\\dialog.xml";
    static constexpr const char* kFolder = "Partner\\PartnerDlg\\";
    // The characters a checked name may not hold, in the order they are looked for.
    static constexpr const char* kForbidden = "*$#@%|~^";

    CPartnerDlg();
    ~CPartnerDlg() override;

    void Create() override;
    void OnNetMsg(CMsg* msg) override;

    void OnBtnCheckName(int code, Ctl2D::ICtlInput* sender, int value);
    void OnBtnCreate(int code, Ctl2D::ICtlInput* sender, int value);
    // The confirmation's answer: 1 founds the team with the stored name.
    void OnCreateConfirm(int answer);
    void OnCheckNameAck();  // 12005
    void OnCreateTeamAck(); // 12003

    // True when the (filtered) name holds none of the forbidden characters.
    static bool IsNameAllowed(const std::string& name);
    const std::string& GetTeamName() const { return m_teamName; }

private:
    std::string EditText() const;

    std::string m_teamName;
    // Cleared by the destructor: a confirmation that outlives the dialog does nothing.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
