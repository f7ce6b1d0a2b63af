#pragma once
// The help page of the current room's play mode, with a tick that stops the page from opening
// by itself for that mode (the options' help switch, saved at once). The room opens it from its
// help button and when its help slide has come in; the hall's switch is used while the hall is
// the current screen.
#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlBase;
class CCtl3StateButton;
class ICtlInput;
} // namespace Ctl2D

class CMoveUpHelpDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "MoveUpHelp\\MoveUpHelp.xml";

    CMoveUpHelpDlg();
    ~CMoveUpHelpDlg() override;
    void Create() override;
    void OnNetMsg(CMsg* msg) override { DlgOnNetMsgNone(msg); }

    // The tick changed: the switch becomes its inverse and the options are saved.
    void OnCheckHelp(int code, Ctl2D::ICtlInput* sender, int value);

private:
    Ctl2D::CCtlBase* m_ok = nullptr;
    Ctl2D::CCtl3StateButton* m_check = nullptr;
};
