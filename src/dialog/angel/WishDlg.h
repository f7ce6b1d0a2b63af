#pragma once
// The make-a-wish dialog: its main window "WinWish", the pool choice "WinWishSel" and the money
// sub-window, each sub-window modal over the main window while open.
#include "dialog/DlgBase.h"

class CWishDlg : public CDlgBase {
public:
    static constexpr const char* kLayout = "angel\\WishDlg.xml";

    ~CWishDlg() override;
    void Create() override;

    // "EnterPool": the pool choice opens over the disabled main window.
    void OnEnterPool(int code, Ctl2D::ICtlInput* sender, int value);
    // "getmoneycancel", "getmoneycanceX": back from the money sub-window.
    void OnGetMoneyCancel(int code, Ctl2D::ICtlInput* sender, int value);
    // "pricesel": shows or hides the price list.
    void OnPriceSel(int code, Ctl2D::ICtlInput* sender, int value);

private:
    Ctl2D::CCtlBase* m_pWinWish = nullptr;
    Ctl2D::CCtlBase* m_pWinWishSel = nullptr;
    Ctl2D::CCtlBase* m_pWinGetMoney = nullptr;
    Ctl2D::CCtlBase* m_pPriceCombo = nullptr;
};
