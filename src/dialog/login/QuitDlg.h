#pragma once
// The plain quit confirmation in the modal top layer: OK ends the program (the main window is
// destroyed), Cancel closes the box. The log-in state keeps its own; the state manager keeps the
// one the main window's close request opens.
#include "dialog/DlgBase.h"
#include "dialog/DlgKeys.h"

class CQuitDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "logindlg\\QiutDlg.xml"; // the file is named so

    CQuitDlg() = default;
    ~CQuitDlg() override; // releases the top layer

    void Create() override;
    // Owners dismiss the box by closing it: no effects run.
    void Close() override { m_bClosed = 1; }
    void OnOk(int code, Ctl2D::ICtlInput* sender, int value);
    void OnCancel(int code, Ctl2D::ICtlInput* sender, int value);

private:
    // Enter answers OK (the program ends), Escape Cancel.
    CDlgKeys m_keys;
};

// The state manager's maker of the quit question: the confirmation only (the exit screen with
// reminders is not made here).
IStateDialog* MakeQuitQuestion(bool confirmation);
