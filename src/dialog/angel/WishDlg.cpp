#include "dialog/angel/WishDlg.h"

#include "2DControl/CtlBase.h"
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
    EnableCtl(m_pWinWish, false);
    ShowCtl(m_pWinWishSel, true);
}

void CWishDlg::OnGetMoneyCancel(int, Ctl2D::ICtlInput*, int)
{
    EnableCtl(m_pWinWish, true);
    ShowCtl(m_pWinGetMoney, false);
}

void CWishDlg::OnPriceSel(int, Ctl2D::ICtlInput*, int)
{
    if (m_pPriceCombo)
        ShowCtl(m_pPriceCombo, !m_pPriceCombo->IsVisible());
}
