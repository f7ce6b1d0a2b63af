#include "dialog/angel/AngelDlg.h"

#include "2DControl/Delegate.h"
#include "dialog/DlgControls.h"

CAngelDlg::~CAngelDlg()
{
    ReleaseDialogLayer();
}

void CAngelDlg::Create()
{
    LoadDialogLayout(kLayout);
    m_pWinAngel = FindDlgCtl("WinAngel");
    m_pWinMakeWish = FindDlgCtl("WinMakeWish");
    m_pWinGetMoney = FindDlgCtl("WinGetMoney");
    m_pPriceCombo = FindDlgCtl("priceselcombo");
    BindClick("wishcancel", Ctl2D::MakeDelegate(this, &CAngelDlg::OnWishCancel));
    BindClick("getmoneycancel", Ctl2D::MakeDelegate(this, &CAngelDlg::OnGetMoneyCancel));
    BindClick("getmoneycanceX", Ctl2D::MakeDelegate(this, &CAngelDlg::OnGetMoneyCancel));
    BindClick("pricesel", Ctl2D::MakeDelegate(this, &CAngelDlg::OnPriceSel));
}

void CAngelDlg::OnWishCancel(int, Ctl2D::ICtlInput*, int)
{
    LeaveSubWindow(m_pWinAngel, m_pWinMakeWish);
}

void CAngelDlg::OnGetMoneyCancel(int, Ctl2D::ICtlInput*, int)
{
    LeaveSubWindow(m_pWinAngel, m_pWinGetMoney);
}

void CAngelDlg::OnPriceSel(int, Ctl2D::ICtlInput*, int)
{
    ToggleCtl(m_pPriceCombo);
}
