#pragma once
// The notice that a boss event has begun: the layout carries its texts and pictures, the one
// OK button closes it. The room and the hall make one on each boss notice from the server.
#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlBase;
}

class CTheBossDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "TheBossDlg\\TheBossDlg.xml";

    ~CTheBossDlg() override;
    void Create() override;
    // Messages passed on by the owning screen are none of the notice's business.
    void OnNetMsg(CMsg* msg) override { DlgOnNetMsgNone(msg); }

private:
    Ctl2D::CCtlBase* m_ok = nullptr;
};
