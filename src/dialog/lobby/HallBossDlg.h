#pragma once
// The community hall's boss event notice: a picture window with one OK button that closes it.
#include "dialog/DlgBase.h"

namespace Ctl2D {
class CCtlBase;
}

class CHallBossDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "TheBossDlg\\TheBossDlg.xml";

    ~CHallBossDlg() override;
    void Create() override;

private:
    Ctl2D::CCtlBase* m_ok = nullptr;
};
