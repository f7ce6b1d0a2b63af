#include "dialog/angel/WishDlg.h"

#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"

CWishDlg::~CWishDlg()
{
    ReleaseDialogLayer();
}

void CWishDlg::Create()
{
    LoadDialogLayout(kLayout);
    m_pWinWish = FindDlgCtl("WinWish");
    m_pWinWishSel = FindDlgCtl("WinWishSel");
    m_pWinGetMoney = FindDlgCtl("WinGetMoney");
    m_pPriceCombo = FindDlgCtl("priceselcombo");
    // The sub-windows and the price list open on their buttons only.
    for (Ctl2D::CCtlBase* closed : {m_pWinWishSel, m_pWinGetMoney, m_pPriceCombo})
        ShowCtl(closed, false);
    BindClick("EnterPool", Ctl2D::MakeDelegate(this, &CWishDlg::OnEnterPool));
    BindClick("getmoneycancel", Ctl2D::MakeDelegate(this, &CWishDlg::OnGetMoneyCancel));
    BindClick("getmoneycanceX", Ctl2D::MakeDelegate(this, &CWishDlg::OnGetMoneyCancel));
    BindClick("pricesel", Ctl2D::MakeDelegate(this, &CWishDlg::OnPriceSel));
    // Its close buttons (and Escape) leave it.
    BindClick("wishCancel", Ctl2D::MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
    m_pDefaultCtl = BindClick("wishClose", Ctl2D::MakeDelegate(static_cast<CDlgBase*>(this), &CDlgBase::OnBtnClose));
}

void CWishDlg::OnEnterPool(int, Ctl2D::ICtlInput*, int)
{
    OpenSubWindow(m_pWinWish, m_pWinWishSel);
}

void CWishDlg::OnGetMoneyCancel(int, Ctl2D::ICtlInput*, int)
{
    LeaveSubWindow(m_pWinWish, m_pWinGetMoney);
}

void CWishDlg::OnPriceSel(int, Ctl2D::ICtlInput*, int)
{
    ToggleCtl(m_pPriceCombo);
}
