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
    BindClick("EnterPool", Ctl2D::MakeDelegate(this, &CWishDlg::OnEnterPool));
    BindClick("getmoneycancel", Ctl2D::MakeDelegate(this, &CWishDlg::OnGetMoneyCancel));
    BindClick("getmoneycanceX", Ctl2D::MakeDelegate(this, &CWishDlg::OnGetMoneyCancel));
    BindClick("pricesel", Ctl2D::MakeDelegate(this, &CWishDlg::OnPriceSel));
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
