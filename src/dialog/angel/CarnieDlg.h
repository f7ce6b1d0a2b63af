#pragma once
// The carnival check-in dialog: each of its buttons names the dialog the owning state opens next
// (through the next-dialog request) and closes it.
#include <cstdint>

#include "dialog/DlgBase.h"

class CCarnieDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "angel\\carnie.xml";
    // Next-dialog codes.
    static constexpr uint32_t kNextNone = 0;
    static constexpr uint32_t kNextCheckIn = 1;
    static constexpr uint32_t kNextPieces = 7;
    static constexpr uint32_t kNextRefine = 8;

    ~CCarnieDlg() override;
    void Create() override;

    void OnCancel(int code, Ctl2D::ICtlInput* sender, int value);   // "carnieCancel", "carnieClose"
    void OnCheckIn(int code, Ctl2D::ICtlInput* sender, int value);  // "carnieCheck"
    void OnPieces(int code, Ctl2D::ICtlInput* sender, int value);   // "PiecesCheck"
    void OnRefine(int code, Ctl2D::ICtlInput* sender, int value);   // "RefineCheck"

private:
    // The request is in place before the closing starts, so the owner sees it once closed.
    void CloseWith(uint32_t next);
};
