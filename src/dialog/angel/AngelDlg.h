#pragma once
// The angel dialog of the wish pool: its main window "WinAngel" with the sub-windows to make a
// wish and to take money out, each modal over the main window while open.
#include "dialog/DlgBase.h"

class CAngelDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "angel\\AngelDlg.xml";

    ~CAngelDlg() override;
    void Create() override;

    // "wishcancel": back to the main window from the wish sub-window.
    void OnWishCancel(int code, Ctl2D::ICtlInput* sender, int value);
    // "getmoneycancel", "getmoneycanceX": back from the money sub-window.
    void OnGetMoneyCancel(int code, Ctl2D::ICtlInput* sender, int value);
    // "pricesel": shows or hides the price list.
    void OnPriceSel(int code, Ctl2D::ICtlInput* sender, int value);

private:
    Ctl2D::CCtlBase* m_pWinAngel = nullptr;
    Ctl2D::CCtlBase* m_pWinMakeWish = nullptr;
    Ctl2D::CCtlBase* m_pWinGetMoney = nullptr;
    Ctl2D::CCtlBase* m_pPriceCombo = nullptr;
};
