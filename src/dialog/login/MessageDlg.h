#pragma once
// The one-text message box of layer 11 with an OK button, owned by the UI manager (a new one
// replaces the old). The partner-team service tells a player here which team took them in.
#include <string>

#include "dialog/DlgBase.h"

class CFangChenMiDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "logindlg\\FangChenMiDlg.xml";

    explicit CFangChenMiDlg(const char* text) : m_text(text ? text : "") {}
    ~CFangChenMiDlg() override; // releases layer 11

    void Create() override;
    void OnOk(int code, Ctl2D::ICtlInput* sender, int value);
    const std::string& GetText() const { return m_text; }

private:
    std::string m_text;
};
