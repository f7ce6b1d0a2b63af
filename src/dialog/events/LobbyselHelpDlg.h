#pragma once
// The help page the server selection shows once per run before the security password's
// question of the log-in: its OK closes it, and the selection's first-login flow then lets the
// question come. The layout's second page, tick and page buttons stay hidden.
#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlBase;
class ICtlInput;
} // namespace Ctl2D

class CLobbyselHelpDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "LobbyselHelp\\LobbyselHelp.xml";

    CLobbyselHelpDlg();
    ~CLobbyselHelpDlg() override;
    void Create() override;
    void OnNetMsg(CMsg* msg) override { DlgOnNetMsgNone(msg); }

    void OnOK(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPic1Btn(int code, Ctl2D::ICtlInput* sender, int value);
    void OnPic2Btn(int code, Ctl2D::ICtlInput* sender, int value);

private:
    Ctl2D::CCtlBase* m_ok = nullptr;
    Ctl2D::CCtlBase* m_check = nullptr;
    Ctl2D::CCtlBase* m_pic1 = nullptr;
    Ctl2D::CCtlBase* m_pic2 = nullptr;
    Ctl2D::CCtlBase* m_pic1Btn = nullptr;
    Ctl2D::CCtlBase* m_pic2Btn = nullptr;
};
